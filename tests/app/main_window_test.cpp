// SPDX-License-Identifier: Apache-2.0
// The main window's own controls and how they meet the settings image.
#include "main_window_fixture.h"
#include "tests/support/test_image.h"

#include "app/about_dlg.h"
#include "platform/ddx.h"
#include "platform/window_system.h"
#include "resources/icon.h"
#include "settings/defaults.h"
#include "system/text.h"

#include <array>
#include <tuple>

namespace {

// Drives the main window headless and compares what its controls show with the settings image they
// share. Most tests pass a script to run(), which opens the window, lets the script act and
// returns the modal result; the image outlives the window and can be checked afterwards. Scripts
// that need particular stored values set them first and then call LoadControlsFromImage;
// StoreControlsToImage carries the controls back. Dialogs and answers are queued before the click
// that needs them, and the window system records what was opened or said. The painting tests at
// the end call the drawing methods directly, without a modal run.
std::vector<std::uint8_t> defaultImage() {
    CameraSettings fresh;
    applyDefaults(fresh);
    return {fresh.bytes().begin(), fresh.bytes().end()};
}

// Each pair holds the On button's ID first and the Off button's second; the loops unpack them in
// that order, so swapping a pair would invert its checks.
constexpr std::array<std::pair<int, int>, 4> switchIds{
    {{1103, 1104}, {1105, 1106}, {1107, 1108}, {1109, 1110}}};

// The fixture has zeroed the image, so everything seen here comes from opening the window, not
// from values set by the test.
TEST_F(MainWindowTest, OpensShowingTheDefaults) {
    int result = run([&](CTarnwickDlg& d) {
        EXPECT_EQ(d.windowText(), u"Fernhollow-Pellador V2.10");
        EXPECT_EQ(d.icon(true), &appIcon());
        EXPECT_EQ(d.icon(false), &appIcon());
        // List ID and the entry it must show. Comparing texts rather than positions also catches a
        // list filled in the wrong order.
        const std::pair<int, std::u16string> lists[] = {
            {1000, u"Picture"},       {1015, u"English"}, {1016, u"5M  2592x1944"},
            {1017, u"FHD 1920x1080"}, {1018, u"1 Photo"}, {1020, u"sec"},
            {1021, u"Medium"},        {1022, u"Date"},    {1024, u"On"},
        };
        for (const auto& [id, text] : lists)
            EXPECT_EQ(shown(d, id), text) << "list " << id;
        EXPECT_EQ(d.GetDlgItemText(1035), u"60");
        EXPECT_EQ(d.GetDlgItemText(1040), u"10");
        // All four switches start Off. shownOn also reports a failure if both or neither button of
        // a pair is checked.
        for (auto [on, off] : switchIds)
            EXPECT_FALSE(shownOn(d, on, off)) << "switch " << on;
        EXPECT_EQ(d.focusId(), 1116);
    });
    // The script leaves the window open, so the fixture ends it with Cancel.
    EXPECT_EQ(result, IDCANCEL);
    // Opening alone has written the defaults into the zeroed image; Cancel does not take them
    // back.
    EXPECT_EQ(imageBytes(), defaultImage());
    EXPECT_TRUE(ws_.messages.empty());
}

// The image stores list positions, so the count and order of the entries decide what a stored
// number means. An inserted or sorted entry would change the meaning of existing config files.
TEST_F(MainWindowTest, ListsHoldTheCameraMenuEntriesUnsorted) {
    run([&](CTarnwickDlg& d) {
        // The counts also fix the limits used further down: with 3 entries, list 1000 accepts
        // positions 0 to 2, and a stored 3 selects nothing.
        const std::pair<int, std::size_t> counts[] = {{1000, 3}, {1015, 11}, {1016, 4}, {1017, 3}, {1018, 3},
                                                      {1020, 2}, {1021, 3},  {1022, 3}, {1024, 2}};
        for (auto [id, n] : counts)
            EXPECT_EQ(d.item(id).items().size(), n) << "list " << id;
        // Spelled as the camera spells them, double spaces included, in menu order.
        EXPECT_EQ(d.item(1015).items()[3], u"Portugues");
        EXPECT_EQ(d.item(1015).items()[8], u"Japenese");
        EXPECT_EQ(d.item(1015).items()[10], u"Swedish");
        EXPECT_EQ(d.item(1016).items()[1], u"8M  3264x2448");
        EXPECT_EQ(d.item(1016).items()[3], u"1.3M 1280x960");
        EXPECT_EQ(d.item(1017).items()[1], u"HD  1280x720");
        EXPECT_EQ(d.item(1000).items()[2], u"Picture+Video");
    });
}

TEST_F(MainWindowTest, IntervalIsStoredEncodedAndShownAsStored) {
    // What the user enters, the code the image must then hold, and what the window shows once it
    // has been refreshed from that code.
    struct Case {
        std::u16string typed;
        int unit;
        std::uint32_t code;
        std::u16string shownNumber;
        std::u16string shownUnit;
    };
    // Whole minutes are stored as 60 plus the minutes: 119 sec gives 119 / 60 + 60 = 61, shown as
    // 1 min. Typed minutes are capped at 60, so 61 min gives 120, while 3660 sec passes that cap
    // as 121. Zero minutes gives 60, which reads back as 60 sec.
    const Case cases[] = {
        {u"0", 0, 0, u"0", u"sec"},     {u"59", 0, 59, u"59", u"sec"},    {u"60", 0, 61, u"1", u"min"},
        {u"119", 0, 61, u"1", u"min"},  {u"3660", 0, 121, u"61", u"min"}, {u"0", 1, 60, u"60", u"sec"},
        {u"61", 1, 120, u"60", u"min"}, {u"12ab", 0, 12, u"12", u"sec"},
    };
    run([&](CTarnwickDlg& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", code " << c.code);
            d.userType(1040, c.typed);
            d.userSelect(1020, c.unit);
            // A failed ASSERT leaves only the script, not the test; the window then ends with
            // Cancel and the test goes on after run().
            ASSERT_TRUE(d.StoreControlsToImage());
            EXPECT_EQ(testImage().get(fields::intervalCode), c.code);
            // The store also rewrites the controls, so the typed number and unit may both change:
            // 60 sec comes back as 1 min.
            EXPECT_EQ(d.GetDlgItemText(1040), c.shownNumber);
            EXPECT_EQ(shown(d, 1020), c.shownUnit);
        }
    });
}

TEST_F(MainWindowTest, NumberBoxesReadTheLeadingNumberAndStoreItUnbounded) {
    // Leading blanks, a plus sign, leading zeros and trailing text are accepted. 4294967295 is the
    // largest value 32 bits can hold; one more is refused in the next test.
    const std::pair<std::u16string, std::uint32_t> cases[] = {
        {u"12ab", 12}, {u"  7", 7}, {u"+8 sec", 8}, {u"0005", 5}, {u"4294967295", 4294967295u}, {u"0", 0},
    };
    run([&](CTarnwickDlg& d) {
        for (const auto& [typed, value] : cases) {
            SCOPED_TRACE(::testing::Message() << value);
            d.userType(1035, typed);
            ASSERT_TRUE(d.StoreControlsToImage());
            EXPECT_EQ(testImage().get(fields::videoLength), value);
            // The box is rewritten from the stored number, so "0005" becomes "5" and "12ab"
            // becomes "12".
            EXPECT_EQ(d.GetDlgItemText(1035), fromUtf8(std::to_string(value)));
        }
    });
}

TEST_F(MainWindowTest, RefusedNumberStopsTheSaveBeforeAnyFileDialog) {
    // A minus sign is refused even before zero, 4294967296 is one past the 32-bit range, and "
    // x12" fails because its digits do not come first.
    const std::u16string refused[] = {u"", u"abc", u"-5", u"-0", u"4294967296", u"  x12"};
    for (int box : {1035, 1040})
        for (const std::u16string& text : refused) {
            SCOPED_TRACE(::testing::Message() << "box " << box << " text '" << toUtf8(text) << "'");
            // The window system lives for the whole test, so messages from the previous round
            // would spoil the count of one below.
            ws_.messages.clear();
            std::vector<std::uint8_t> before;
            run([&](CTarnwickDlg& d) {
                // Mode itself is valid. If the store wrote each control as it read it, this
                // selection could reach the image before the bad number was found.
                d.userSelect(1000, 2); // a change that must not reach the image either
                d.userType(box, text);
                // Taken inside the script because opening the window may itself write to the
                // image; only the save attempt is to be measured.
                before = imageBytes();
                d.userClick(1117);
                EXPECT_EQ(d.focusId(), box);
                EXPECT_EQ(d.item(box).selStart(), 0);
                // The whole refused text is selected, so the next keystroke replaces it. For the
                // empty text both ends are 0.
                EXPECT_EQ(d.item(box).selEnd(), static_cast<int>(text.size()));
                EXPECT_FALSE(d.isEnded());
            });
            EXPECT_EQ(imageBytes(), before);
            ASSERT_EQ(ws_.messages.size(), 1u);
            EXPECT_EQ(ws_.messages[0].text, DDX_MSG_UINT);
            EXPECT_EQ(ws_.messages[0].caption, programName());
            EXPECT_EQ(ws_.messages[0].icon, MbIcon::Warning);
            EXPECT_EQ(ws_.messages[0].ownerTemplate, 102);
            EXPECT_TRUE(ws_.fileDialogs.empty());
        }
}

// Both boxes hold bad text, but only the first one read, 1035, is reported and gets the focus.
// Going on would show a second message and move the focus away.
TEST_F(MainWindowTest, FirstRefusalEndsTheExchange) {
    run([&](CTarnwickDlg& d) {
        d.userType(1035, u"abc");
        d.userType(1040, u"xyz");
        EXPECT_FALSE(d.StoreControlsToImage());
        EXPECT_EQ(d.focusId(), 1035);
    });
    EXPECT_EQ(ws_.messages.size(), 1u);
}

TEST_F(MainWindowTest, ShotNumberIsShownFromShotNumberAndStoredIntoBoth) {
    run([&](CTarnwickDlg& d) {
        // The two fields are made to differ so that the shown entry tells which one is read:
        // position 2 is "3 Photos", while the mirror's 0 would show "1 Photo". The store then
        // brings the two back together.
        testImage().set(fields::shotNumber, 2);
        testImage().set(fields::shotNumberMirror, 0);
        d.LoadControlsFromImage();
        EXPECT_EQ(shown(d, 1018), u"3 Photos");
        ASSERT_TRUE(d.StoreControlsToImage());
        EXPECT_EQ(testImage().get(fields::shotNumber), 2u);
        EXPECT_EQ(testImage().get(fields::shotNumberMirror), 2u);

        d.userSelect(1018, 1);
        ASSERT_TRUE(d.StoreControlsToImage());
        EXPECT_EQ(testImage().get(fields::shotNumber), 1u);
        EXPECT_EQ(testImage().get(fields::shotNumberMirror), 1u);
    });
}

// A stored position beyond its list cannot be shown, so the list has no selection. Storing that
// turns position -1 into 0xFFFFFFFF, which means the original out-of-range number is lost at the
// first save.
TEST_F(MainWindowTest, StoredValuesOutsideTheirListsShowNoSelectionAndSaveAllBitsSet) {
    struct Case {
        Uint32Field field;
        int list;
        std::uint32_t stored;
        std::u16string shownText; // empty: no selection
        std::uint32_t saved;
    };
    // Cases sit at the edges: 10 is the last of 11 languages and survives, while 4 is one past the
    // end of the four image sizes. 0x80000000 has the top bit set and must not pass as a small or
    // negative position.
    const Case cases[] = {
        {fields::captureMode, 1000, 3, u"", 0xFFFFFFFF},
        {fields::language, 1015, 10, u"Swedish", 10},
        {fields::imageSize, 1016, 4, u"", 0xFFFFFFFF},
        {fields::videoSize, 1017, 0xFFFFFFFF, u"", 0xFFFFFFFF},
        {fields::shotNumber, 1018, 0x80000000, u"", 0xFFFFFFFF},
        {fields::pirSensitivity, 1021, 2, u"Low", 2},
        {fields::dateStamp, 1022, 1000, u"", 0xFFFFFFFF},
        {fields::recordAudio, 1024, 2, u"", 0xFFFFFFFF},
    };
    run([&](CTarnwickDlg& d) {
        // All fields are set before the single load and store, so a value written to the wrong
        // field shows up as a mismatch in another case.
        for (const Case& c : cases)
            testImage().set(c.field, c.stored);
        d.LoadControlsFromImage();
        for (const Case& c : cases)
            EXPECT_EQ(shown(d, c.list), c.shownText) << c.field.name;
        ASSERT_TRUE(d.StoreControlsToImage());
        for (const Case& c : cases)
            EXPECT_EQ(testImage().get(c.field), c.saved) << c.field.name;
        // The mirror gets the same "no selection" value as the shot number, not a value of its
        // own.
        EXPECT_EQ(testImage().get(fields::shotNumberMirror), 0xFFFFFFFFu);
    });
}

// The stored flag means Off, so 0 shows On and any other value shows Off. Saving normalises: 7 and
// 0xFFFFFFFF both come back as 1.
TEST_F(MainWindowTest, SwitchesShowOnOnlyForZeroAndOffClearsTheirValuesButNotTheOrgName) {
    struct Case {
        std::uint32_t stored; // in all four switch fields
        bool on;              // how every pair shows
        std::uint32_t saved;  // in all four switch fields
        bool valuesKept;      // digits and time-lapse after the save
    };
    const Case cases[] = {
        {0, true, 0, true}, {1, false, 1, false}, {7, false, 1, false}, {0xFFFFFFFF, false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored);
        run([&](CTarnwickDlg& d) {
            // This is the same image the window was built on, so the reference sees each store at
            // once.
            CameraSettings& s = testImage();
            for (auto f :
                 {fields::passwordOff, fields::serialNoOff, fields::timeLapseOff, fields::orgNameOff})
                s.set(f, c.stored);
            // Distinct digits, 1 to 4 and 9 to 6, so that a swapped position or a mix-up between
            // password and serial number cannot go unnoticed.
            for (std::size_t i = 0; i < 4; ++i) {
                s.set(fields::passwordDigits, i, static_cast<std::uint8_t>(i + 1));
                s.set(fields::serialDigits, i, static_cast<std::uint8_t>(9 - i));
            }
            s.set(fields::timeLapse, 0x00010203);
            s.writeText(fields::orgName, u"ACME");
            // Without this load the buttons would still show the state from opening, and the store
            // would overwrite the flags just set.
            d.LoadControlsFromImage();
            for (auto [on, off] : switchIds)
                EXPECT_EQ(shownOn(d, on, off), c.on) << "switch " << on;

            ASSERT_TRUE(d.StoreControlsToImage());
            for (auto f :
                 {fields::passwordOff, fields::serialNoOff, fields::timeLapseOff, fields::orgNameOff})
                EXPECT_EQ(s.get(f), c.saved) << f.name;
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(s.get(fields::passwordDigits, i), c.valuesKept ? i + 1 : 0u);
                EXPECT_EQ(s.get(fields::serialDigits, i), c.valuesKept ? 9 - i : 0u);
            }
            EXPECT_EQ(s.get(fields::timeLapse), c.valuesKept ? 0x00010203u : 0u);
            // The name is kept for Off as well as On, unlike the digits and the time-lapse value.
            EXPECT_EQ(s.readText(fields::orgName), u"ACME");
        });
    }
}

TEST_F(MainWindowTest, ClickingOffStoresTheSwitchOffAtTheNextSave) {
    run([&](CTarnwickDlg& d) {
        CameraSettings& s = testImage();
        s.set(fields::passwordOff, 0);
        for (std::size_t i = 0; i < 4; ++i)
            s.set(fields::passwordDigits, i, 5);
        d.LoadControlsFromImage();
        d.userClick(1104); // Off has no handler: only the check moves
        // The click changes only the button; the flag and the digits stay in the image until the
        // next store.
        EXPECT_EQ(s.get(fields::passwordOff), 0u);
        ASSERT_TRUE(d.StoreControlsToImage());
        EXPECT_EQ(s.get(fields::passwordOff), 1u);
        EXPECT_EQ(s.get(fields::passwordDigits, 0), 0u);
    });
    // Only the main window was opened: Off, unlike On, starts no dialog.
    EXPECT_TRUE(ws_.opened == std::vector<int>{102});
}

TEST_F(MainWindowTest, DefaultConfigAnsweredNoChangesNothing) {
    std::vector<std::uint8_t> before;
    run([&](CTarnwickDlg& d) {
        d.userSelect(1000, 1);
        d.userType(1035, u"5");
        // Taken after the edits, which live only in the controls, so the image still holds the
        // values from before them.
        before = imageBytes();
        ws_.answerMessageBox(IDNO);
        d.userClick(1013);
        EXPECT_EQ(shown(d, 1000), u"Video");
        EXPECT_EQ(d.GetDlgItemText(1035), u"5");
    });
    EXPECT_EQ(imageBytes(), before);
    ASSERT_EQ(ws_.messages.size(), 1u);
    EXPECT_EQ(ws_.messages[0].text, u"Restore default config,are you sure?");
    EXPECT_EQ(ws_.messages[0].caption, u"Default");
    EXPECT_EQ(ws_.messages[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(ws_.messages[0].icon, MbIcon::Question);
    // This question names no dialog as its owner, unlike the refused-number message, which belongs
    // to template 102.
    EXPECT_EQ(ws_.messages[0].ownerTemplate, 0);
}

// Restoring the defaults resets the image in place instead of replacing it: the access point
// texts, APN mode, country and operator survive, while the send method, capture mode and password
// switch go back to their defaults.
TEST_F(MainWindowTest, DefaultConfigAnsweredYesReplacesUnsavedChangesAndKeepsTheNetworkChoice) {
    CameraSettings loaded;
    applyDefaults(loaded);
    loaded.set(fields::captureMode, 2);
    loaded.set(fields::passwordOff, 0);
    loaded.writeText(fields::netApn, u"internet.example");
    loaded.writeText(fields::netAccount, u"user");
    loaded.writeText(fields::netPassword, u"secret");
    loaded.set(fields::apnMode, 1);
    loaded.set(fields::countryIndex, 5);
    loaded.set(fields::operatorIndex, 2);
    loaded.set(fields::sendVia, 2);
    loaded.bytes()[0] = 0x55; // a byte no window interprets
    // The file holds each byte negated, so 0x55 is written as 256 - 85 = 171. Finding 0x55 again
    // at the end shows that loading turned it back and that the defaults left it alone.
    writeConfig(path("loaded.cfg"), loaded);

    run([&](CTarnwickDlg& d) {
        userLoads(d, path("loaded.cfg"));
        EXPECT_EQ(shown(d, 1000), u"Picture+Video");
        // This edit never reaches the image; the reset must still replace it in the box with 60.
        d.userType(1035, u"33");
        ws_.answerMessageBox(IDYES);
        d.userClick(1013);
        EXPECT_EQ(shown(d, 1000), u"Picture");
        EXPECT_EQ(d.GetDlgItemText(1035), u"60");
        EXPECT_FALSE(shownOn(d, 1103, 1104));
    });
    const CameraSettings& s = testImage();
    EXPECT_EQ(s.readText(fields::netApn), u"internet.example");
    EXPECT_EQ(s.readText(fields::netAccount), u"user");
    EXPECT_EQ(s.readText(fields::netPassword), u"secret");
    EXPECT_EQ(s.get(fields::apnMode), 1);
    EXPECT_EQ(s.get(fields::countryIndex), 5);
    EXPECT_EQ(s.get(fields::operatorIndex), 2);
    EXPECT_EQ(s.get(fields::sendVia), 0);
    EXPECT_EQ(s.get(fields::captureMode), 0u);
    EXPECT_EQ(s.bytes()[0], 0x55);
}

// A pair's two button IDs and the template of the dialog that its On button opens.
struct SwitchDialog {
    int on, off, templateId;
};
constexpr SwitchDialog switchDialogs[] = {
    {1103, 1104, 131}, {1105, 1106, 132}, {1107, 1108, 133}, {1109, 1110, 134}};

// The dialog's result alone decides the switch, whatever it was before. Cancelling the dialog of a
// switch that was On therefore turns it Off instead of leaving it as it was.
TEST_F(MainWindowTest, SwitchIsOnOnlyWhenItsDialogEndsWithOk) {
    struct Outcome {
        bool onBefore;
        std::function<void(CDialogEx&)> ending;
        bool onAfter;
    };
    // EndDialog sets the result directly instead of pressing the dialog's OK button, which keeps
    // anything that button might store out of the image comparison. The result 3 shows that only
    // IDOK counts, not just any result other than Cancel.
    const Outcome outcomes[] = {
        {false, [](CDialogEx& sub) { sub.EndDialog(IDOK); }, true},
        {true, [](CDialogEx& sub) { sub.EndDialog(IDOK); }, true}, // clicking a checked On runs it again
        {true, [](CDialogEx& sub) { sub.userCancel(); }, false},   // Cancel, Escape, close box
        {false, [](CDialogEx& sub) { sub.userCancel(); }, false},
        {true, [](CDialogEx& sub) { sub.EndDialog(3); }, false}, // any other result
    };
    for (const SwitchDialog& sw : switchDialogs)
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(::testing::Message() << "switch " << sw.on << " on before " << o.onBefore);
            ws_.opened.clear();
            std::vector<std::uint8_t> before;
            run([&](CTarnwickDlg& d) {
                // Sets the starting state without a click, since clicking On would already open
                // the dialog.
                d.CheckDlgButton(sw.on, o.onBefore ? BST_CHECKED : BST_UNCHECKED);
                d.CheckDlgButton(sw.off, o.onBefore ? BST_UNCHECKED : BST_CHECKED);
                before = imageBytes();
                ws_.expectDialog(sw.templateId, o.ending);
                d.userClick(sw.on);
                EXPECT_EQ(shownOn(d, sw.on, sw.off), o.onAfter);
                EXPECT_FALSE(d.isEnded());
            });
            EXPECT_EQ(ws_.opened, (std::vector<int>{102, sw.templateId}));
            EXPECT_EQ(imageBytes(), before) << "the handler itself stores nothing";
        }
}

// The unsaved 99 and Video must still be there after the dialog closes. Reloading the controls
// from the image would bring back 60 and Picture.
TEST_F(MainWindowTest, TimerAndSetupDialogsOpenWithoutRefreshingTheWindow) {
    for (const std::pair<int, int>& buttonAndTemplate : {std::pair{1026, 130}, std::pair{1031, 135}}) {
        // Named copies, not a structured binding: clang 14 cannot capture one in a lambda.
        const int button = buttonAndTemplate.first;
        const int templateId = buttonAndTemplate.second;
        SCOPED_TRACE(::testing::Message() << "button " << button);
        ws_.opened.clear();
        run([&](CTarnwickDlg& d) {
            d.userType(1035, u"99");
            d.userSelect(1000, 1);
            ws_.expectDialog(templateId, [](CDialogEx& sub) { sub.userCancel(); });
            d.userClick(button);
            EXPECT_EQ(d.GetDlgItemText(1035), u"99");
            EXPECT_EQ(shown(d, 1000), u"Video");
            EXPECT_FALSE(d.isEnded());
        });
        EXPECT_EQ(ws_.opened, (std::vector<int>{102, templateId}));
        // The typed 99 stayed in its box; the image still has the default length.
        EXPECT_EQ(testImage().get(fields::videoLength), 60u);
    }
}

TEST_F(MainWindowTest, ExitEscapeAndEnterEndTheProgramWithoutSaving) {
    struct Case {
        const char* how;
        std::function<void(CTarnwickDlg&)> act;
        int result;
    };
    const Case cases[] = {
        {"Exit", [](CTarnwickDlg& d) { d.userClick(2); }, IDCANCEL},
        {"Escape", [](CTarnwickDlg& d) { d.userCancel(); }, IDCANCEL},
        {"Enter",
         [](CTarnwickDlg& d) {
             // On opening, the focus is on button 1116, and in a Windows dialog Enter presses the
             // focused button. From a number box it reaches the dialog's OK instead.
             d.userFocus(1035);
             d.userEnter();
         },
         IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from a zeroed image, so matching the defaults cannot be a leftover of
        // the case before.
        std::ranges::fill(testImage().bytes(), std::uint8_t{0});
        int result = run([&](CTarnwickDlg& d) {
            d.userType(1035, u"99");
            d.userSelect(1000, 2);
            c.act(d);
            EXPECT_TRUE(d.isEnded());
        });
        EXPECT_EQ(result, c.result);
        // Even Enter, which ends with IDOK, drops the typed 99 and the chosen mode.
        EXPECT_EQ(imageBytes(), defaultImage());
        EXPECT_TRUE(ws_.messages.empty());
        EXPECT_TRUE(ws_.fileDialogs.empty());
    }
}

// Enter does not save, yet it still checks the number boxes, and a refused number blocks the
// closing.
TEST_F(MainWindowTest, EnterWithARefusedNumberKeepsTheWindowOpen) {
    run([&](CTarnwickDlg& d) {
        d.userType(1040, u"abc");
        d.userFocus(1040);
        d.userEnter();
        EXPECT_FALSE(d.isEnded());
        EXPECT_EQ(d.focusId(), 1040);
    });
    ASSERT_EQ(ws_.messages.size(), 1u);
    EXPECT_EQ(ws_.messages[0].text, DDX_MSG_UINT);
}

TEST_F(MainWindowTest, SystemMenuOffersAboutWhichOpensTheAboutBox) {
    run([&](CTarnwickDlg& d) {
        const auto& items = d.GetSystemMenu()->items();
        // About, then the summary of what the camera will do beside it.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_TRUE(items[0].separator);
        EXPECT_FALSE(items[1].separator);
        EXPECT_EQ(items[1].id, 16u);
        EXPECT_EQ(items[1].text, u"About(&A)...");
        EXPECT_FALSE(items[2].separator);
        EXPECT_EQ(items[2].id, 32u);
        EXPECT_EQ(items[2].text, u"What the camera will do...");

        // The low four bits of a command are ignored, so 0x1F counts as 16. 0x110 must not match:
        // the higher bits still take part in the comparison.
        const std::pair<unsigned, bool> commands[] = {
            {16, true}, {0x1F, true}, {0xF020, false}, {0x110, false}, {0xF060, false}};
        for (auto [command, opensAbout] : commands) {
            SCOPED_TRACE(command);
            ws_.opened.clear();
            // A dialog is expected only for commands that should open one; for the others the list
            // of opened templates must stay empty.
            if (opensAbout) ws_.expectDialog(IDD_ABOUTBOX, [](CDialogEx& about) { about.userClick(IDOK); });
            d.userSystemCommand(command);
            EXPECT_EQ(ws_.opened, opensAbout ? std::vector<int>{100} : std::vector<int>{});
            EXPECT_FALSE(d.isEnded());
        }
    });
}

TEST_F(MainWindowTest, AboutBoxKeepsThePlatformColours) {
    CAboutDlg about;
    CtlColorDC dc;
    for (auto& c : about.controls())
        EXPECT_EQ(about.ctlColorFor(*c, dc).kind, BrushRef::Kind::Default);
    // The same DC served every control, so one look at it afterwards covers them all.
    EXPECT_EQ(dc.bkMode, OPAQUE);
    RecordingDC paint;
    about.OnPaint(paint);
    EXPECT_TRUE(paint.fills.empty());
}

// A window system whose window is minimised or not, with a chosen client size.
class SizedWindowSystem : public ScriptedWindowSystem {
  public:
    // Answers for any dialog from the fields below, which are read at each call; a test may
    // therefore set them after installing the object but before painting.
    CSize clientSize(const CDialogEx&) const override { return size; }
    bool isIconic(const CDialogEx&) const override { return iconic; }
    CSize size{};
    bool iconic = false;
};

TEST(MainWindowPaint, MinimisedDrawsTheIconCentredTruncatingTowardZero) {
    // The positions fit (size - 32 + 1) / 2 for a 32-pixel icon: 37 gives 6 / 2 = 3. A client of
    // 20 gives -11 / 2, which is -5 when cut toward zero; rounding down would give -6.
    const std::tuple<CSize, int, int> cases[] = {
        {{36, 36}, 2, 2}, {{37, 40}, 3, 4}, {{32, 32}, 0, 0}, {{20, 21}, -5, -5}};
    for (auto [client, x, y] : cases) {
        SizedWindowSystem sized;
        ScopedWindowSystem use(sized);
        sized.size = client;
        sized.iconic = true;
        CTarnwickDlg dlg(testImage());
        RecordingDC dc;
        dlg.OnPaint(dc);
        ASSERT_EQ(dc.icons.size(), 1u);
        EXPECT_EQ(dc.icons[0].x, x);
        EXPECT_EQ(dc.icons[0].y, y);
        EXPECT_EQ(dc.icons[0].icon, &appIcon());
        // When minimised only the icon is drawn, without the background fill.
        EXPECT_TRUE(dc.fills.empty());
    }
}

TEST(MainWindowPaint, OpenWindowIsFilledWithItsColour) {
    SizedWindowSystem sized;
    ScopedWindowSystem use(sized);
    // The fill must cover exactly this client area from its top left corner. The window counts as
    // open because iconic starts as false.
    sized.size = {584, 281};
    CTarnwickDlg dlg(testImage());
    RecordingDC dc;
    dlg.OnPaint(dc);
    ASSERT_EQ(dc.fills.size(), 1u);
    EXPECT_EQ(dc.fills[0].colour, 0x00F0DCD7u);
    EXPECT_EQ(dc.fills[0].rect.Width(), 584);
    EXPECT_EQ(dc.fills[0].rect.Height(), 281);
    EXPECT_EQ(dc.fills[0].rect.left, 0);
    EXPECT_EQ(dc.fills[0].rect.top, 0);
    EXPECT_TRUE(dc.icons.empty());
    EXPECT_EQ(dlg.OnQueryDragIcon(), &appIcon());
}

TEST(MainWindowPaint, StaticTextsAndRadiosDrawBlackOverTheWindowColourOthersKeepTheirs) {
    CTarnwickDlg dlg(testImage());
    // Labels and radio buttons are expected to let the window's colour through; the number box,
    // the list and the push button keep the platform's drawing.
    const std::pair<int, bool> controls[] = {{1003, true},  {1103, true},  {1110, true},
                                             {1035, false}, {1000, false}, {1116, false}};
    for (auto [id, transparent] : controls) {
        SCOPED_TRACE(id);
        // A fresh DC for each control, so that a transparent mode set for one cannot be mistaken
        // for the next one's.
        CtlColorDC dc;
        BrushRef brush = dlg.ctlColorFor(dlg.item(id), dc);
        EXPECT_EQ(brush.kind, transparent ? BrushRef::Kind::Hollow : BrushRef::Kind::Default);
        EXPECT_EQ(dc.bkMode, transparent ? TRANSPARENT : OPAQUE);
        // Black on the window's own light colour, whatever the desktop's text colour is.
        EXPECT_EQ(dc.textColourSet, transparent);
        // Black equals 0, the same as an untouched colour, so this value alone proves nothing; the
        // textColourSet check tells the two apart.
        EXPECT_EQ(dc.textColour, transparent ? RGB(0, 0, 0) : 0u);
    }
}

} // namespace
