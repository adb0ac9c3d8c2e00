// SPDX-License-Identifier: Apache-2.0
// "Load Config File" and "Save Config File": the file dialogs, the files, and the messages.
#include "main_window_fixture.h"
#include "tests/support/test_image.h"

#include "platform/window_system.h"
#include "rules/interval_code.h"
#include "settings/defaults.h"
#include "system/file.h"

#include <cerrno>
#include <set>

namespace {

// Drives loading (1116) and saving (1117) through the main window, then checks the files, the
// settings image and the recorded messages. A saved file has 1660 bytes, each the negated byte of
// the image, so tests pass through negated to compare the two. Plain results come as an
// information box with owner template 0, which expectSystemMessage checks; file errors come with
// the Stop icon and template 102 instead.
void expectSystemMessage(const ScriptedWindowSystem::Message& m, std::u16string_view text) {
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.caption, u" ");
    EXPECT_EQ(m.buttons, MbButtons::Ok);
    EXPECT_EQ(m.icon, MbIcon::Information);
    EXPECT_EQ(m.ownerTemplate, 0);
}

TEST_F(MainWindowTest, FileDialogsAskForACfgNamedMenuOverTheWindow) {
    run([&](CTarnwickDlg& d) {
        d.userClick(1116);
        d.userClick(1117);
        // A failed ASSERT leaves only the lambda, not the test. The checks sit inside it because
        // the owner is compared with d.
        ASSERT_EQ(ws_.fileDialogs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const FileDialogRequest& r = ws_.fileDialogs[i];
            // The clicks fix the order: index 0 is the load, index 1 the save. Everything else in
            // the two requests is the same.
            EXPECT_EQ(r.open, i == 0);
            EXPECT_EQ(r.defaultExtension, u"cfg");
            EXPECT_EQ(r.initialName, u"menu");
            ASSERT_EQ(r.filters.size(), 2u);
            EXPECT_EQ(r.filters[0].label, u"Config file(*.cfg)");
            EXPECT_EQ(r.filters[0].pattern, u"*.cfg");
            EXPECT_EQ(r.filters[1].label, u"All files(*.*)");
            EXPECT_EQ(r.filters[1].pattern, u"*.*");
            EXPECT_EQ(r.selectedFilter, 0);
            EXPECT_EQ(r.owner, &d);
        }
        EXPECT_EQ(d.lastPath(), "") << "cancelled dialogs keep no path";
    });
    EXPECT_TRUE(ws_.messages.empty());
}

TEST_F(MainWindowTest, SaveRightAfterStartWritesTheDefaultsNegated) {
    run([&](CTarnwickDlg& d) { userSaves(d, path("menu.cfg")); });
    std::vector<std::uint8_t> file = readFile(path("menu.cfg"));
    ASSERT_EQ(file.size(), 1660u);
    CameraSettings defaults;
    applyDefaults(defaults);
    EXPECT_EQ(file, negated({defaults.bytes().begin(), defaults.bytes().end()}));
    // Negation goes byte by byte: 0xFE is 256 - 2, so the image holds 02 00 00 00, and zero bytes
    // stay zero. Negating the four bytes as one number would give FE FF FF FF.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 4, file.begin() + 8),
              (std::vector<std::uint8_t>{0xFE, 0x00, 0x00, 0x00}));
    // 0xE0 is 256 - 32, so these image bytes are 0x20.
    for (std::size_t i = 1136; i < 1144; ++i)
        EXPECT_EQ(file[i], 0xE0) << i;
    for (std::size_t i = 1557; i < 1656; ++i)
        EXPECT_EQ(file[i], 0x00) << i;
    ASSERT_EQ(ws_.messages.size(), 1u);
    expectSystemMessage(ws_.messages[0], u"Save Config File OK!");
}

TEST_F(MainWindowTest, SaveAppendsCfgToANameTypedWithoutOneAndReplacesExistingFiles) {
    // Longer than a config file, so a size of 1660 afterwards shows that no old tail was left
    // behind.
    writeFile(path("camera.cfg"), std::vector<std::uint8_t>(3000, 0x11));
    run([&](CTarnwickDlg& d) {
        userSaves(d, path("camera"));
        EXPECT_EQ(d.lastPath(), path("camera.cfg"));
        // This name has an extension already, so nothing is appended.
        userSaves(d, path("other.bin"));
        EXPECT_EQ(d.lastPath(), path("other.bin"));
    });
    EXPECT_EQ(readFile(path("camera.cfg")).size(), 1660u);
    EXPECT_EQ(readFile(path("other.bin")).size(), 1660u);
    EXPECT_FALSE(std::filesystem::exists(path("camera")));
    // No question before replacing: only the two success messages.
    ASSERT_EQ(ws_.messages.size(), 2u);
    for (const auto& m : ws_.messages)
        expectSystemMessage(m, u"Save Config File OK!");
}

TEST_F(MainWindowTest, CancelledSaveStillLeavesTheControlsInTheImage) {
    run([&](CTarnwickDlg& d) {
        d.userSelect(1015, 6);
        d.userType(1035, u"15");
        d.userType(1040, u"90");
        // An empty answer cancels the dialog. The controls are stored before it opens, so
        // cancelling does not take that back.
        ws_.answerFileDialog(std::nullopt);
        d.userClick(1117);
        // The typed 90 is rounded to a whole minute and shown again as 1 min. Codes above 60 count
        // minutes, so the image gets 60 + 1 = 61.
        EXPECT_EQ(d.GetDlgItemText(1040), u"1");
        EXPECT_EQ(shown(d, 1020), u"min");
    });
    EXPECT_EQ(testImage().get(fields::language), 6u);
    EXPECT_EQ(testImage().get(fields::videoLength), 15u);
    EXPECT_EQ(testImage().get(fields::intervalCode), 61u);
    EXPECT_EQ(ws_.fileDialogs.size(), 1u);
    EXPECT_TRUE(ws_.messages.empty());
}

TEST_F(MainWindowTest, FailedLoadShowsItsMessageAndChangesNothing) {
    std::filesystem::create_directories(path("folder.cfg"));
    writeFile(path("empty.cfg"), {});
    // One byte short of the 1660 needed, the nearest size that must be refused.
    writeFile(path("short.cfg"), std::vector<std::uint8_t>(1659, 0xFF));
    const std::pair<std::string, std::u16string> cases[] = {
        {"missing.cfg", u"No Config File!"},
        {"folder.cfg", u"No Config File!"},
        {"empty.cfg", u"File Size Error!"},
        {"short.cfg", u"File Size Error!"},
    };
    for (const auto& c : cases) {
        // Named copies, not a structured binding: clang 14 cannot capture one in a lambda.
        const std::string& name = c.first;
        const std::u16string& message = c.second;
        SCOPED_TRACE(name);
        // The messages pile up over the cases of this one test; without clearing, the count of 1
        // would fail from the second case on.
        ws_.messages.clear();
        std::vector<std::uint8_t> before;
        run([&](CTarnwickDlg& d) {
            // Typed but not saved, so a refresh of the window from the image would wipe it out and
            // show.
            d.userType(1035, u"42");
            // Taken after the typing, so that only what the load does can make a difference.
            before = imageBytes();
            userLoads(d, path(name));
            EXPECT_EQ(d.GetDlgItemText(1035), u"42") << "the window is not refreshed";
            // The path is kept even though the load fails, unlike with a cancelled dialog.
            EXPECT_EQ(d.lastPath(), path(name));
        });
        EXPECT_EQ(imageBytes(), before);
        ASSERT_EQ(ws_.messages.size(), 1u);
        expectSystemMessage(ws_.messages[0], message);
    }
}

TEST_F(MainWindowTest, LoadCancelledChangesNothingAndShowsNothing) {
    run([&](CTarnwickDlg& d) {
        userSaves(d, path("first.cfg"));
        // Drops the success message of the save, so the empty list at the end speaks for the
        // cancelled load alone.
        ws_.messages.clear();
        d.userType(1035, u"42");
        ws_.answerFileDialog(std::nullopt);
        d.userClick(1116);
        EXPECT_EQ(d.GetDlgItemText(1035), u"42");
        EXPECT_EQ(d.lastPath(), path("first.cfg")) << "a cancelled dialog keeps the last path";
    });
    EXPECT_TRUE(ws_.messages.empty());
}

TEST_F(MainWindowTest, LoadOfZeroBytesShowsFirstEntriesAndSwitchesOn) {
    // Zero is its own negation, so the image becomes all zeros too.
    writeFile(path("zero.cfg"), std::vector<std::uint8_t>(1660, 0));
    run([&](CTarnwickDlg& d) {
        userLoads(d, path("zero.cfg"));
        for (int id : {1000, 1015, 1016, 1017, 1018, 1020, 1021, 1022, 1024})
            EXPECT_EQ(d.item(id).curSel(), 0) << "list " << id;
        EXPECT_EQ(d.GetDlgItemText(1035), u"0");
        EXPECT_EQ(d.GetDlgItemText(1040), u"0");
        // The switches are stored as "off" fields, so zero means on. Each button for on has its
        // partner for off at the next id.
        for (int on : {1103, 1105, 1107, 1109})
            EXPECT_TRUE(shownOn(d, on, on + 1)) << "switch " << on;
    });
    EXPECT_TRUE(ws_.messages.empty());
}

TEST_F(MainWindowTest, LongFileLoadsItsFirst1660BytesAndSavesExactly1660) {
    CameraSettings image;
    applyDefaults(image);
    image.set(fields::captureMode, 2);
    // 75 is 60 + 15, shown below as 15 min.
    image.set(fields::intervalCode, 75);
    std::vector<std::uint8_t> content = negated({image.bytes().begin(), image.bytes().end()});
    // The tail of 0xAB stands for data past the settings; none of it may reach the file saved
    // later.
    content.resize(2000, 0xAB);
    writeFile(path("long.cfg"), content);
    run([&](CTarnwickDlg& d) {
        userLoads(d, path("long.cfg"));
        EXPECT_EQ(shown(d, 1000), u"Picture+Video");
        EXPECT_EQ(d.GetDlgItemText(1040), u"15");
        EXPECT_EQ(shown(d, 1020), u"min");
        userSaves(d, path("again.cfg"));
    });
    std::vector<std::uint8_t> saved = readFile(path("again.cfg"));
    EXPECT_EQ(saved, std::vector<std::uint8_t>(content.begin(), content.begin() + 1660));
}

// The bytes that saving from the main window may rewrite: its own fields.
std::set<std::size_t> mainWindowBytes() {
    std::set<std::size_t> owned;
    auto add = [&](std::size_t offset, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            owned.insert(offset + i);
    };
    // The lists' fields, the two number boxes and the switches, from the window's tables; the mirror of
    // the shot number; and the values a switch that is off clears.
    for (const MainWindowListRow& list : MAIN_WINDOW_LISTS)
        if (list.info()) add(list.info()->offset, 4);
    for (const SwitchPair& pair : SWITCH_PAIRS)
        add(pair.offField->offset, 4);
    for (auto f : {fields::shotNumberMirror, fields::videoLength, fields::intervalCode, fields::timeLapse})
        add(f.offset, 4);
    add(fields::passwordDigits.offset, 4);
    add(fields::serialDigits.offset, 4);
    return owned;
}

TEST_F(MainWindowTest, LoadAndSaveKeepEveryByteOutsideTheWindowsOwnFields) {
    std::vector<std::uint8_t> image(1660);
    // Since 37 is odd, the 256 values repeat only after 256 bytes, so a byte moved by a few places
    // shows up: bytes 0, 1 and 2 are 11, 48 and 85.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 37 + 11);
    writeFile(path("pattern.cfg"), negated(image));
    run([&](CTarnwickDlg& d) {
        userLoads(d, path("pattern.cfg"));
        userSaves(d, path("saved.cfg"));
    });
    std::vector<std::uint8_t> saved = negated(readFile(path("saved.cfg")));
    ASSERT_EQ(saved.size(), 1660u);
    const std::set<std::size_t> owned = mainWindowBytes();
    for (std::size_t i = 0; i < image.size(); ++i)
        if (!owned.contains(i)) {
            EXPECT_EQ(saved[i], image[i]) << "byte " << i;
        }

    // The window's own fields come back normalised.
    CameraSettings loaded;
    // The pattern is already in the image's form; only the file was negated, so it is copied as it
    // is.
    std::ranges::copy(image, loaded.bytes().begin());
    const CameraSettings& s = testImage();
    // The pattern gives a number far beyond the list's entries, and it comes back as -1 in 32
    // unsigned bits.
    EXPECT_EQ(s.get(fields::captureMode), 0xFFFFFFFFu);
    EXPECT_EQ(s.get(fields::shotNumberMirror), s.get(fields::shotNumber));
    EXPECT_EQ(s.get(fields::videoLength), loaded.get(fields::videoLength));
    IntervalShown interval = decodeInterval(loaded.get(fields::intervalCode));
    // The expected code goes through the same decoding and encoding, because the stored one need
    // not be the form that is written back.
    EXPECT_EQ(s.get(fields::intervalCode), encodeInterval(interval.number, interval.unit));
    // Four bytes of the pattern are never all zero, so the switch loads as off and is saved as
    // plain 1.
    EXPECT_EQ(s.get(fields::passwordOff), 1u);
    EXPECT_EQ(s.get(fields::timeLapse), 0u);
    EXPECT_EQ(s.readText(fields::orgName), loaded.readText(fields::orgName));
}

TEST_F(MainWindowTest, StoredIntervalOf60ComesBackAs61) {
    CameraSettings image;
    applyDefaults(image);
    // 60 seconds and one minute are the same time with two codes, 60 and 61; saving settles on the
    // minute.
    image.set(fields::intervalCode, 60);
    writeConfig(path("sixty.cfg"), image);
    run([&](CTarnwickDlg& d) {
        userLoads(d, path("sixty.cfg"));
        EXPECT_EQ(d.GetDlgItemText(1040), u"60");
        EXPECT_EQ(shown(d, 1020), u"sec");
        userSaves(d, path("sixty.cfg"));
    });
    EXPECT_EQ(testImage().get(fields::intervalCode), 61u);
    // The low byte of the interval code, negated: 256 - 61 = 195.
    EXPECT_EQ(readFile(path("sixty.cfg"))[1096], static_cast<std::uint8_t>(256 - 61));
}

// Reads fail with an I/O error; everything else is the system's own.
class FailingReads : public FileOps {
  public:
    // The error is the returned errno value; the buffer and the count stay untouched.
    int read(int, std::span<std::uint8_t>, std::size_t&) override { return EIO; }
};

TEST_F(MainWindowTest, FileErrorsAreReportedByThePlatformWithoutSuccessMessage) {
    CameraSettings image;
    applyDefaults(image);
    image.set(fields::captureMode, 1);
    writeConfig(path("good.cfg"), image);
    run([&](CTarnwickDlg& d) {
        FailingReads failing;
        FileOps* previous = setFileOps(&failing);
        userLoads(d, path("good.cfg"));
        // Put back before the save, which must fail for its missing folder alone, and before
        // failing goes out of scope.
        setFileOps(previous);
        // The file holds mode 1; still showing entry 0 proves that nothing of it was taken over.
        EXPECT_EQ(shown(d, 1000), u"Picture");

        userSaves(d, path("no-such-folder/out.cfg"));
    });
    EXPECT_EQ(testImage().get(fields::captureMode), 0u);
    EXPECT_FALSE(std::filesystem::exists(path("no-such-folder")));
    ASSERT_EQ(ws_.messages.size(), 2u);
    for (const auto& m : ws_.messages) {
        EXPECT_EQ(m.icon, MbIcon::Stop);
        EXPECT_EQ(m.ownerTemplate, 102);
    }
    // Messages come in the order of the commands, the load's first, and each names its own file.
    EXPECT_NE(ws_.messages[0].text.find(u"good.cfg"), std::u16string::npos);
    EXPECT_NE(ws_.messages[1].text.find(u"out.cfg"), std::u16string::npos);
}

} // namespace
