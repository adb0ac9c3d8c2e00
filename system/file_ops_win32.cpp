// SPDX-License-Identifier: Apache-2.0
// The system's own file operations, over the Windows API. A descriptor is the file's HANDLE: Windows
// keeps kernel handles within 32 bits, so that 32- and 64-bit processes can share them, and
// INVALID_HANDLE_VALUE is -1 like a missing descriptor. Error values are GetLastError's.
#include "system/file.h"
#include "system/file_replace_steps.h"
#include "system/file_turn_win32.h"

#include "system/wide_text.h"

#include <windows.h>

#include <aclapi.h>

#include <cstdint>
#include <cwchar>
#include <map>

namespace {
HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd));
}

int descriptorOf(HANDLE h) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(h));
}

int lastError() {
    return static_cast<int>(GetLastError());
}

int result(BOOL ok) {
    return ok ? 0 : lastError();
}

// A file that has a length worth reading: a file on a disk, not a console, pipe or device.
int fill(HANDLE h, FileStatus& out) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        out.type = FileStatus::Type::Other;
        return GetFileType(h) == FILE_TYPE_DISK ? lastError() : 0;
    }
    out.type = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileStatus::Type::Directory
               : GetFileType(h) == FILE_TYPE_DISK                      ? FileStatus::Type::Regular
                                                                       : FileStatus::Type::Other;
    out.length = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // The read-only attribute stands for the write bits; owners and groups live in ACLs.
    out.permissions = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444u : 0666u;
    out.owner = 0;
    out.group = 0;
    out.links = info.nNumberOfLinks;
    out.device = info.dwVolumeSerialNumber;
    out.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    const std::uint64_t written = (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                  info.ftLastWriteTime.dwLowDateTime;
    out.modified = static_cast<std::int64_t>(written / 10000000u) - 11644473600; // from 1601 to 1970
    return 0;
}

// Directories open too (backup semantics), so that asking one for its length says what it is.
int open(const std::string& path, DWORD access, DWORD disposition, int& fd) {
    const HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), access, 0, nullptr, disposition,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    fd = descriptorOf(h);
    return h == INVALID_HANDLE_VALUE ? lastError() : 0;
}

FileOps systemOps;
FileOps* current = &systemOps;

// Whose turn it is at a file, among the programs that read and replace it through this layer: a
// named mutex per full path. A handle without sharing cannot be the turn by itself, as the file must
// be let go before a new one is moved over its name; the turn is held from before the read until after
// that move. Recursive in one thread, so that a replacement can hold it past the read handle's close.
std::wstring turnName(const std::string& path) {
    const std::wstring wide = wideFromUtf8(path);
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr) + 1, L'\0');
    const DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(n > 0 && n < full.size() ? n : 0);
    if (full.empty()) full = wide;
    CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a: a short name for any length of path
    for (wchar_t c : full) {
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 1099511628211ull;
    }
    wchar_t name[64];
    swprintf(name, 64, L"Local\\Tarnwick-file-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// The turns this process holds, by the descriptor they came with.
std::map<int, HANDLE> turns;

// 0 with the turn held (mutex set), ERROR_LOCK_VIOLATION while another process has it.
int takeTurn(const std::string& path, HANDLE& mutex) {
    mutex = CreateMutexW(nullptr, FALSE, turnName(path).c_str());
    if (mutex == nullptr) return lastError();
    const DWORD waited = WaitForSingleObject(mutex, 0);
    // An abandoned turn (its program ended without giving it back) is this one's now.
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return 0;
    CloseHandle(mutex);
    mutex = nullptr;
    return ERROR_LOCK_VIOLATION;
}

void giveTurn(HANDLE mutex) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}
} // namespace

HANDLE holdTurnAgain(const std::string& path) {
    HANDLE mutex = nullptr;
    return takeTurn(path, mutex) == 0 ? mutex : nullptr;
}

HANDLE waitForTurn(const std::string& path, unsigned milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        if (HANDLE mutex = holdTurnAgain(path)) return mutex;
        if (GetTickCount64() >= deadline) return nullptr;
        Sleep(10);
    }
}

void letTurnGo(HANDLE mutex) {
    if (mutex != nullptr) giveTurn(mutex);
}

int FileOps::status(const std::string& path, FileStatus& out) {
    // Attributes only: a file another program holds without sharing can still be looked at.
    const HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    const int err = fill(h, out);
    CloseHandle(h);
    return err;
}

int FileOps::status(int fd, FileStatus& out) {
    return fill(handleOf(fd), out);
}

int FileOps::resolve(const std::string& path, std::string& out) {
    const HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    std::wstring name(MAX_PATH, L'\0');
    DWORD n =
        GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    if (n >= name.size()) {
        name.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    }
    const int err = n == 0 || n >= name.size() ? lastError() : 0;
    CloseHandle(h);
    if (err != 0) return err;
    name.resize(n);
    // The final name comes in the long form; a drive path is shown without its prefix.
    if (name.starts_with(L"\\\\?\\UNC\\"))
        name = L"\\" + name.substr(7);
    else if (name.starts_with(L"\\\\?\\"))
        name = name.substr(4);
    out = utf8FromWide(name);
    return 0;
}

// The turn first, then the file: another reader or writer through this layer is refused as holding it
// (and waited for as long as the caller's patience lasts) before it has opened anything. A folder is
// opened sharing everything, as the turn alone is its lock and files must still be moved into it.
int FileOps::openRead(const std::string& path, int& fd) {
    HANDLE mutex = nullptr;
    if (int err = takeTurn(path, mutex)) return err;
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ,
                                 folder ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const int err = lastError();
        giveTurn(mutex);
        return err;
    }
    fd = descriptorOf(h);
    turns[fd] = mutex;
    return 0;
}

// Without sharing: another program's open handle refuses it (ERROR_SHARING_VIOLATION), and so do the
// read-only attribute, the ACL and a write-protected medium, each with the system's own error. With the
// right to read its DACL, for the new file to take it, where the ACL grants that; a writer without it
// still writes (and the file is then written in place).
int FileOps::openWrite(const std::string& path, int& fd) {
    const int err = open(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL, OPEN_EXISTING, fd);
    if (err != ERROR_ACCESS_DENIED) return err;
    return open(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES, OPEN_EXISTING, fd);
}

// Permission bits do not apply: a new file takes its folder's ACL, until it is given the old file's.
int FileOps::create(const std::string& path, int& fd, unsigned) {
    return open(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL | WRITE_DAC, CREATE_NEW, fd);
}

// The system resolves links and junctions itself when a name is opened; the file layer treats every name
// as the file it stands for.
int FileOps::linkStatus(const std::string& path, FileStatus& out) {
    return status(path, out);
}

int FileOps::createThrough(const std::string&, int&, unsigned) {
    return ERROR_FILE_NOT_FOUND;
}

int FileOps::makeFolder(const std::string& path, unsigned) {
    return result(CreateDirectoryW(wideFromUtf8(path).c_str(), nullptr));
}

// The handles are opened without sharing, which is the lock.
int FileOps::lock(int) {
    return 0;
}

int FileOps::length(int fd, std::uint64_t& out, FileStatus& st) {
    if (int err = status(fd, st)) return err;
    if (st.type != FileStatus::Type::Regular)
        return st.type == FileStatus::Type::Directory ? ERROR_DIRECTORY : ERROR_BAD_FILE_TYPE;
    out = st.length;
    return 0;
}

int FileOps::read(int fd, std::span<std::uint8_t> into, std::size_t& got) {
    DWORD n = 0;
    const DWORD want = into.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(into.size());
    const BOOL ok = ReadFile(handleOf(fd), into.data(), want, &n, nullptr);
    got = ok ? n : 0;
    return result(ok);
}

int FileOps::write(int fd, std::span<const std::uint8_t> from, std::size_t& put) {
    DWORD n = 0;
    const DWORD want = from.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(from.size());
    const BOOL ok = WriteFile(handleOf(fd), from.data(), want, &n, nullptr);
    put = ok ? n : 0;
    return result(ok);
}

int FileOps::flush(int fd) {
    return result(FlushFileBuffers(handleOf(fd)));
}

int FileOps::truncate(int fd, std::uint64_t length) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    return result(SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end));
}

// Only the write bits mean anything here: none of them is the read-only attribute.
int FileOps::setPermissions(int fd, unsigned permissions) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(handleOf(fd), FileBasicInfo, &basic, sizeof basic)) return lastError();
    const DWORD readOnly = (permissions & 0222u) == 0 ? FILE_ATTRIBUTE_READONLY : 0;
    if ((basic.FileAttributes & FILE_ATTRIBUTE_READONLY) == readOnly) return 0;
    basic.FileAttributes = (basic.FileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) | readOnly;
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return result(SetFileInformationByHandle(handleOf(fd), FileBasicInfo, &basic, sizeof basic));
}

// A new file in a folder takes the folder's inherited ACL; there is no owner to hand over.
int FileOps::setOwner(int, unsigned, unsigned) {
    return 0;
}

namespace {
constexpr const char* DACL_ATTRIBUTE = "dacl";
} // namespace

// The DACL, as a self-relative security descriptor that also says whether it inherits from the folder.
int FileOps::attributes(int fd, std::vector<FileAttribute>& out) {
    out.clear();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD err = GetSecurityInfo(handleOf(fd), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                      nullptr, nullptr, nullptr, &descriptor);
    if (err != ERROR_SUCCESS) return static_cast<int>(err);
    const auto* bytes = static_cast<const std::uint8_t*>(descriptor);
    out.push_back(
        {DACL_ATTRIBUTE, std::vector<std::uint8_t>(bytes, bytes + GetSecurityDescriptorLength(descriptor))});
    LocalFree(descriptor);
    return 0;
}

// The ACEs given explicitly are set; inherited ones come from the file's folder again.
int FileOps::setAttribute(int fd, const FileAttribute& attribute) {
    if (attribute.name != DACL_ATTRIBUTE) return ERROR_NOT_SUPPORTED;
    std::vector<std::uint8_t> copy = attribute.value;
    const auto descriptor = static_cast<PSECURITY_DESCRIPTOR>(copy.data());
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!IsValidSecurityDescriptor(descriptor) ||
        !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) ||
        !GetSecurityDescriptorControl(descriptor, &control, &revision))
        return ERROR_INVALID_SECURITY_DESCR;
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        ((control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION
                                            : UNPROTECTED_DACL_SECURITY_INFORMATION);
    return static_cast<int>(SetSecurityInfo(handleOf(fd), SE_FILE_OBJECT, what, nullptr, nullptr,
                                            present ? dacl : nullptr, nullptr));
}

int FileOps::removeAttribute(int, const std::string&) {
    return ERROR_NOT_SUPPORTED;
}

int FileOps::listFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    WIN32_FIND_DATAW found{};
    std::wstring pattern = wideFromUtf8(path);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/' && pattern.back() != L':')
        pattern += L'\\';
    const HANDLE search = FindFirstFileW((pattern + L'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return lastError();
    int err = 0;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(utf8FromWide(name));
    } while (FindNextFileW(search, &found));
    if (const DWORD last = GetLastError(); last != ERROR_NO_MORE_FILES) err = static_cast<int>(last);
    FindClose(search);
    return err;
}

int FileOps::rename(const std::string& from, const std::string& to) {
    return result(MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int FileOps::remove(const std::string& path) {
    return result(DeleteFileW(wideFromUtf8(path).c_str()));
}

int FileOps::close(int fd) {
    const int err = result(CloseHandle(handleOf(fd)));
    if (const auto turn = turns.find(fd); turn != turns.end()) {
        giveTurn(turn->second);
        turns.erase(turn);
    }
    return err;
}

std::string fileErrorCause(int error) {
    // What the file layer itself says with these, in the words the tool uses on every system: the
    // system's own texts ("The directory name is invalid.", "Sharing violation.") mislead here.
    if (error == ERROR_DIRECTORY) return "Is a directory";
    if (error == ERROR_BAD_FILE_TYPE) return "Not a regular file";
    if (errorIsLockHeld(error)) return "The file is in use by another program";
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n != 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    if (message.empty()) return "Error " + std::to_string(error);
    return utf8FromWide(message);
}

bool errorIsInterrupted(int) {
    return false;
}

bool errorIsLockUnsupported(int) {
    return false;
}

bool errorIsNotRegularFile(int error) {
    return error == ERROR_DIRECTORY || error == ERROR_BAD_FILE_TYPE;
}

int stalledWriteError() {
    return ERROR_WRITE_FAULT;
}

int directoryError() {
    return ERROR_DIRECTORY;
}

int notRegularFileError() {
    return ERROR_BAD_FILE_TYPE;
}

bool errorIsDenied(int error) {
    return error == ERROR_ACCESS_DENIED;
}

// The turn is the file's named mutex: a handle without sharing refuses this process's own opens as
// well, so the file read is let go before it is opened for writing (between the two another program
// may take it; it is then in use), and the old file must be let go before a new one is moved over its
// name. A reader holds the file only while it reads it: its turn is waited for a moment.
int SaveTurn::take(const std::string& path, const ReplaceOptions& options) {
    if (options.held != nullptr) {
        mutex_ = holdTurnAgain(options.held->path());
        options.held->close();
        return 0;
    }
    mutex_ = waitForTurn(path, 1000);
    return mutex_ != nullptr ? 0 : ERROR_LOCK_VIOLATION;
}

SaveTurn::~SaveTurn() {
    letTurnGo(static_cast<HANDLE>(mutex_));
}

int SaveTurn::beforeMove(Descriptor& old) {
    return old.close();
}

// A symbolic link or junction keeps being one: the file it names is opened, and replaced where it is.
std::string nameToOpen(const std::string& path) {
    std::string real;
    return fileOps().resolve(path, real) == 0 ? real : path;
}

// The name opened is the file's own (nameToOpen), and the file has been held without sharing since.
int placeOfFileOpened(const std::string& name, const FileStatus&, std::string& place) {
    place = name;
    return 0;
}

// A new file takes its folder's inherited ACL, as any new file there; there is no owner to hand over.
const bool NEW_FILE_TAKES_OLD_RIGHTS = false;

// The move was written through (MOVEFILE_WRITE_THROUGH).
void flushFolderOf(const std::string&) {}

bool errorIsLockHeld(int error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool errorIsMissing(int error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool errorIsExisting(int error) {
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

FileOps& fileOps() {
    return *current;
}

FileOps* setFileOps(FileOps* ops) {
    FileOps* previous = current;
    current = ops != nullptr ? ops : &systemOps;
    return previous;
}
