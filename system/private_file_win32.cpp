// SPDX-License-Identifier: Apache-2.0
// Writing a file only its owner may read, on Windows: the file gets a protected ACL (nothing inherited
// from its folder) that grants the current user alone full access, from the moment it is created.
//
// The new file is moved over the old one as the file layer's readers allow: they hold the file without
// sharing, and Windows refuses to move anything over a name that is open ("Access denied."). So the
// move takes the file's turn (system/file_turn_win32.h), which those readers hold while they read, and a
// move still refused while another program holds the file is tried again; both as long as the caller's
// patience lasts.
#include "system/private_file.h"

#include "system/file.h"
#include "system/file_turn_win32.h"
#include "system/wide_text.h"

#include <windows.h>

#include <memory>
#include <random>
#include <vector>

namespace {

std::string cause(const std::string& what, DWORD error) {
    return what + ": " + fileErrorCause(static_cast<int>(error));
}

std::filesystem::path temporaryName(const std::filesystem::path& path) {
    std::random_device random;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[random() % 36];
    return path.parent_path() /
           std::filesystem::path(L"." + path.filename().wstring() + L".tarnwick-" + wideFromUtf8(suffix));
}

// The security descriptor of a file the current user alone may open.
class OwnerOnly {
  public:
    bool build() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const BOOL ok = GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        CloseHandle(token);
        if (!ok) return false;
        PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        acl_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid));
        auto* acl = reinterpret_cast<ACL*>(acl_.data());
        if (!InitializeAcl(acl, static_cast<DWORD>(acl_.size()), ACL_REVISION)) return false;
        if (!AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid)) return false;
        if (!InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION)) return false;
        if (!SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE)) return false;
        if (!SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED)) return false;
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = &descriptor_;
        attributes_.bInheritHandle = FALSE;
        return true;
    }
    SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

  private:
    std::vector<unsigned char> user_;
    std::vector<unsigned char> acl_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
};

std::optional<std::string> makeFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                   ? std::nullopt
                   : std::optional<std::string>(utf8FromWide(folder.wstring()) + " is not a folder");
    if (folder.has_parent_path() && folder.parent_path() != folder)
        if (auto failed = makeFolders(folder.parent_path())) return failed;
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return cause("cannot create " + utf8FromWide(folder.wstring()), GetLastError());
    return std::nullopt;
}

// Whether another handle on the file keeps it from being deleted or replaced: the only refusal of a move
// that goes away by waiting (an ACL or a read-only medium refuses the same way, for good).
bool openElsewhere(const std::filesystem::path& path) {
    const HANDLE h = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// 0 once the new file has the name, else the error of the last refusal.
DWORD moveOver(const std::wstring& temp, const std::filesystem::path& path, LockPatience patience) {
    const ULONGLONG deadline = GetTickCount64() + patience.milliseconds;
    struct Turn {
        HANDLE mutex;
        ~Turn() { letTurnGo(mutex); }
    } turn{waitForTurn(utf8FromWide(path.wstring()), patience.milliseconds)};
    if (turn.mutex == nullptr) return ERROR_SHARING_VIOLATION;
    // A holder may let go between a refused move and the look at the file: the move is then tried once
    // more before its refusal counts.
    for (bool lastTry = false;;) {
        if (MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return error;
        if (!openElsewhere(path)) {
            if (lastTry) return error;
            lastTry = true;
            continue;
        }
        lastTry = false;
        if (GetTickCount64() >= deadline) return ERROR_SHARING_VIOLATION;
        Sleep(10);
    }
}

} // namespace

std::optional<std::string> writePrivateFile(const std::filesystem::path& path, std::string_view text,
                                            LockPatience patience) {
    const std::string shown = utf8FromWide(path.wstring());
    if (auto failed = makeFolders(path.parent_path())) return failed;
    OwnerOnly security;
    if (!security.build()) return cause("cannot restrict " + shown, GetLastError());
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = temporaryName(path).wstring();
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, security.attributes(), CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 16))
            return cause("cannot create a file beside " + shown, GetLastError());
    }
    const auto fail = [&](const std::string& what) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        DeleteFileW(temp.c_str());
        return cause(what + " " + shown, error);
    };
    for (std::size_t done = 0; done < text.size();) {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 20));
        if (!WriteFile(file, text.data() + done, want, &put, nullptr) || put == 0)
            return fail("cannot write");
        done += put;
    }
    if (!FlushFileBuffers(file)) return fail("cannot flush");
    if (!CloseHandle(file)) {
        const DWORD error = GetLastError();
        DeleteFileW(temp.c_str());
        return cause("cannot write " + shown, error);
    }
    // A move keeps the new file's own ACL; the old file's goes with it.
    if (const DWORD error = moveOver(temp, path, patience)) {
        DeleteFileW(temp.c_str());
        return cause("cannot replace " + shown, error);
    }
    return std::nullopt;
}
