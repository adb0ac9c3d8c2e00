// SPDX-License-Identifier: Apache-2.0
// The feature dialogs opened from the main window, confirmed, and saved: the file holds what they
// stored; a switch turned Off clears its value at the save (the organisation name excepted).
#include "app/tarnwick_dlg.h"
#include "dialog_fixture.h"
#include "resources/dialog_templates.h"
#include "rules/digit_rules.h"
#include "tests/support/test_image.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class MainWindowRoundTrip : public DialogTest {
  protected:
    MainWindowRoundTrip()
        : dir_(std::filesystem::temp_directory_path() / ("tarnwick-dialogs-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~MainWindowRoundTrip() override { std::filesystem::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    // The image a saved file holds.
    static CameraSettings readSaved(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        CameraSettings s;
        EXPECT_EQ(bytes.size(), SETTINGS_IMAGE_SIZE);
        for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE && i < bytes.size(); ++i)
            s.bytes()[i] = static_cast<std::uint8_t>(256 - static_cast<std::uint8_t>(bytes[i]));
        return s;
    }

    void save(CDialogEx& main, const std::string& p) {
        ws_.answerFileDialog(p);
        main.userClick(1117);
    }

    // Clicks an "On" radio button; the script acts in the dialog it opens.
    void switchOn(CDialogEx& main, int onId, int templateId, ScriptedWindowSystem::Script script) {
        ws_.expectDialog(templateId, std::move(script));
        main.userClick(onId);
    }

    static FourDigits digits(const CameraSettings& s, DigitsField f) {
        FourDigits d{};
        for (std::size_t i = 0; i < 4; ++i)
            d[i] = s.get(f, i);
        return d;
    }

  private:
    std::filesystem::path dir_;
};

TEST_F(MainWindowRoundTrip, SwitchedOnValuesAreSavedAndSwitchedOffValuesCleared) {
    ws_.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& main) {
        switchOn(main, 1103, IDD_PASSWORD, [](CDialogEx& d) {
            d.userType(1064, u"4321");
            d.userEnter();
        });
        switchOn(main, 1105, IDD_SERIAL_NO, [](CDialogEx& d) {
            d.userType(1069, u"12");
            d.userEnter();
        });
        switchOn(main, 1107, IDD_TIME_LAPSE, [](CDialogEx& d) {
            d.userType(1073, u"1");
            d.userType(1074, u"2");
            d.userType(1075, u"3");
            d.userEnter();
        });
        switchOn(main, 1109, IDD_ORG_NAME, [](CDialogEx& d) {
            d.userType(1079, u" Tarn  ");
            d.userEnter();
        });
        ws_.expectDialog(IDD_TIMER, [](CDialogEx& d) {
            d.userType(1063, u"6");
            d.userType(1066, u"18");
            d.userClick(1132);
            d.userEnter();
        });
        main.userClick(1026);
        for (int on : {1103, 1105, 1107, 1109})
            EXPECT_EQ(main.IsDlgButtonChecked(on), BST_CHECKED) << on;
        save(main, path("on.cfg"));

        for (int off : {1104, 1106, 1108, 1110})
            main.userClick(off);
        // Off changes nothing until the save: On again shows what the dialog stored.
        switchOn(main, 1103, IDD_PASSWORD, [](CDialogEx& d) {
            EXPECT_EQ(toUtf8(d.GetDlgItemText(1064)), "4321");
            d.userCancel();
        });
        EXPECT_EQ(main.IsDlgButtonChecked(1104), BST_CHECKED);
        save(main, path("off.cfg"));

        // The cleared time-lapse cannot be confirmed unchanged.
        switchOn(main, 1107, IDD_TIME_LAPSE, [](CDialogEx& d) { d.userEnter(); });
        EXPECT_EQ(main.IsDlgButtonChecked(1108), BST_CHECKED);
    });
    CTarnwickDlg main(testImage());
    main.DoModal();
    EXPECT_EQ(ws_.pendingScripts(), 0);

    const CameraSettings on = readSaved(path("on.cfg"));
    EXPECT_EQ(on.get(fields::passwordOff), 0u);
    EXPECT_EQ(digits(on, fields::passwordDigits), (FourDigits{4, 3, 2, 1}));
    EXPECT_EQ(on.get(fields::serialNoOff), 0u);
    EXPECT_EQ(digits(on, fields::serialDigits), (FourDigits{0, 0, 1, 2}));
    EXPECT_EQ(on.get(fields::timeLapseOff), 0u);
    EXPECT_EQ(on.get(fields::timeLapse), 0x00010203u);
    EXPECT_EQ(on.get(fields::orgNameOff), 0u);
    EXPECT_EQ(toUtf8(on.readText(fields::orgName)), " Tarn");
    EXPECT_EQ(on.field(fields::orgName)[5], 0);
    EXPECT_EQ(on.get(fields::timerOff, 1), 0u);
    EXPECT_EQ(on.get(fields::timerStart, 1), 6u * 256);
    EXPECT_EQ(on.get(fields::timerStop, 1), 18u * 256);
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

    const std::vector<std::string> expected = {"Save Config File OK!", "Save Config File OK!",
                                               "Invalid time-lapse!"};
    EXPECT_EQ(messageTexts(), expected);
}

} // namespace
