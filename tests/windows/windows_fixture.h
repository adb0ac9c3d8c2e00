// SPDX-License-Identifier: Apache-2.0
// A folder of the test's own whose name holds characters outside any ANSI code page ("Zoë", "相机"),
// with helpers that reach files through the W functions only.
#pragma once

#include "system/wide_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class WindowsFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override {
        // Attributes a test set would keep the files from being removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.path()))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // The UTF-8 name the program works with.
    std::string path(const std::string& name) const {
        return utf8FromWide((dir_ / wideFromUtf8(name)).wstring());
    }

    static Bytes readBytes(const std::string& utf8) {
        return fileBytes(std::filesystem::path(wideFromUtf8(utf8)));
    }
    static void writeBytes(const std::string& utf8, const Bytes& bytes) {
        std::ofstream out(std::filesystem::path(wideFromUtf8(utf8)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The names in the folder, to see that a save left no other file behind.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            out.push_back(utf8FromWide(entry.path().filename().wstring()));
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    TempFolder root_{"windows"};

  protected:
    const std::filesystem::path dir_ = root_.path() / std::filesystem::path(wideFromUtf8("Zoë")) /
                                       std::filesystem::path(wideFromUtf8("相机"));
};
