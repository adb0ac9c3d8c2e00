// SPDX-License-Identifier: Apache-2.0
// A folder of a test's own in the system's temporary folder, made when the object is and removed, with
// all it holds, when it goes. Its name holds the process id, a count of the folders the process made and
// the running case's name: cases run side by side in processes of their own, or several folders in one
// case, never share one; and a folder left by an earlier run of the same name is removed first.
// Standard library only (and the process id), so that the Windows tests build it too.
//
//   TempFolder dir_{"app"};     tarnwick-app-<pid>.<n>-<suite>.<case>
//   dir_.path()                 the folder
//   dir_.file("menu.cfg")       a name in it, as a string
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

class TempFolder {
  public:
    explicit TempFolder(std::string_view what = "test") {
        static std::atomic<unsigned> made{0};
#ifdef _WIN32
        const int process = _getpid();
#else
        const int process = static_cast<int>(getpid());
#endif
        std::string name = "tarnwick-";
        name.append(what)
            .append("-")
            .append(std::to_string(process))
            .append(".")
            .append(std::to_string(++made));
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            // The case's name is there for whoever looks into the folder; the number makes it unique,
            // so a long name may be cut to keep the path short (Windows' paths end at 260 characters).
            std::string running = info->test_suite_name();
            running.append(".").append(info->name());
            for (char& c : running)
                if (c == '/') c = '_';
            name.append("-").append(running, 0, 80);
        }
        path_ = std::filesystem::temp_directory_path() / name;
        remove();
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        remove();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }
    std::string file(std::string_view name) const {
        return (path_ / name).string();
    }

  private:
    // A file a test made read-only, or a folder it closed, is opened up again so that it can go.
    void remove() const {
        std::error_code ec;
        if (std::filesystem::remove_all(path_, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        for (auto it = std::filesystem::recursive_directory_iterator(
                 path_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }

    std::filesystem::path path_;
};
