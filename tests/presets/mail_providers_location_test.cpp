// SPDX-License-Identifier: Apache-2.0
#include "presets/mail_providers.h"
#include "presets/mail_providers_file.h"
#include "system/mail_providers_location.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// An installed layout: <prefix>/bin/ for the program, <prefix>/share/tarnwick/ for its data.
class PresetLocation : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(bin());
        std::filesystem::create_directories(prefix_.path() / "share" / "tarnwick");
    }

    std::filesystem::path bin() const { return prefix_.path() / "bin"; }
    std::filesystem::path installed() const {
        return prefix_.path() / "share" / "tarnwick" / "mail-providers.conf";
    }
    std::filesystem::path beside() const { return bin() / "mail-providers.conf"; }
    static void touch(const std::filesystem::path& path) { std::ofstream(path) << "[Gmail]\n"; }

    TempFolder prefix_{"prefix"};
};

TEST_F(PresetLocation, BesideTheProgramThenTheInstalledShareFolder) {
    const std::vector<std::filesystem::path> candidates = mailProviderPresetCandidates(bin());
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], beside());
    EXPECT_EQ(candidates[1], installed());

    // Nothing there yet: the installed place, whose absence the loader reports.
    EXPECT_EQ(findMailProviderPresetFile(bin()), installed());
    touch(installed());
    EXPECT_EQ(findMailProviderPresetFile(bin()), installed());
    touch(beside());
    EXPECT_EQ(findMailProviderPresetFile(bin()), beside());
    // A folder of that name is not a preset file.
    std::filesystem::remove(beside());
    std::filesystem::create_directory(beside());
    EXPECT_EQ(findMailProviderPresetFile(bin()), installed());
}

TEST_F(PresetLocation, UnknownProgramFolderGivesNoPath) {
    EXPECT_TRUE(mailProviderPresetCandidates({}).empty());
    EXPECT_TRUE(findMailProviderPresetFile({}).empty());
}

TEST(PresetLocationOfThisProgram, TheRunningTestFindsTheBuildTreeCopyOfTheExample) {
    // Test programs are built one folder deep, like the application, so the build tree's
    // share/tarnwick/ holds the example file that start-up would load.
    const std::filesystem::path folder = executableDirectory();
    ASSERT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // With no user's or machine's file in the way, as on a clean build machine.
    MailProviderLookup lookup = mailProviderLookup();
    lookup.userConfigHome = folder / "no-such-config";
    lookup.systemFolder = folder / "no-such-etc";
    EXPECT_EQ(lookup.executableDir, folder);
    const std::filesystem::path path = findMailProviderFile(lookup).path;
    EXPECT_EQ(path, (folder / ".." / "share" / "tarnwick" / "mail-providers.conf").lexically_normal());
    const SenderAccountsFile example = readSenderAccounts(path);
    EXPECT_EQ(example.status, SenderAccountsStatus::Loaded);
    const std::string text = fileText(path);
    for (const std::string_view section : SENDER_ACCOUNT_SECTIONS) {
        EXPECT_NE(text.find("[" + std::string(section) + "]\naccount =\npassword =\n"), std::string::npos)
            << section;
    }
    for (const SenderAccount& account : example.accounts) {
        EXPECT_EQ(account.account, "");
        EXPECT_EQ(account.password, "");
    }
}

// The user's own file, then the machine's, then the shipped example: the first that exists is used.
TEST_F(PresetLocation, UsersFileThenTheMachinesThenTheShippedExample) {
    MailProviderLookup lookup;
    lookup.userConfigHome = prefix_.path() / "home" / ".config";
    lookup.systemFolder = prefix_.path() / "etc" / "tarnwick";
    lookup.executableDir = bin();
    const std::filesystem::path user =
        prefix_.path() / "home" / ".config" / "tarnwick" / "mail-providers.conf";
    const std::filesystem::path machine = prefix_.path() / "etc" / "tarnwick" / "mail-providers.conf";
    EXPECT_EQ(userMailProviderFile(lookup), user);

    const std::vector<MailProviderFile> candidates = mailProviderFileCandidates(lookup);
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(candidates[0].path, user);
    EXPECT_EQ(candidates[0].kind, MailProviderFileKind::User);
    EXPECT_EQ(candidates[1].path, machine);
    EXPECT_EQ(candidates[1].kind, MailProviderFileKind::System);
    EXPECT_EQ(candidates[2].path, beside());
    EXPECT_EQ(candidates[3].path, installed());
    EXPECT_EQ(candidates[3].kind, MailProviderFileKind::Shipped);

    EXPECT_EQ(findMailProviderFile(lookup).path, installed()) << "none exists: the loader reports the last";
    touch(installed());
    EXPECT_EQ(findMailProviderFile(lookup).path, installed());
    std::filesystem::create_directories(machine.parent_path());
    touch(machine);
    EXPECT_EQ(findMailProviderFile(lookup).path, machine);
    EXPECT_EQ(findMailProviderFile(lookup).kind, MailProviderFileKind::System);
    std::filesystem::create_directories(user.parent_path());
    touch(user);
    EXPECT_EQ(findMailProviderFile(lookup).path, user);
    EXPECT_EQ(findMailProviderFile(lookup).kind, MailProviderFileKind::User);
    // A user's file that cannot be read is used, so that its fault is reported, not passed over.
    std::filesystem::remove(user);
    std::filesystem::create_directory(user);
    EXPECT_EQ(findMailProviderFile(lookup).path, user);
    EXPECT_EQ(readSenderAccounts(user).status, SenderAccountsStatus::Unreadable);

    // Without a known home the lookup starts at the machine's file.
    lookup.userConfigHome.clear();
    EXPECT_TRUE(userMailProviderFile(lookup).empty());
    EXPECT_EQ(mailProviderFileCandidates(lookup).front().path, machine);
}

TEST(UserConfigHome, XdgConfigHomeWhenAbsoluteElseDotConfigInHome) {
    EXPECT_EQ(userConfigHome("/x/conf", "/home/ann"), "/x/conf");
    EXPECT_EQ(userConfigHome(nullptr, "/home/ann"), "/home/ann/.config");
    EXPECT_EQ(userConfigHome("", "/home/ann"), "/home/ann/.config") << "set but empty counts as unset";
    EXPECT_EQ(userConfigHome("relative/conf", "/home/ann"), "/home/ann/.config")
        << "a relative path is ignored";
    // No usable HOME: the password database's home folder, which is absolute whenever there is one.
    const std::filesystem::path fallback = userConfigHome(nullptr, nullptr);
    EXPECT_TRUE(fallback.empty() || (fallback.is_absolute() && fallback.filename() == ".config")) << fallback;
    EXPECT_EQ(userConfigHome(nullptr, "relative"), fallback);
}

} // namespace
