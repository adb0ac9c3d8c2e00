// SPDX-License-Identifier: Apache-2.0
// The feature dialogs opened from the main window, confirmed, and saved: the file holds what they
// stored; a switch turned Off clears its value at the save (the organisation name excepted).
#include "app/tarnwick_dlg.h"
#include "dialog_fixture.h"
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "resources/dialog_templates.h"
#include "rules/digit_rules.h"
#include "rules/main_window_rules.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <string>
#include <vector>

namespace {

// Drives the main window and the dialogs it opens in one scripted session, then checks the files
// it saved. Dialog scripts change the shared settings image, save() writes it to a file in a
// temporary folder, and readSaved() decodes that file into a separate CameraSettings. The checks
// on the files run after the main window has closed, so they see what was written and not what is
// in memory. Scripts and file answers must be queued before the click that uses them.
class MainWindowRoundTrip : public DialogTest {
  protected:
    std::string path(const char* name) const { return dir_.file(name); }

    // The image a saved file holds.
    static CameraSettings readSaved(const std::string& p) {
        const std::vector<std::uint8_t> bytes = fileBytes(p);
        CameraSettings s;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The loop therefore checks both sizes, so a short file is reported
        // without reading past its end.
        EXPECT_EQ(bytes.size(), SETTINGS_IMAGE_SIZE);
        for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE && i < bytes.size(); ++i)
            s.bytes()[i] = static_cast<std::uint8_t>(256 - bytes[i]);
        return s;
    }

    void save(CDialogEx& main, const std::string& p) {
        // The click asks for the file name while it runs, so the answer has to be waiting.
        ws_.answerFileDialog(p);
        main.userClick(main_ids::SAVE_CONFIG);
    }

    // Clicks an "On" radio button; the script acts in the dialog it opens.
    void switchOn(CDialogEx& main, int onId, int templateId, ScriptedWindowSystem::Script script) {
        ws_.expectDialog(templateId, std::move(script));
        main.userClick(onId);
    }

    // Works on the decoded copy, unlike the digit fixtures that read the live image.
    static FourDigits digits(const CameraSettings& s, DigitsField f) {
        FourDigits d{};
        for (std::size_t i = 0; i < 4; ++i)
            d[i] = s.get(f, i);
        return d;
    }

  private:
    // Lives as long as the fixture, so files saved while the main window is open can still be read
    // after it closes.
    TempFolder dir_{"dialogs"};
};

TEST_F(MainWindowRoundTrip, SwitchedOnValuesAreSavedAndSwitchedOffValuesCleared) {
    // Nothing in this script runs until DoModal() below. The main passed in is the open dialog,
    // not the variable of that name declared later.
    ws_.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& main) {
        switchOn(main, main_ids::PASSWORD_ON, IDD_PASSWORD, [](CDialogEx& d) {
            d.userType(password_ids::DIGITS, u"4321");
            d.userEnter();
        });
        switchOn(main, main_ids::SERIAL_NO_ON, IDD_SERIAL_NO, [](CDialogEx& d) {
            d.userType(serial_no_ids::DIGITS, u"12");
            d.userEnter();
        });
        switchOn(main, main_ids::TIME_LAPSE_ON, IDD_TIME_LAPSE, [](CDialogEx& d) {
            d.userType(time_lapse_ids::HOURS, u"1");
            d.userType(time_lapse_ids::MINUTES, u"2");
            d.userType(time_lapse_ids::SECONDS, u"3");
            d.userEnter();
        });
        switchOn(main, main_ids::ORG_NAME_ON, IDD_ORG_NAME, [](CDialogEx& d) {
            d.userType(org_name_ids::NAME, u" Tarn  ");
            d.userEnter();
        });
        // Queued directly, since the timers open from a click that leaves no On button to check.
        ws_.expectDialog(IDD_TIMER, [](CDialogEx& d) {
            d.userType(timer_ids::TIMERS[1].startHours, u"6");
            d.userType(timer_ids::TIMERS[1].stopHours, u"18");
            d.userClick(timer_ids::TIMERS[1].onBox);
            d.userEnter();
        });
        main.userClick(main_ids::TIMER);
        // A confirmed dialog leaves its switch at On.
        for (int on :
             {main_ids::PASSWORD_ON, main_ids::SERIAL_NO_ON, main_ids::TIME_LAPSE_ON, main_ids::ORG_NAME_ON})
            EXPECT_EQ(main.IsDlgButtonChecked(on), BST_CHECKED) << on;
        save(main, path("on.cfg"));

        for (int off : {main_ids::PASSWORD_OFF, main_ids::SERIAL_NO_OFF, main_ids::TIME_LAPSE_OFF,
                        main_ids::ORG_NAME_OFF})
            main.userClick(off);
        // Off changes nothing until the save: On again shows what the dialog stored.
        switchOn(main, main_ids::PASSWORD_ON, IDD_PASSWORD, [](CDialogEx& d) {
            EXPECT_EQ(toUtf8(d.GetDlgItemText(password_ids::DIGITS)), "4321");
            d.userCancel();
        });
        // The click had moved the switch to On; cancelling the dialog puts it back to Off, so the
        // next save still clears the password.
        EXPECT_EQ(main.IsDlgButtonChecked(main_ids::PASSWORD_OFF), BST_CHECKED);
        save(main, path("off.cfg"));

        // The cleared time-lapse cannot be confirmed unchanged.
        switchOn(main, main_ids::TIME_LAPSE_ON, IDD_TIME_LAPSE, [](CDialogEx& d) { d.userEnter(); });
        EXPECT_EQ(main.IsDlgButtonChecked(main_ids::TIME_LAPSE_OFF), BST_CHECKED);
    });
    CTarnwickDlg main(testImage());
    main.DoModal();
    // A click that opened no dialog would leave its script unused and the checks inside it
    // silently skipped.
    EXPECT_EQ(ws_.pendingScripts(), 0);

    const CameraSettings on = readSaved(path("on.cfg"));
    // The switch fields are inverted: 0 means switched on, 1 switched off.
    EXPECT_EQ(on.get(fields::passwordOff), 0u);
    EXPECT_EQ(digits(on, fields::passwordDigits), (FourDigits{4, 3, 2, 1}));
    EXPECT_EQ(on.get(fields::serialNoOff), 0u);
    EXPECT_EQ(digits(on, fields::serialDigits), (FourDigits{0, 0, 1, 2}));
    EXPECT_EQ(on.get(fields::timeLapseOff), 0u);
    // Hours, minutes and seconds take one byte each, from the high end: 1, 2, 3 gives 0x010203.
    EXPECT_EQ(on.get(fields::timeLapse), 0x00010203u);
    EXPECT_EQ(on.get(fields::orgNameOff), 0u);
    EXPECT_EQ(toUtf8(on.readText(fields::orgName)), " Tarn");
    // The name takes bytes 0 to 4. The default field is filled with blanks, so a zero here shows
    // that the dialog also wrote the rest.
    EXPECT_EQ(on.field(fields::orgName)[5], 0);
    EXPECT_EQ(on.get(fields::timerOff, 1), 0u);
    // The hour sits in the high byte and the minutes, left at zero, in the low one: 6 * 256 is
    // 06:00.
    EXPECT_EQ(on.get(fields::timerStart, 1), 6u * 256);
    EXPECT_EQ(on.get(fields::timerStop, 1), 18u * 256);
    // Timer 0 was not touched and stays off, so the clicks reached timer 1 alone.
    EXPECT_EQ(on.get(fields::timerOff, 0), 1u);

    const CameraSettings off = readSaved(path("off.cfg"));
    EXPECT_EQ(off.get(fields::passwordOff), 1u);
    EXPECT_EQ(digits(off, fields::passwordDigits), (FourDigits{0, 0, 0, 0}));
    EXPECT_EQ(off.get(fields::serialNoOff), 1u);
    EXPECT_EQ(digits(off, fields::serialDigits), (FourDigits{0, 0, 0, 0}));
    EXPECT_EQ(off.get(fields::timeLapseOff), 1u);
    EXPECT_EQ(off.get(fields::timeLapse), 0u);
    EXPECT_EQ(off.get(fields::orgNameOff), 1u);
    EXPECT_EQ(toUtf8(off.readText(fields::orgName)), " Tarn"); // never cleared
    EXPECT_EQ(off.get(fields::timerStart, 1), 6u * 256);       // the timers have no switch

    // The whole session's messages in order: one for each save, then the refused time-lapse. The
    // cancelled password and the confirmed dialogs add none.
    const std::vector<std::string> expected = {"Save Config File OK!", "Save Config File OK!",
                                               "Invalid time-lapse!"};
    EXPECT_EQ(messageTexts(), expected);
}

} // namespace
