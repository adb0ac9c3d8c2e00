// SPDX-License-Identifier: Apache-2.0
// Runs the main settings window headless: a fresh image, a scripted window system, and a temporary
// folder of its own for the config files of one test.
#pragma once

#include "app/tarnwick_dlg.h"
#include "platform/file_dialog_places.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ranges::fill(testImage().bytes(), std::uint8_t{0});
        forgetFileDialogFolder(); // the file dialogs start afresh, not where another case left them
    }

    // Runs the main window modally; the script acts on it after its initialisation, and a window it
    // leaves open ends with Cancel. Returns the modal result.
    int run(const std::function<void(CTarnwickDlg&)>& script) {
        ws_.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& d) { script(static_cast<CTarnwickDlg&>(d)); });
        CTarnwickDlg dlg(testImage());
        return dlg.DoModal();
    }

    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    // The entry a list shows, or nothing when it has no selection.
    static std::u16string shown(CDialogEx& d, int listId) {
        const Control& c = d.item(listId);
        return c.curSel() < 0 ? std::u16string()
                              : std::u16string(c.items().at(static_cast<std::size_t>(c.curSel())));
    }
    static bool shownOn(CDialogEx& d, int onId, int offId) {
        bool on = d.IsDlgButtonChecked(onId) == BST_CHECKED;
        EXPECT_NE(on, d.IsDlgButtonChecked(offId) == BST_CHECKED) << "exactly one of a pair is checked";
        return on;
    }

    static std::vector<std::uint8_t> imageBytes() {
        auto b = testImage().bytes();
        return {b.begin(), b.end()};
    }
    static std::vector<std::uint8_t> negated(std::vector<std::uint8_t> bytes) {
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(256 - b);
        return bytes;
    }
    static void writeFile(const std::string& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> readFile(const std::string& p) { return fileBytes(p); }
    // A config file holding this image.
    void writeConfig(const std::string& p, const CameraSettings& image) {
        writeFile(p, negated({image.bytes().begin(), image.bytes().end()}));
    }
    // Loads a file through the window's own command, the way a user does.
    void userLoads(CTarnwickDlg& d, const std::string& p) {
        ws_.answerFileDialog(p);
        d.userClick(1116); // "Load Config File"
    }
    void userSaves(CTarnwickDlg& d, const std::string& p) {
        ws_.answerFileDialog(p);
        d.userClick(1117); // "Save Config File"
    }

    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};

  private:
    TempFolder dir_{"app"};
};
