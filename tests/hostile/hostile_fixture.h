// SPDX-License-Identifier: Apache-2.0
// The main window run headless over a folder of its own, with file operations that fail at a chosen
// step, and another process that holds a file the way another program would.
#pragma once

#include "app/tarnwick_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"
#include "rules/main_window_rules.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "system/file.h"
#include "system/text.h"
#include "tests/support/faulty_file_ops.h"
#include "tests/support/other_process_holds.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;

// What the main window shows, compared as a whole.
struct MainWindowState {
    std::vector<int> selections;
    std::u16string videoLength;
    std::u16string interval;
    std::vector<int> checks;
    bool operator==(const MainWindowState&) const = default;

    static MainWindowState of(CTarnwickDlg& d) {
        MainWindowState s;
        for (const MainWindowListRow& l : MAIN_WINDOW_LISTS)
            s.selections.push_back(d.item(l.id).curSel());
        s.videoLength = d.GetDlgItemText(main_ids::VIDEO_LENGTH);
        s.interval = d.GetDlgItemText(main_ids::INTERVAL);
        for (const SwitchPair& p : SWITCH_PAIRS) {
            s.checks.push_back(d.IsDlgButtonChecked(p.onId));
            s.checks.push_back(d.IsDlgButtonChecked(p.offId));
        }
        return s;
    }
};

class HostileTest : public ::testing::Test {
  protected:
    void SetUp() override { std::ranges::fill(testImage().bytes(), std::uint8_t{0}); }
    void TearDown() override { setFileOps(nullptr); }

    // Runs the main window; the script acts on it after its initialisation, then it is closed.
    void withMainWindow(const std::function<void(CTarnwickDlg&)>& script) {
        ws_.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& d) { script(static_cast<CTarnwickDlg&>(d)); });
        CTarnwickDlg dlg(testImage());
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ws_.pendingScripts(), 0);
    }
    void userLoads(CTarnwickDlg& d, const std::string& p) {
        ws_.answerFileDialog(p);
        d.userClick(main_ids::LOAD_CONFIG);
    }
    void userSaves(CTarnwickDlg& d, const std::string& p) {
        ws_.answerFileDialog(p);
        d.userClick(main_ids::SAVE_CONFIG);
    }

    // The messages shown since `from`, as the user saw them.
    std::vector<ScriptedWindowSystem::Message> messagesSince(std::size_t from) const {
        return {ws_.messages.begin() + static_cast<std::ptrdiff_t>(from), ws_.messages.end()};
    }
    static bool isOwnInformation(const ScriptedWindowSystem::Message& m, std::u16string_view text) {
        return m.text == text && m.caption == u" " && m.icon == MbIcon::Information && m.ownerTemplate == 0;
    }
    // The platform's file-error report: stop icon, over the main window, naming the file and the cause.
    static void expectFileErrorReport(const ScriptedWindowSystem::Message& m, const std::string& path,
                                      const std::string& cause) {
        EXPECT_EQ(m.icon, MbIcon::Stop);
        EXPECT_EQ(m.ownerTemplate, IDD_TARNWICK_DIALOG);
        EXPECT_NE(m.text.find(fromUtf8(path)), std::u16string::npos) << toUtf8(m.text);
        EXPECT_NE(m.text.find(fromUtf8(cause)), std::u16string::npos) << toUtf8(m.text);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::set<std::string> listing() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }
    static void writeFile(const std::string& p, const Bytes& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes readFile(const std::string& p) { return fileBytes(p); }
    static Bytes imageBytes() {
        auto b = testImage().bytes();
        return Bytes(b.begin(), b.end());
    }
    static Bytes negated(Bytes b) {
        for (auto& x : b)
            x = static_cast<std::uint8_t>(0u - x);
        return b;
    }
    // Bytes unlike any default, so that a file loaded from them shows.
    static Bytes pattern(std::size_t n, unsigned seed) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i)
            b[i] = static_cast<std::uint8_t>(0x91 + (i * 13 + seed) % 97);
        return b;
    }

    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};

  private:
    TempFolder folder_{"hostile"};

  protected:
    const std::string dir_ = folder_.path().string();
};
