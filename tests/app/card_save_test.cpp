// SPDX-License-Identifier: Apache-2.0
// Saving to the camera's card: with one card mounted the file dialogs start in its root.
#include "main_window_fixture.h"

#include "system/removable_volumes.h"

namespace {

// Checks in which folder the file dialogs start, with and without a mounted card. The fixture lays
// out a block-device tree and a mount table below path() and points the volume lookup at them.
// Each test sets the table with mountCard, clicks 1117 to save or 1116 to open, and reads the
// requests collected in ws_.fileDialogs.
class CardSaveTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::create_directories(path("sys/block/mmcblk0/mmcblk0p1"));
        // The card's disk calls itself not removable, yet the tests expect it to be offered, so
        // this flag alone must not rule a card out.
        std::ofstream(path("sys/block/mmcblk0/removable")) << "0\n";
        std::filesystem::create_directories(path("media/3A21-0F7C"));
        // Read before it is replaced, as TearDown puts this value back for the tests that follow.
        saved_ = fileDialogVolumeSources();
        setFileDialogVolumeSources({path("mountinfo"), path("sys/block"), path("by-label")});
    }
    void TearDown() override {
        setFileDialogVolumeSources(saved_);
        MainWindowTest::TearDown();
    }
    void mountCard(bool mounted) {
        // Opening the stream empties the file, so each call replaces the whole table; the
        // temporary closes it at the end of the statement, before any later click.
        std::ofstream(path("mountinfo"))
            << "21 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
            << (mounted ? "40 21 179:1 / " + path("media/3A21-0F7C") + " rw,nosuid - vfat /dev/mmcblk0p1 rw\n"
                        : "");
    }

    VolumeSources saved_;
};

TEST_F(CardSaveTest, SaveStartsInTheCardsRootAndTheFileLandsThere) {
    mountCard(true);
    const std::string card = path("media/3A21-0F7C");
    run([&](CTarnwickDlg& d) {
        // The answer has to be waiting before the click that opens the dialog.
        ws_.answerFileDialog(card + "/menu"); // the proposed name, taken as it is
        d.userClick(1117);
    });
    ASSERT_EQ(ws_.fileDialogs.size(), 1u);
    const FileDialogRequest& r = ws_.fileDialogs[0];
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.initialFolder, card);
    ASSERT_EQ(r.places.size(), 1u);
    EXPECT_EQ(r.places[0].folder, card);
    EXPECT_EQ(r.places[0].label, "3A21-0F7C");
    EXPECT_EQ(r.initialName, u"menu");
    EXPECT_EQ(r.defaultExtension, u"cfg");
    // The name was answered without an extension, so ".cfg" is added before writing.
    EXPECT_EQ(readFile(card + "/menu.cfg").size(), 1660u);
    EXPECT_TRUE(holdsCameraConfig(card));
}

TEST_F(CardSaveTest, WithoutACardBothDialogsStartWhereTheyAlwaysDid) {
    mountCard(false);
    run([&](CTarnwickDlg& d) {
        // No answer is set, so both dialogs count as cancelled and the first leaves no folder for
        // the second.
        d.userClick(1116);
        d.userClick(1117);
    });
    ASSERT_EQ(ws_.fileDialogs.size(), 2u);
    for (const FileDialogRequest& r : ws_.fileDialogs) {
        EXPECT_EQ(r.initialFolder, "");
        EXPECT_TRUE(r.places.empty());
        EXPECT_EQ(r.initialName, u"menu");
    }
}

TEST_F(CardSaveTest, OpenStartsInTheCardsRootToo) {
    mountCard(true);
    run([&](CTarnwickDlg& d) { d.userClick(1116); });
    ASSERT_EQ(ws_.fileDialogs.size(), 1u);
    EXPECT_TRUE(ws_.fileDialogs[0].open);
    EXPECT_EQ(ws_.fileDialogs[0].initialFolder, path("media/3A21-0F7C"));
}

TEST_F(CardSaveTest, WithoutACardTheNextDialogStartsInTheFolderOfTheLastSave) {
    mountCard(false);
    std::filesystem::create_directories(path("elsewhere"));
    run([&](CTarnwickDlg& d) {
        ws_.answerFileDialog(path("elsewhere/typed-in-whole")); // the path typed whole into the name box
        d.userClick(1117);
        d.userClick(1116);
        // Only the first dialog was answered; this one follows a cancelled Open and must still
        // find the folder of the save.
        d.userClick(1117);
    });
    ASSERT_EQ(ws_.fileDialogs.size(), 3u);
    EXPECT_EQ(ws_.fileDialogs[0].initialFolder, "");
    EXPECT_EQ(ws_.fileDialogs[1].initialFolder, path("elsewhere")) << "Open after the save";
    EXPECT_EQ(ws_.fileDialogs[2].initialFolder, path("elsewhere")) << "a cancelled Open forgets nothing";
    EXPECT_EQ(readFile(path("elsewhere/typed-in-whole.cfg")).size(), 1660u);
}

TEST_F(CardSaveTest, OneMountedCardStillComesBeforeTheLastFolder) {
    std::filesystem::create_directories(path("elsewhere"));
    mountCard(false);
    run([&](CTarnwickDlg& d) {
        ws_.answerFileDialog(path("elsewhere/menu"));
        d.userClick(1117);
        // The card appears while the window is open, so the volumes have to be looked up for each
        // dialog, not once at the start.
        mountCard(true);
        d.userClick(1117);
    });
    ASSERT_EQ(ws_.fileDialogs.size(), 2u);
    EXPECT_EQ(ws_.fileDialogs[1].initialFolder, path("media/3A21-0F7C"));
}

} // namespace
