// SPDX-License-Identifier: Apache-2.0
// Shared by the settings tests: the process's image reset around every test, and a fresh folder for
// the files a test makes.
#pragma once

#include "settings/camera_settings.h"
#include "system/file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>

using Bytes = std::vector<std::uint8_t>;

// Non-zero bytes that differ from every default (0, 1, 2, 3, 10, 60 and the space 0x20).
inline Bytes patternBytes(std::size_t n, unsigned seed = 0) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(0xA1 + (i * 7 + seed) % 90);
    return b;
}

inline Bytes negated(Bytes b) {
    for (auto& x : b)
        x = static_cast<std::uint8_t>(0u - x);
    return b;
}

inline Bytes imageBytes() {
    auto s = testImage().bytes();
    return Bytes(s.begin(), s.end());
}

inline void setImage(const Bytes& b) {
    std::copy_n(b.begin(), SETTINGS_IMAGE_SIZE, testImage().bytes().begin());
}

class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override { std::ranges::fill(testImage().bytes(), std::uint8_t{0}); }
    void TearDown() override {
        std::ranges::fill(testImage().bytes(), std::uint8_t{0});
        setFileOps(nullptr);
    }
};

class FileTest : public ImageTest {
  protected:
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void writeFile(const std::string& name, const Bytes& content) const {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        ASSERT_TRUE(out.good());
    }

    Bytes readFile(const std::string& name) const { return fileBytes(path(name)); }

    // Every name in the folder, hidden ones included.
    std::set<std::string> listing() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }

  private:
    TempFolder folder_{"settings"};

  protected:
    // The folder, with forward slashes on every system.
    const std::string dir_ = folder_.path().generic_string();
};
