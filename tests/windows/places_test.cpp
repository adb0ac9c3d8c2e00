// SPDX-License-Identifier: Apache-2.0
// The accounts file's places on Windows: %APPDATA%\Tarnwick, then %ProgramData%\Tarnwick, then the
// example beside the program.
#include "windows_fixture.h"

#include "system/mail_providers_location.h"
#include "system/provider_database_location.h"

namespace {

// Points APPDATA and ProgramData at subfolders of dir_, then checks which paths the lookup
// functions give for the accounts file and the provider database. SetUp() has to run before
// mailProviderLookup(), which takes its folders from the environment; the tests then add files
// with touch() and ask again.
class WindowsPlaces : public WindowsFolderTest {
  protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        SetEnvironmentVariableW(L"APPDATA", (dir_ / L"appdata").c_str());
        SetEnvironmentVariableW(L"ProgramData", (dir_ / L"programdata").c_str());
    }
    static void touch(const std::filesystem::path& file) {
        // An ofstream creates no folders and would fail without a word, so the parents are made
        // first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "# accounts\n";
    }
};

TEST_F(WindowsPlaces, TheLookupTakesTheFoldersFromTheEnvironmentAndTheProgramsOwnFolder) {
    const MailProviderLookup lookup = mailProviderLookup();
    EXPECT_EQ(lookup.userConfigHome, dir_ / L"appdata");
    EXPECT_EQ(userMailProviderFile(lookup), dir_ / L"appdata" / L"Tarnwick" / L"mail-providers.conf");
    EXPECT_EQ(lookup.systemFolder, dir_ / L"programdata" / L"Tarnwick");
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    EXPECT_EQ(lookup.executableDir, std::filesystem::path(self).parent_path());
}

TEST_F(WindowsPlaces, TheUsersFileComesFirstThenTheMachinesThenTheExample) {
    MailProviderLookup lookup = mailProviderLookup();
    // Replaces the test program's real folder, so that a file lying beside it cannot affect the
    // result.
    lookup.executableDir = dir_ / L"program";
    const std::filesystem::path example = dir_ / L"program" / L"mail-providers.conf";
    const std::filesystem::path machine = dir_ / L"programdata" / L"Tarnwick" / L"mail-providers.conf";
    const std::filesystem::path user = dir_ / L"appdata" / L"Tarnwick" / L"mail-providers.conf";

    // Files are added from the last place to the first and none is removed, so each step shows the
    // new file winning over those already there.
    touch(example);
    EXPECT_EQ(findMailProviderFile(lookup).path, example);
    EXPECT_EQ(findMailProviderFile(lookup).kind, MailProviderFileKind::Shipped);
    touch(machine);
    EXPECT_EQ(findMailProviderFile(lookup).path, machine);
    EXPECT_EQ(findMailProviderFile(lookup).kind, MailProviderFileKind::System);
    touch(user);
    EXPECT_EQ(findMailProviderFile(lookup).path, user);
    EXPECT_EQ(findMailProviderFile(lookup).kind, MailProviderFileKind::User);
}

// The provider database only beside the program: no Debian path, which under Wine is the Linux host's
// copy and on Windows a folder of the current drive.
TEST_F(WindowsPlaces, TheProviderDatabaseIsLookedForBesideTheProgramOnly) {
    const std::filesystem::path program = dir_ / L"program";
    EXPECT_EQ(providerDatabaseCandidates(program),
              (std::vector<std::filesystem::path>{program / L"serviceproviders.xml"}));
    // Nothing exists yet: the path comes back all the same, and creating the file below does not
    // change it.
    EXPECT_EQ(findProviderDatabase(program), program / L"serviceproviders.xml") << "named where it belongs";
    touch(program / L"serviceproviders.xml");
    EXPECT_EQ(findProviderDatabase(program), program / L"serviceproviders.xml");
    EXPECT_TRUE(providerDatabaseCandidates({}).empty());
}

} // namespace
