// SPDX-License-Identifier: Apache-2.0
// A folder of the test's own whose name holds characters outside any ANSI code page ("Zoë", "相机"),
// with helpers that reach files through the W functions only.
#pragma once

#include "system/wide_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class WindowsFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = std::filesystem::temp_directory_path() /
               std::filesystem::path(
                   wideFromUtf8("tarnwick-" + std::to_string(GetCurrentProcessId()) + "-" + name)) /
               std::filesystem::path(wideFromUtf8("Zoë")) / std::filesystem::path(wideFromUtf8("相机"));
        std::filesystem::remove_all(dir_.parent_path().parent_path());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Attributes a test set would keep the files from being removed.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(dir_.parent_path().parent_path()))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(dir_.parent_path().parent_path());
    }

    // The UTF-8 name the program works with.
    std::string path(const std::string& name) const {
        return utf8FromWide((dir_ / wideFromUtf8(name)).wstring());
    }

    static Bytes readBytes(const std::string& utf8) {
        std::ifstream in(std::filesystem::path(wideFromUtf8(utf8)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

    std::filesystem::path dir_;
};
