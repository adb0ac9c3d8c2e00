// SPDX-License-Identifier: Apache-2.0
#include "app/tarnwick_dlg.h"

#include "app/about_dlg.h"
#include "appearance/appearance.h"
#include "cellular/mms_setup_dlg.h"
#include "dialogs/digit_dialog.h"
#include "dialogs/org_name_dlg.h"
#include "dialogs/time_lapse_dlg.h"
#include "dialogs/timer_setting_dlg.h"
#include "language/translation.h"
#include "platform/ddx.h"
#include "platform/file_dialog.h"
#include "platform/file_report.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "resources/icon.h"
#include "resources/string_table.h"
#include "rules/camera_summary.h"
#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "rules/meanings.h"
#include "settings/config_file.h"
#include "settings/defaults.h"

#include <filesystem>

namespace {

constexpr std::u16string_view CONFIG_EXTENSION = u"cfg";
constexpr std::u16string_view CONFIG_INITIAL_NAME = u"menu";
// clang-format off
// A save that the browser took as a download: the page cannot know where the file landed.
constexpr std::u16string_view SAVE_DOWNLOADED_MESSAGE =
    N_(u"The browser has received menu.cfg as a download. Copy it from the browser's downloads to the top folder of the camera's memory card.");
// clang-format on

} // namespace

// Keeps a reference to the image, so the caller's image must outlive the window.
CTarnwickDlg::CTarnwickDlg(CameraSettings& image, CDialogEx* parent)
    : CDialogEx(dialogTemplate(IDD_TARNWICK_DIALOG), parent), image_(image), icon_(&appIcon()) {
    using namespace main_ids;
    onCommand(DEFAULT_CONFIG, Notify::Clicked, &CTarnwickDlg::OnDefaultConfig);
    onCommand(SETUP_4G, Notify::Clicked, &CTarnwickDlg::On4GSetup);
    onCommand(TIMER, Notify::Clicked, &CTarnwickDlg::OnTimerSetting);
    // Only the "On" buttons open a dialog. The "Off" buttons have no command here: a save finds
    // the switch off because its "On" button is no longer checked.
    onCommand(PASSWORD_ON, Notify::Clicked, &CTarnwickDlg::OnPasswordOn);
    onCommand(SERIAL_NO_ON, Notify::Clicked, &CTarnwickDlg::OnSerialNoOn);
    onCommand(TIME_LAPSE_ON, Notify::Clicked, &CTarnwickDlg::OnTimeLapseOn);
    onCommand(ORG_NAME_ON, Notify::Clicked, &CTarnwickDlg::OnOrgNameOn);
    onCommand(LOAD_CONFIG, Notify::Clicked, &CTarnwickDlg::OnLoadConfigFile);
    onCommand(SAVE_CONFIG, Notify::Clicked, &CTarnwickDlg::OnSaveConfigFile);
    // Exit (id 2), Escape and the close box are the platform's OnCancel; Enter is its OnOK.
}

CComboBox& CTarnwickDlg::list(MainWindowList which) {
    return lists_[listIndex(which)];
}

// Serves both directions of UpdateData, with pDX carrying which one is under way. The lists are
// bound by position, so lists_[i] belongs to row i of the table, as listIndex relies on.
void CTarnwickDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i)
        DDX_Control(pDX, MAIN_WINDOW_LISTS[i].id, lists_[i]);
    DDX_Text(pDX, main_ids::VIDEO_LENGTH, videoLength_);
    DDX_Text(pDX, main_ids::INTERVAL, interval_);
}

bool CTarnwickDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    std::u16string about = loadString(IDS_ABOUTBOX);
    if (!about.empty()) {
        CMenu* menu = GetSystemMenu();
        menu->AppendSeparator();
        menu->AppendItem(ABOUT_COMMAND_ID, std::move(about));
    }
    GetSystemMenu()->AppendItem(SUMMARY_COMMAND_ID, std::u16string(meaning_texts::SUMMARY_MENU_ITEM));

    SetIcon(icon_, true);
    SetIcon(icon_, false);
    SetWindowText(std::u16string(MAIN_WINDOW_TITLE));

    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i)
        lists_[i].AddStaticStrings(MAIN_WINDOW_LISTS[i].entries);

    applyDefaults(image_);
    LoadControlsFromImage();
    return true; // the focus goes to the first tab stop, "Load Config File"
}

void CTarnwickDlg::showInterval(std::uint32_t code) {
    IntervalShown shown = decodeInterval(code);
    interval_ = shown.number;
    list(MainWindowList::IntervalUnit).SetCurSel(shown.unit);
}

void CTarnwickDlg::LoadControlsFromImage() {
    const MainWindowValues v = mainWindowValuesOf(image_);
    // A stored value beyond the list's entries arrives as -1, leaving the list without a
    // selection; a save from that state stores 0xFFFFFFFF.
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i)
        lists_[i].SetCurSel(v.lists[i]);
    videoLength_ = v.videoLength;
    interval_ = v.interval;
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i) {
        const SwitchPair& pair = SWITCH_PAIRS[i];
        // Both buttons of a pair are set explicitly, so that neither keeps its state from the
        // image shown before.
        CheckDlgButton(pair.onId, v.switchesOn[i] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(pair.offId, v.switchesOn[i] ? BST_UNCHECKED : BST_CHECKED);
    }
    UpdateData(false);
}

std::optional<MainWindowValues> CTarnwickDlg::readControls() {
    if (!UpdateData(true)) return std::nullopt;
    MainWindowValues v;
    for (std::size_t i = 0; i < MAIN_WINDOW_LISTS.size(); ++i)
        v.lists[i] = lists_[i].GetCurSel();
    v.videoLength = videoLength_;
    v.interval = interval_;
    // Only the "On" buttons count: a pair with neither checked is Off.
    for (std::size_t i = 0; i < SWITCH_PAIRS.size(); ++i)
        v.switchesOn[i] = IsDlgButtonChecked(SWITCH_PAIRS[i].onId) == BST_CHECKED;
    return v;
}

bool CTarnwickDlg::StoreControlsToImage() {
    const std::optional<MainWindowValues> v = readControls();
    if (!v) return false;
    storeMainWindowValues(image_, *v);

    // Show the interval as it was stored (seconds past a minute are cut, minutes capped).
    showInterval(image_.get(fields::intervalCode));
    UpdateData(false);
    return true;
}

void CTarnwickDlg::OnDefaultConfig() {
    // The controls are not stored first: unsaved changes give way to the defaults.
    int answer = MessageBox({N_(u"Restore default config,are you sure?"), N_(u"Default"), MbButtons::YesNo,
                             MbIcon::Question, nullptr});
    if (answer != IDYES) return;
    applyDefaults(image_);
    LoadControlsFromImage();
}

// Cancelling leaves lastPath_ at the previous choice; callers read the new path from it only after
// true.
bool CTarnwickDlg::askConfigPath(bool open) {
    CFileDialog dlg(open, std::u16string(CONFIG_EXTENSION), std::u16string(CONFIG_INITIAL_NAME),
                    CONFIG_FILTER, this);
    if (dlg.DoModal() != IDOK) return false;
    lastPath_ = dlg.GetPathName();
    return true;
}

// The controls are not stored first, so a successful load replaces unsaved edits. On the other
// outcomes the controls stay as they are and only a message appears.
void CTarnwickDlg::OnLoadConfigFile() {
    if (!askConfigPath(true)) return;
    LoadResult result = loadConfigFile(lastPath_, image_);
    switch (result.outcome) {
    case LoadOutcome::Loaded:
        LoadControlsFromImage();
        break;
    case LoadOutcome::NotOpened:
        showMessage(u"No Config File!", MbIcon::Information);
        break;
    case LoadOutcome::TooShort:
        showMessage(u"File Size Error!", MbIcon::Information);
        break;
    case LoadOutcome::FileError:
        reportFileError(result.error);
        break;
    }
}

void CTarnwickDlg::OnSaveConfigFile() {
    // The controls go into the image before any file is asked for, so a cancelled dialog keeps them.
    if (!StoreControlsToImage()) return;
    if (!askConfigPath(false)) return;
    SaveResult result = saveConfigFile(lastPath_, image_);
    if (result.outcome != SaveOutcome::Saved) {
        reportFileError(result.error);
        return;
    }
    // In the browser the file is written in the page's memory first, then handed to the browser's save
    // picker or to a download; only a file known to be where the user chose is "OK".
    const SavedFileHandOver handOver = handOverSavedFile(lastPath_);
    switch (handOver.outcome) {
    case SavedFileHandOver::Outcome::Saved:
        showMessage(u"Save Config File OK!", MbIcon::Information);
        break;
    case SavedFileHandOver::Outcome::Downloaded:
        showMessage(std::u16string(SAVE_DOWNLOADED_MESSAGE), MbIcon::Information);
        break;
    case SavedFileHandOver::Outcome::Failed:
        // The path was the page's own: the user knows the file by its name.
        reportFileError({std::filesystem::path(lastPath_).filename().string(), handOver.cause});
        break;
    }
}

void CTarnwickDlg::OnTimerSetting() {
    CTimerSettingDlg dlg(image_, this);
    dlg.DoModal();
}

void CTarnwickDlg::On4GSetup() {
    // None of the fields it edits is shown here, so the window needs no refresh.
    CMmsSetupDlg dlg(image_, this);
    dlg.DoModal();
}

// Changes the buttons only, not the switch field. Cancelling the dialog of a switch that was
// already On therefore turns it Off, and the next save clears its value.
void CTarnwickDlg::showSwitchResult(int onId, int result) {
    for (const SwitchPair& pair : SWITCH_PAIRS)
        if (pair.onId == onId) {
            bool on = result == IDOK;
            CheckDlgButton(pair.onId, on ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(pair.offId, on ? BST_UNCHECKED : BST_CHECKED);
        }
}

void CTarnwickDlg::OnPasswordOn() {
    CPasswordDlg dlg(image_, this);
    showSwitchResult(main_ids::PASSWORD_ON, dlg.DoModal());
}

void CTarnwickDlg::OnSerialNoOn() {
    CSerialNoDlg dlg(image_, this);
    showSwitchResult(main_ids::SERIAL_NO_ON, dlg.DoModal());
}

// After a cancel the next save writes 0 to the time-lapse period, through storeSwitch.
void CTarnwickDlg::OnTimeLapseOn() {
    CTimeLapseDlg dlg(image_, this);
    showSwitchResult(main_ids::TIME_LAPSE_ON, dlg.DoModal());
}

// Unlike the other three, a cancel here costs no stored value: storeSwitch leaves the organisation
// name alone when the switch is off.
void CTarnwickDlg::OnOrgNameOn() {
    COrgNameDlg dlg(image_, this);
    showSwitchResult(main_ids::ORG_NAME_ON, dlg.DoModal());
}

void CTarnwickDlg::OnSysCommand(unsigned command, long parameter) {
    if ((command & 0xFFF0) == ABOUT_COMMAND_ID) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    if ((command & 0xFFF0) == SUMMARY_COMMAND_ID) {
        OnCameraSummary();
        return;
    }
    CDialogEx::OnSysCommand(command, parameter);
}

void CTarnwickDlg::OnCameraSummary() {
    const std::optional<MainWindowValues> v = readControls();
    if (!v) return;
    CameraSettings shown = image_;
    storeMainWindowValues(shown, *v);
    const CameraSummary summary = summariseCamera(shown);
    MessageBox({summaryText(summary), std::u16string(meaning_texts::SUMMARY_CAPTION), MbButtons::Ok,
                summary.warnings.empty() ? MbIcon::Information : MbIcon::Warning, this});
}

void CTarnwickDlg::OnPaint(CDC& dc) {
    if (IsIconic()) {
        // The window system erases a minimised window's background itself; only the icon is drawn.
        IconPosition at = minimisedIconPosition(GetClientRect(), SM_CXICON, SM_CYICON);
        dc.DrawIcon(at.x, at.y, *icon_);
        return;
    }
    // The fill covers the whole client area, so it comes before the base class's painting, which
    // it would otherwise hide.
    paintSolid(*this, dc, MAIN_WINDOW_COLOUR);
    CDialogEx::OnPaint(dc);
}

BrushRef CTarnwickDlg::OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) {
    // The base class is asked for every control, but its brush is used only for categories other
    // than static.
    return sharedCtlColor(dc, category, CDialogEx::OnCtlColor(dc, c, category));
}
