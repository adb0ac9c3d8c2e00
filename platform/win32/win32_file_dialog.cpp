// SPDX-License-Identifier: Apache-2.0
#include "platform/win32/win32_window_system.h"

#include "system/text.h"

#include <algorithm>
#include <string>

namespace {

std::u16string windowsPath(const std::string& utf8) {
    std::u16string path = fromUtf8(utf8);
    std::replace(path.begin(), path.end(), u'/', u'\\');
    return path;
}

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common dialogs' library is loaded at the first file dialog, not with the program: it brings the
// printing libraries with it, which every start would pay for.
FileDialogFunction fileDialogFunction(bool open) {
    static HMODULE library = LoadLibraryW(L"comdlg32.dll");
    if (!library) return nullptr;
    return reinterpret_cast<FileDialogFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, open ? "GetOpenFileNameW" : "GetSaveFileNameW")));
}

} // namespace

std::optional<std::string> Win32WindowSystem::fileDialog(const FileDialogRequest& request) {
    // "label\0pattern\0" for each choice, and one more \0 at the end.
    std::u16string filter;
    for (const FileFilter& f : request.filters) {
        filter.append(f.label).push_back(u'\0');
        filter.append(f.pattern).push_back(u'\0');
    }
    filter.push_back(u'\0');
    // Room for the longest path the system takes.
    std::u16string file(32768, u'\0');
    std::copy_n(request.initialName.begin(), std::min(request.initialName.size(), file.size() - 1),
                file.begin());
    const std::u16string folder = windowsPath(request.initialFolder);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = windowOf(request.owner);
    ofn.lpstrFilter = request.filters.empty() ? nullptr : reinterpret_cast<const wchar_t*>(filter.c_str());
    ofn.nFilterIndex = static_cast<DWORD>(request.selectedFilter + 1);
    ofn.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : reinterpret_cast<const wchar_t*>(folder.c_str());
    ofn.lpstrDefExt = request.defaultExtension.empty()
                          ? nullptr
                          : reinterpret_cast<const wchar_t*>(request.defaultExtension.c_str());
    // No options of the program's own: no question before replacing a file, no check that an opened
    // name exists (the load reports it). The working folder stays where it was.
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const FileDialogFunction show = fileDialogFunction(request.open);
    if (!show || !show(&ofn)) return std::nullopt;
    file.resize(std::char_traits<char16_t>::length(file.c_str()));
    if (file.empty()) return std::nullopt;
    return toUtf8(file);
}
