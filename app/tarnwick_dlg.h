// SPDX-License-Identifier: Apache-2.0
// The main settings window: the camera's menu settings, the four On/Off switches, and the commands
// (load, save, defaults, the feature dialogs, 4G setup, About, Exit). Its own controls reach the
// settings image only at the start of a save; the image reaches them at start-up, after Default Config
// and after a load. The window edits the image it is given and hands it to the dialogs it runs.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/icon.h"
#include "rules/main_window_rules.h"
#include "settings/camera_settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The system-menu item that opens the About box.
inline constexpr unsigned ABOUT_COMMAND_ID = 16;
// The system-menu item that tells what the camera will do with the settings the window shows.
inline constexpr unsigned SUMMARY_COMMAND_ID = 32;

// The Open and Save dialogs' filter: pairs of a label, which is translated, and a pattern.
inline constexpr std::u16string_view CONFIG_FILTER = u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||";
inline constexpr std::u16string_view MAIN_WINDOW_TITLE = u"Fernhollow-Pellador V2.10";

class CTarnwickDlg : public CDialogEx {
  public:
    explicit CTarnwickDlg(CameraSettings& image, CDialogEx* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSysCommand(unsigned command, long parameter) override;
    void OnPaint(CDC& dc) override;
    BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) override;
    // The picture shown while the minimised window is dragged: the window icon.
    const Icon* OnQueryDragIcon() const { return icon_; }

    // Shows the image in the controls.
    void LoadControlsFromImage();
    // Copies the controls into the image; false when the exchange refused a number box (the image is
    // then unchanged).
    [[nodiscard]] bool StoreControlsToImage();
    // What the camera will do with the settings the window shows now, in a message box: the controls
    // stored into a copy of the image, so that the window's image stays as it is until a save.
    void OnCameraSummary();

    void OnDefaultConfig();
    void OnLoadConfigFile();
    void OnSaveConfigFile();
    void OnTimerSetting();
    void On4GSetup();
    void OnPasswordOn();
    void OnSerialNoOn();
    void OnTimeLapseOn();
    void OnOrgNameOn();

    // The full path (UTF-8) of the latest file dialog that ended with OK; empty until then.
    const std::string& lastPath() const { return lastPath_; }

  private:
    CComboBox& list(MainWindowList which);
    void showInterval(std::uint32_t code);
    // The controls' values as a save reads them; nothing when the exchange refused a number box.
    std::optional<MainWindowValues> readControls();
    // Asks for a config file in the open or save form; on OK keeps the path as the last path.
    bool askConfigPath(bool open);
    // After a switch's dialog: OK turns the switch On, any other result Off.
    void showSwitchResult(int onId, int result);

    CameraSettings& image_;
    const Icon* icon_;
    std::array<CComboBox, MAIN_WINDOW_LISTS.size()> lists_; // by MainWindowList
    std::string lastPath_;
    std::uint32_t videoLength_ = 0;
    std::uint32_t interval_ = 0;
};
