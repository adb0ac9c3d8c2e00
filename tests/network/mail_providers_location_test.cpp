/*
 * Checks where the mail preset file is looked for, starting from the folder of the program. The
 * fixture builds a throwaway install tree in the temporary folder, and its first test puts files
 * there step by step, asking for the path again after each change. The last test leaves that tree
 * alone: it starts from the running program's own folder and reads the example file at the default
 * path.
 */
#include "network/mail_providers.h"
#include "network/mail_providers_file.h"
#include "network/mail_providers_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// An installed layout: <prefix>/bin/ for the program, <prefix>/share/tarnwick/ for its data.
class PresetLocation : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's tree.
        prefix_ = std::filesystem::temp_directory_path() / ("tarnwick-prefix-" + std::to_string(::getpid()));
        std::filesystem::remove_all(prefix_);
        std::filesystem::create_directories(bin());
        std::filesystem::create_directories(prefix_ / "share" / "tarnwick");
    }
    void TearDown() override { std::filesystem::remove_all(prefix_); }

    std::filesystem::path bin() const { return prefix_ / "bin"; }
    std::filesystem::path installed() const { return prefix_ / "share" / "tarnwick" / "mail-providers.conf"; }
    std::filesystem::path beside() const { return bin() / "mail-providers.conf"; }
    static void touch(const std::filesystem::path& path) { std::ofstream(path) << "[Gmail]\n"; }

    std::filesystem::path prefix_;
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
    // Both files exist now, so this shows that the order of the candidates decides.
    EXPECT_EQ(findMailProviderPresetFile(bin()), beside());
    // A folder of that name is not a preset file.
    std::filesystem::remove(beside());
    // The file has to be gone first, as a folder cannot be created over it.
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
    const std::filesystem::path path = defaultMailProviderPresetPath();
    // The ".." is folded by text alone: /x/bin gives /x/share/tarnwick/mail-providers.conf, and
    // the default path must come in that same folded form.
    EXPECT_EQ(path, (folder / ".." / "share" / "tarnwick" / "mail-providers.conf").lexically_normal());
    const SenderAccountsFile example = readSenderAccounts(path);
    EXPECT_EQ(example.status, SenderAccountsStatus::Loaded);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string_view section : SENDER_ACCOUNT_SECTIONS) {
        // The line breaks are part of the search, so both keys must stand directly under their
        // heading, in this order, with nothing after the equals sign.
        EXPECT_NE(text.find("[" + std::string(section) + "]\naccount =\npassword =\n"), std::string::npos)
            << section;
    }
    for (const SenderAccount& account : example.accounts) {
        EXPECT_EQ(account.account, "");
        EXPECT_EQ(account.password, "");
    }
}

} // namespace
