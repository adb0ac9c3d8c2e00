// SPDX-License-Identifier: Apache-2.0
// Saving and loading on Windows, in a folder whose name no ANSI code page holds: the cases of the
// README's table that exist on Windows, with Windows' own refusals.
#include "windows_fixture.h"

#include "settings/camera_settings.h"
#include "settings/config_file.h"
#include "settings/defaults.h"
#include "system/file.h"

namespace {

// Saves and loads real files in the test's folder and compares bytes, reported causes and the
// folder's list of names. Successful saves must give the new content, failed ones must report
// Windows' cause, and neither may leave an extra file behind. Other programs are imitated by Held,
// which keeps a handle open for its lifetime, and the parameterised suite runs one refusal per row
// of its table.
Bytes image(std::uint8_t fill) {
    return Bytes(SETTINGS_IMAGE_SIZE, fill);
}

// A handle the test holds on a file, as another program would.
struct Held {
    // INVALID_HANDLE_VALUE if the open was refused; tests check it before they rely on the hold.
    HANDLE handle;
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
    // Each stored byte is the setting's byte negated modulo 256: 1 is stored as 255, and 0 stays
    // 0, as 256 does not fit in a byte.
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        ASSERT_EQ(saved[i], static_cast<std::uint8_t>(256 - settings.bytes()[i])) << "byte " << i;
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"}) << "no temporary file is left";

    CameraSettings loaded;
    ASSERT_EQ(loadConfigFile(file, loaded).outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(std::equal(loaded.bytes().begin(), loaded.bytes().end(), settings.bytes().begin()));
}

TEST_F(WindowsSave, AnExistingFileIsReplacedWholeWithNothingLeftBeside) {
    const std::string file = path("menu.cfg");
    // The old content is 4000 bytes of 0x11, so an old tail left behind would show when the whole
    // file is compared.
    writeBytes(file, Bytes(4000, 0x11));
    const Bytes content = image(0x42);
    // The result holds a value only when the save failed, so false means success.
    EXPECT_FALSE(replaceFileContent(file, content));
    EXPECT_EQ(readBytes(file), content);
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});
}

TEST_F(WindowsSave, TheReadOnlyAttributeRefusesWithTheSystemsMessage) {
    const std::string file = path("menu.cfg");
    const Bytes old(SETTINGS_IMAGE_SIZE, 0x11);
    writeBytes(file, old);
    ASSERT_TRUE(SetFileAttributesW(wideFromUtf8(file).c_str(), FILE_ATTRIBUTE_READONLY));
    // Tries the write access that the attribute should forbid. The probe lives only as long as
    // this if statement, so its handle is closed before the save is tried.
    if (const Held probe(file, GENERIC_WRITE, FILE_SHARE_READ); probe.handle != INVALID_HANDLE_VALUE)
        GTEST_SKIP()
            << "the system itself lets this process write a read-only file (Wine run by root keeps the "
               "attribute as the Unix write bits, which root's open passes); Windows refuses it";
    const auto failed = replaceFileContent(file, image(0x42));
    ASSERT_TRUE(failed);
    // The error names the file the caller asked for, not a temporary one.
    EXPECT_EQ(failed->fileName, file);
    // Compared through fileErrorCause, so the expectation follows the language of the system's
    // messages.
    EXPECT_EQ(failed->cause, fileErrorCause(ERROR_ACCESS_DENIED));
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});
}

TEST_F(WindowsSave, AFileAnotherProgramHoldsWithoutSharingIsInUse) {
    const std::string file = path("menu.cfg");
    const Bytes old(SETTINGS_IMAGE_SIZE, 0x11);
    writeBytes(file, old);
    // Share mode 0 refuses every further open for reading or writing while the handle lives, which
    // is to the end of the test. The load below meets it too, and the old bytes cannot be read
    // back here.
    const Held other(file, GENERIC_READ, 0);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);

    const auto failed = replaceFileContent(file, image(0x42));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->cause, "The file is in use by another program");
    EXPECT_EQ(names(), std::vector<std::string>{"menu.cfg"});

    CameraSettings loaded;
    const LoadResult load = loadConfigFile(file, loaded);
    EXPECT_EQ(load.outcome, LoadOutcome::NotOpened);
    EXPECT_EQ(load.error.cause, fileErrorCause(ERROR_SHARING_VIOLATION));
}

TEST_F(WindowsSave, EveryNameOfAHardLinkedFileShowsTheNewBytes) {
    const std::string file = path("menu.cfg");
    const std::string other = path("copy.cfg");
    writeBytes(file, Bytes(SETTINGS_IMAGE_SIZE, 0x11));
    // Both names now lead to the same file. Moving a new file over menu.cfg would leave copy.cfg
    // with the old 0x11 bytes.
    if (!CreateHardLinkW(wideFromUtf8(other).c_str(), wideFromUtf8(file).c_str(), nullptr))
        GTEST_SKIP() << "the file system takes no hard links";
    const Bytes content = image(0x42);
    EXPECT_FALSE(replaceFileContent(file, content));
    EXPECT_EQ(readBytes(file), content);
    EXPECT_EQ(readBytes(other), content) << "written in place, not replaced by a new file";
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
    // Taken after the folder is made, so that row expects menu.cfg in the list both before and
    // after the save.
    const std::vector<std::string> before = names();
    const auto failed = replaceFileContent(target, image(0x42));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->cause, fileErrorCause(static_cast<int>(r.error)));
    EXPECT_EQ(names(), before);
}

// The last argument names each case from makeFolder alone, giving Folder and Missing. Test names
// must be unique, so a further row needs a naming rule that tells it apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsSaveRefusal,
    ::testing::Values(Refusal{"a folder as target", "menu.cfg", true, ERROR_DIRECTORY},
                      Refusal{"a missing folder", "no such folder\\menu.cfg", false, ERROR_PATH_NOT_FOUND}),
    [](const auto& c) { return std::string(c.param.makeFolder ? "Folder" : "Missing"); });

TEST(WindowsFileError, TheCauseIsTheSystemsOwnMessageWithoutItsLineEnd) {
    const std::string cause = fileErrorCause(ERROR_ACCESS_DENIED);
    EXPECT_FALSE(cause.empty());
    EXPECT_NE(cause.back(), '\n');
    // The first letter is left out so that both "Access" and "access" match.
    EXPECT_NE(cause.find("ccess"), std::string::npos) << cause;
}

} // namespace
