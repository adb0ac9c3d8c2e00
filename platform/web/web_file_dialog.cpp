// SPDX-License-Identifier: Apache-2.0
// The file dialogs on the browser's pickers. The program reads and writes files by path: a picked
// file's bytes are put into the page's memory under its name, and a saved file is handed on from there
// to the save picker's file, or to the browser as a download where the browser has no save picker.
#include "language/translation.h"
#include "platform/web/web_window_system.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "system/text.h"

#include <emscripten/val.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// clang-format off
// Translated where the message box shows them.
constexpr std::u16string_view ACCOUNTS_FILE_TAKEN =
    N_(u"The sender accounts are read from this file when 4G Setup next opens. The page keeps them in its memory only: reloading the page forgets them.");
constexpr std::u16string_view ACCOUNTS_FILE_NOT_TAKEN = N_(u"The page could not keep the accounts file.");
// clang-format on

// The page's own folder for the files the user picked or is saving.
constexpr const char* FILES_FOLDER = "/files";

// A name the browser gave, as one name inside that folder.
std::string pathFor(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    if (name.empty() || name == "." || name == "..") name = "file";
    std::filesystem::create_directories(FILES_FOLDER);
    return std::string(FILES_FOLDER) + "/" + name;
}

bool writeAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

std::optional<std::vector<std::uint8_t>> readAll(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    return bytes;
}

// The first filter's label and its extension (".cfg"), as the picker takes them.
std::pair<std::string, std::string> firstFilter(const FileDialogRequest& request) {
    std::string label = "Config file";
    std::string extension = "." + toUtf8(request.defaultExtension);
    if (!request.filters.empty()) {
        label = toUtf8(request.filters.front().label);
        const std::string pattern = toUtf8(request.filters.front().pattern);
        if (pattern.size() > 2 && pattern.rfind("*.", 0) == 0 && pattern.find('*', 1) == std::string::npos)
            extension = pattern.substr(1);
    }
    return {label, extension};
}

} // namespace

std::optional<std::string> WebWindowSystem::fileDialog(const FileDialogRequest& request) {
    const auto [label, extension] = firstFilter(request);
    if (request.open) {
        const val picked = glue().call<val>("openFile", label, extension).await();
        if (picked.isNull() || picked.isUndefined()) return std::nullopt;
        const std::string path = pathFor(picked["name"].as<std::string>());
        if (!writeAll(path, emscripten::convertJSArrayToNumberVector<std::uint8_t>(picked["bytes"])))
            return std::nullopt;
        return path;
    }
    std::string name = toUtf8(request.initialName);
    if (!request.defaultExtension.empty()) name += "." + toUtf8(request.defaultExtension);
    const val target = glue().call<val>("saveTarget", name, label, extension).await();
    if (target.isNull() || target.isUndefined()) return std::nullopt;
    saveTarget_ = target;
    if (!target.isString()) name = target["name"].as<std::string>();
    return pathFor(name);
}

SavedFileHandOver WebWindowSystem::handOverSavedFile(const std::string& path) {
    SavedFileHandOver handOver;
    if (!saveTarget_) {
        handOver.outcome = SavedFileHandOver::Outcome::Failed;
        handOver.cause = "no file was chosen for it";
        return handOver;
    }
    const val target = *saveTarget_;
    saveTarget_.reset();
    const std::optional<std::vector<std::uint8_t>> bytes = readAll(path);
    std::remove(path.c_str()); // the page keeps no copy of what it saved
    if (!bytes) {
        handOver.outcome = SavedFileHandOver::Outcome::Failed;
        handOver.cause = "the page could not read back what it wrote";
        return handOver;
    }
    const val array =
        val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes->size(), bytes->data()));
    if (target.isString()) {
        glue().call<void>("download", std::filesystem::path(path).filename().string(), array);
        handOver.outcome = SavedFileHandOver::Outcome::Downloaded;
        return handOver;
    }
    const std::string why = glue().call<val>("write", target, array).await().as<std::string>();
    if (!why.empty()) {
        handOver.outcome = SavedFileHandOver::Outcome::Failed;
        handOver.cause = why;
    }
    return handOver;
}

void WebWindowSystem::openAccountsFile() {
    const val picked =
        glue().call<val>("openFile", std::string("Sender accounts"), std::string(".conf")).await();
    if (picked.isNull() || picked.isUndefined()) return;
    const std::filesystem::path path = accountsFile_;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const bool written =
        writeAll(path.string(), emscripten::convertJSArrayToNumberVector<std::uint8_t>(picked["bytes"]));
    MessageBox({written ? std::u16string(ACCOUNTS_FILE_TAKEN) : std::u16string(ACCOUNTS_FILE_NOT_TAKEN), u" ",
                MbButtons::Ok, written ? MbIcon::Information : MbIcon::Stop, activeDialog()});
}
