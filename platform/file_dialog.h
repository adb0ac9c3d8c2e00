// SPDX-License-Identifier: Apache-2.0
// The common Open/Save file dialog.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CDialogEx;

// Views of the filter text, which is a constant of the program.
struct FileFilter {
    std::u16string_view label;   // "Config file(*.cfg)"
    std::u16string_view pattern; // "*.cfg"
};

// "label|pattern|label|pattern||" into its pairs, views of the text.
std::vector<FileFilter> parseFileFilter(std::u16string_view filter);

// An entry of the dialog's side panel.
struct FileDialogPlace {
    std::string label;  // "CAMERA"
    std::string folder; // UTF-8 full path
};

struct FileDialogRequest {
    bool open = true; // false: the save form
    std::u16string defaultExtension;
    std::u16string initialName;
    std::vector<FileFilter> filters;
    int selectedFilter = 0;
    CDialogEx* owner = nullptr;
    std::string initialFolder;           // UTF-8; empty: where the window system starts
    std::vector<FileDialogPlace> places; // side-panel entries: the mounted removable volumes
};

// The folder separators of the system's paths: Windows takes both.
inline constexpr const char* FOLDER_SEPARATORS =
    std::filesystem::path::preferred_separator == '\\' ? "\\/" : "/";

// The save form appends ".ext" to a name typed without an extension.
std::string withDefaultExtension(const std::string& path, std::u16string_view ext);
// The open form takes the name with ".ext" appended when only that names an existing file.
std::string existingWithDefaultExtension(const std::string& path, std::u16string_view ext);

// Where a file written to the path that the save form chose ended up.
struct SavedFileHandOver {
    enum class Outcome {
        Saved,      // where the user chose
        Downloaded, // handed to the browser as a download: where it lands is the browser's to say
        Failed,
    } outcome = Outcome::Saved;
    std::string cause; // Failed: why, in the system's words
};

// Called once the program has written the file that the save form chose: the window system hands it on
// where that choice was not a path of the system's files (the browser's save picker, or a download
// where the browser has none). A path of the system's files is where the file already is.
SavedFileHandOver handOverSavedFile(const std::string& path);

class CFileDialog {
  public:
    // filter: a constant of the program; the request's filters are views of it.
    CFileDialog(bool open, std::u16string defaultExtension, std::u16string initialName,
                std::u16string_view filter, CDialogEx* owner);
    int DoModal();                                           // IDOK with a path, IDCANCEL otherwise
    const std::string& GetPathName() const { return path_; } // UTF-8 full path
    const FileDialogRequest& request() const { return request_; }

  private:
    FileDialogRequest request_;
    std::string path_;
};
