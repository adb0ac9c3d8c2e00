// SPDX-License-Identifier: Apache-2.0
// Runs the built tarnwick-cfg as a user does, on files in a folder of the test's own, and reads the
// files it leaves as settings images.
#pragma once

#include "settings/camera_settings.h"
#include "settings/config_file.h"

#include "cfg/output_text.h"

#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class CfgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tool reads the user's own mail-provider file first: each test gets an empty config folder,
        // so that the account of whoever runs the tests never enters them.
        ::setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
        ::setenv("TARNWICK_TEST_APPDATA", path("config").c_str(), 1);
        ::setenv("TARNWICK_TEST_PROGRAMDATA", path("programdata").c_str(), 1);
    }
    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    // The tool under test: TARNWICK_CFG when set, else the one built beside these tests.
    // TARNWICK_CFG_SYSTEM=windows says it is tarnwick-cfg.exe (run under Wine, paths under drive Z:).
    static const char* tool() {
        const char* named = std::getenv("TARNWICK_CFG");
        return named != nullptr && *named != '\0' ? named : TARNWICK_CFG_PATH;
    }
    static bool windowsTool() {
        const char* system = std::getenv("TARNWICK_CFG_SYSTEM");
        return system != nullptr && std::string(system) == "windows";
    }
    // The user's own accounts file and its folder: $XDG_CONFIG_HOME/tarnwick on Linux,
    // %APPDATA%\Tarnwick on Windows (both the test's "config" folder).
    std::string userFolder() const { return path(windowsTool() ? "config/Tarnwick" : "config/tarnwick"); }
    std::string userFile() const { return userFolder() + "/mail-providers.conf"; }
    // The accounts file as the tool names it: on Windows the full path it made of %APPDATA%.
    std::string shownUserFile() const {
        if (!windowsTool()) return userFile();
        std::string windows = "Z:" + userFile();
        std::replace(windows.begin(), windows.end(), '/', '\\');
        return shownName(windows);
    }

    static std::string quote(const std::string& arg) {
        std::string q = "'";
        for (char c : arg)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }

    // tarnwick-cfg with these arguments; stdin from a file when given.
    RunResult run(const std::vector<std::string>& args, const std::string& stdinFile = "/dev/null") const {
        std::string cmd = quote(tool());
        for (const std::string& a : args)
            cmd += " " + quote(a);
        cmd += " <" + quote(stdinFile) + " >" + quote(path(".out")) + " 2>" + quote(path(".err"));
        const int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readText(path(".out"));
        r.err = readText(path(".err"));
        return r;
    }

    // A shell script run in the test's folder, with $TOOL naming tarnwick-cfg (for what a shell does to
    // a command: a limit, a umask, commands at once, a closed or full output).
    RunResult shell(const std::string& script) const {
        ::setenv("TOOL", tool(), 1);
        const std::string cmd = "cd " + quote(dir_.path().string()) + " && ( " + script + " ) >" +
                                quote(path(".out")) + " 2>" + quote(path(".err"));
        const int raw = std::system(("sh -c " + quote(cmd)).c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readText(path(".out"));
        r.err = readText(path(".err"));
        return r;
    }
    // The names in the test's folder but the fixture's own files.
    std::vector<std::string> listing(const std::string& folder = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path() / folder)) {
            const std::string name = e.path().filename().string();
            if (name != ".out" && name != ".err") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string readText(const std::string& p) { return fileText(p); }
    static Bytes readBytes(const std::string& p) { return fileBytes(p); }
    static void writeBytes(const std::string& p, const Bytes& b) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static void writeText(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    // The image a config file holds.
    static CameraSettings image(const std::string& p) {
        CameraSettings s;
        EXPECT_EQ(loadConfigFile(p, s).outcome, LoadOutcome::Loaded) << p;
        return s;
    }
    static void writeImage(const std::string& p, const CameraSettings& s) {
        ASSERT_EQ(saveConfigFile(p, s).outcome, SaveOutcome::Saved);
    }
    // A default file made by the tool.
    std::string freshFile(const std::string& name) const {
        const std::string p = path(name);
        EXPECT_EQ(run({"new", p}).status, 0);
        return p;
    }
    static Bytes randomBytes(std::size_t n, unsigned seed) {
        std::mt19937 gen(seed);
        Bytes b(n);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(gen());
        return b;
    }

  private:
    TempFolder dir_{"cfg"};
};
