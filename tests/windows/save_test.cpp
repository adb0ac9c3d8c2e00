// SPDX-License-Identifier: Apache-2.0
// Saving and loading on Windows, in a folder whose name no ANSI code page holds: the cases of the
// README's table that exist on Windows, with Windows' own refusals.
#include "windows_fixture.h"

#include "settings/camera_settings.h"
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "system/file.h"

#include <aclapi.h>
#include <sddl.h>

namespace {

// Runs the save and load functions against real files and checks what Windows then shows: the
// bytes, the names in the folder, the file index, the DACL and the error text. Each file test
// works in the fixture's folder, puts a file in the state it needs, calls replaceFileContent or
// saveConfigFile, and reads the result back through independent helpers. A false result from
// replaceFileContent means success; otherwise it carries the file name and cause. Where the system
// underneath cannot produce a state, some tests skip themselves instead of failing.
Bytes image(std::uint8_t fill) {
    return Bytes(SETTINGS_IMAGE_SIZE, fill);
}

// A handle the test holds on a file, as another program would.
struct Held {
    HANDLE handle;
    // OPEN_EXISTING means the file must already be there. A failed open leaves
    // INVALID_HANDLE_VALUE in the handle and throws nothing, so a test has to check it before
    // relying on the hold. A share of 0 refuses other opens for reading, writing or deleting until
    // the destructor closes the handle.
    Held(const std::string& utf8, DWORD access, DWORD share)
        : handle(CreateFileW(wideFromUtf8(utf8).c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {
    }
    ~Held() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

class WindowsSave : public WindowsFolderTest {};

TEST_F(WindowsSave, NewFileInAUnicodeFolderHoldsTheNegatedImageAndLoadsBack) {
    CameraSettings settings;
    applyDefaults(settings);
    const std::string file = path("menu.cfg");
    ASSERT_EQ(saveConfigFile(file, settings).outcome, SaveOutcome::Saved);

    const Bytes saved = readBytes(file);
    ASSERT_EQ(saved.size(), SETTINGS_IMAGE_SIZE);
    // Each stored byte is the setting's byte negated modulo 256: 1 is saved as 255 and 200 as 56.
    // For 0 the difference is 256, which the cast brings back to 0.
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        ASSERT_EQ(saved[i], static_cast<std::uint8_t>(256 - settings.bytes()[i])) << "byte " << i;
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"}) << "no temporary file is left";

    CameraSettings loaded;
    ASSERT_EQ(loadConfigFile(file, loaded).outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(std::equal(loaded.bytes().begin(), loaded.bytes().end(), settings.bytes().begin()));
}

// Which file a name stands for (its volume and file index).
std::uint64_t fileIndexOf(const std::string& file) {
    // Asking for attributes alone and sharing everything lets this open disturb no other user of
    // the file.
    const HANDLE h = CreateFileW(wideFromUtf8(file).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // The two 32-bit halves make one number: high 1 and low 2 give 0x100000002. A file that can't
    // be opened or queried gives 0.
    return known ? (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
}

TEST_F(WindowsSave, AnExistingFileIsReplacedWholeWithNothingLeftBeside) {
    const std::string file = path("menu.cfg");
    writeBytes(file, Bytes(4000, 0x11));
    // Taken before the save, because afterwards the name may lead to a different file.
    const std::uint64_t before = fileIndexOf(file);
    const Bytes content = image(0x42);
    EXPECT_FALSE(replaceFileContent(file, content));
    // Whole vectors are compared, so a tail of the old 4000 bytes left after the new content would
    // fail here as well.
    EXPECT_EQ(readBytes(file), content);
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});
    // Its DACL given to the new file, not written in place.
    EXPECT_NE(fileIndexOf(file), before);
}

TEST_F(WindowsSave, TheReadOnlyAttributeRefusesWithTheSystemsMessage) {
    const std::string file = path("menu.cfg");
    const Bytes old(SETTINGS_IMAGE_SIZE, 0x11);
    writeBytes(file, old);
    ASSERT_TRUE(SetFileAttributesW(wideFromUtf8(file).c_str(), FILE_ATTRIBUTE_READONLY));
    // The probe lives only as long as this if statement. Its handle is closed before the save
    // below, which therefore meets the attribute and not a sharing conflict.
    if (const Held probe(file, GENERIC_WRITE, FILE_SHARE_READ); probe.handle != INVALID_HANDLE_VALUE)
        GTEST_SKIP()
            << "the system itself lets this process write a read-only file (Wine run by root keeps the "
               "attribute as the Unix write bits, which root's open passes); Windows refuses it";
    const auto failed = replaceFileContent(file, image(0x42));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->fileName, file);
    EXPECT_EQ(failed->cause, fileErrorCause(ERROR_ACCESS_DENIED));
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});
}

TEST_F(WindowsSave, AFileAnotherProgramHoldsWithoutSharingIsInUse) {
    const std::string file = path("menu.cfg");
    const Bytes old(SETTINGS_IMAGE_SIZE, 0x11);
    writeBytes(file, old);
    const Held other(file, GENERIC_READ, 0);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);

    // The other handle is still open here and stays open to the end of the test, so the load
    // further down meets the same hold.
    const auto failed = replaceFileContent(file, image(0x42));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->cause, "The file is in use by another program");
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});

    CameraSettings loaded;
    // Loading reports the system's own text for the sharing violation, while saving gives a fixed
    // sentence for the same situation.
    const LoadResult load = loadConfigFile(file, loaded);
    EXPECT_EQ(load.outcome, LoadOutcome::NotOpened);
    EXPECT_EQ(load.error.cause, fileErrorCause(ERROR_SHARING_VIOLATION));
}

TEST_F(WindowsSave, EveryNameOfAHardLinkedFileShowsTheNewBytes) {
    const std::string file = path("menu.cfg");
    const std::string other = path("copy.cfg");
    writeBytes(file, Bytes(SETTINGS_IMAGE_SIZE, 0x11));
    // The new name comes first and the existing file second.
    if (!CreateHardLinkW(wideFromUtf8(other).c_str(), wideFromUtf8(file).c_str(), nullptr))
        GTEST_SKIP() << "the file system takes no hard links";
    const Bytes content = image(0x42);
    EXPECT_FALSE(replaceFileContent(file, content));
    EXPECT_EQ(readBytes(file), content);
    // Both names lead to one file. Had a new file been moved over the first name, the second would
    // still show the old 0x11 bytes.
    EXPECT_EQ(readBytes(other), content) << "written in place, not replaced by a new file";
}

// The entries of a file's DACL given explicitly (not inherited from its folder), as "type mask SID",
// sorted; and whether the DACL is protected from inheritance.
struct Dacl {
    std::vector<std::string> entries;
    bool protectedFromFolder = false;
    bool operator==(const Dacl&) const = default;
};
Dacl daclOf(const std::string& file) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL acl = nullptr;
    Dacl out;
    // The ACL returned points into the descriptor, so only the descriptor is freed, and not before
    // the entries have been read.
    if (GetNamedSecurityInfoW(wideFromUtf8(file).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
        // A marker entry keeps a failed read from comparing equal to a DACL without explicit
        // entries.
        out.entries.push_back("(unreadable)");
        return out;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    out.protectedFromFolder = (control & SE_DACL_PROTECTED) != 0;
    for (DWORD i = 0; acl != nullptr && i < acl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(acl, i, &ace)) continue;
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        // Inherited entries come from the folder and would say nothing about what the file itself
        // was given.
        if ((header->AceFlags & INHERITED_ACE) != 0) continue;
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE && header->AceType != ACCESS_DENIED_ACE_TYPE) continue;
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace); // the same layout for both
        wchar_t* sid = nullptr;
        std::string name = "?";
        // The SID lies inside the entry itself, beginning at SidStart, so the address of that
        // field is the SID's address. The string made from it is a separate allocation, freed with
        // LocalFree.
        if (ConvertSidToStringSidW(const_cast<DWORD*>(&allowed->SidStart), &sid)) {
            name = utf8FromWide(sid);
            LocalFree(sid);
        }
        // An entry allowing full file access reads "0 2032127 " followed by the SID, the mask
        // being 0x1F01FF in decimal.
        out.entries.push_back(std::to_string(header->AceType) + " " + std::to_string(allowed->Mask) + " " +
                              name);
    }
    // Sorting makes the comparison of two DACLs independent of the order of their entries.
    std::sort(out.entries.begin(), out.entries.end());
    LocalFree(descriptor);
    return out;
}

// The process's user, as a SID string.
std::wstring userSid() {
    HANDLE token = nullptr;
    std::wstring out;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return out;
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it serves to learn the size needed.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::uint8_t> buffer(size);
    wchar_t* sid = nullptr;
    // The SID pointer in TOKEN_USER leads into the same buffer, which must outlive the conversion
    // to a string.
    if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
        out = sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return out;
}

// A DACL of its own, protected from the folder's: the user alone may use the file.
bool giveOwnDacl(const std::string& file) {
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // "D:P" starts a protected DACL, and its one entry allows (A) full file access (FA) to the
    // user's SID.
    const std::wstring sddl = L"D:P(A;;FA;;;" + userSid() + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
    // The protected flag cuts off inheritance from the folder. The ACL still belongs to the
    // descriptor, which is why that is freed only after this call.
    const DWORD err = SetNamedSecurityInfoW(wideFromUtf8(file).data(), SE_FILE_OBJECT,
                                            DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                            nullptr, nullptr, acl, nullptr);
    LocalFree(descriptor);
    return err == ERROR_SUCCESS;
}

// The file keeps its security descriptor's DACL, as a plain write would: the new file moved over it
// gets the old one's entries, not the folder's.
TEST_F(WindowsSave, TheFileKeepsItsOwnDacl) {
    const std::string file = path("menu.cfg");
    writeBytes(file, Bytes(SETTINGS_IMAGE_SIZE, 0x11));
    // Read before the change, to tell whether the system really stored the new DACL.
    const Dacl inherited = daclOf(file);
    ASSERT_TRUE(giveOwnDacl(file));
    const Dacl own = daclOf(file);
    if (own == inherited)
        GTEST_SKIP() << "the system keeps no DACL of the file's own (Wine derives one from the Unix mode)";
    const Bytes content = image(0x42);
    ASSERT_FALSE(replaceFileContent(file, content));
    EXPECT_EQ(readBytes(file), content);
    EXPECT_EQ(daclOf(file), own);
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});
}

// FILETIME counts units of 100 nanoseconds, 10,000,000 to the second, so 2 minutes take off
// 1,200,000,000. The halves are joined into one 64-bit value first, so that a borrow from the low
// half reaches the high one.
FILETIME minutesAgo(int minutes) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t{};
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= static_cast<ULONGLONG>(minutes) * 60 * 10000000;
    return {t.LowPart, t.HighPart};
}

// The hidden new files that killed saves left go with the next save of the file once they are a
// minute old, but for one another program holds.
TEST_F(WindowsSave, TheNextSaveRemovesWhatKilledSavesLeft) {
    const std::string file = path("menu.cfg");
    writeBytes(file, Bytes(SETTINGS_IMAGE_SIZE, 0x11));
    // The first two should go. The third is held open below, and the fourth belongs to another
    // file's name, so both must stay although they are old enough.
    const char* old[] = {".menu.cfg.tarnwick-abcd1234", ".menu.cfg.tarnwick-0000zzzz",
                         ".menu.cfg.tarnwick-held0000", ".other.cfg.tarnwick-abcd1234"};
    for (const char* name : old) {
        writeBytes(path(name), {});
        const HANDLE h = CreateFileW(wideFromUtf8(path(name)).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        const FILETIME then = minutesAgo(2);
        // Only the last write time is set back; the null arguments leave creation and access times
        // alone.
        EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &then));
        // This handle shares nothing, so it must be closed before the save or it would itself
        // block the removal.
        CloseHandle(h);
    }
    // Written just now and not set back, so it is under a minute old and must stay.
    writeBytes(path(".menu.cfg.tarnwick-young000"), {});
    const Held other(path(".menu.cfg.tarnwick-held0000"), GENERIC_READ, 0);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
    ASSERT_FALSE(replaceFileContent(file, image(0x42)));
    std::vector<std::string> left = names();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".menu.cfg.tarnwick-held0000", ".menu.cfg.tarnwick-young000",
                                              ".other.cfg.tarnwick-abcd1234", "menu.cfg"}));
}

struct Refusal {
    const char* what;
    const char* name; // in the test's folder
    bool makeFolder;  // the name is a folder
    DWORD error;      // Windows' error whose message the save reports
};

class WindowsSaveRefusal : public WindowsFolderTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WindowsSaveRefusal, IsReportedWithTheSystemsMessageAndChangesNothing) {
    const Refusal& r = GetParam();
    const std::string target = path(r.name);
    if (r.makeFolder) std::filesystem::create_directory(std::filesystem::path(wideFromUtf8(target)));
    // Listed after the folder case has made its folder, so that folder counts as part of the
    // unchanged state.
    const std::vector<std::string> before = names();
    const auto failed = replaceFileContent(target, image(0x42));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->cause, fileErrorCause(static_cast<int>(r.error)));
    EXPECT_EQ(names(), before);
}

// The case names come from makeFolder alone. A further case with a flag value already used would
// repeat a name, and GoogleTest requires them to be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsSaveRefusal,
    ::testing::Values(Refusal{"a folder as target", "menu.cfg", true, ERROR_DIRECTORY},
                      Refusal{"a missing folder", "no such folder\\menu.cfg", false, ERROR_PATH_NOT_FOUND}),
    [](const auto& c) { return std::string(c.param.makeFolder ? "Folder" : "Missing"); });

TEST(WindowsFileError, TheCauseIsTheSystemsOwnMessageWithoutItsLineEnd) {
    const std::string cause = fileErrorCause(ERROR_ACCESS_DENIED);
    EXPECT_FALSE(cause.empty());
    EXPECT_NE(cause.back(), '\n');
    // Leaving out the first letter lets the match succeed whether the message writes "Access" or
    // "access".
    EXPECT_NE(cause.find("ccess"), std::string::npos) << cause;
}

} // namespace
