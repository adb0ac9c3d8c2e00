// SPDX-License-Identifier: Apache-2.0
#include "system/removable_volumes.h"
#include "system/file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Turns the text of a mount table into entries, looks into a mounted folder for the camera's
// config file, and holds the sources the file dialogs read. The table is cut into lines, and each
// line into views of its blank-separated fields, so the text must outlive them; a line is tried
// first in the mountinfo form, then in the shorter mounts form. Strings are copied only when an
// entry is filled. The folder checks take a path and know nothing of the table. An unreadable
// folder counts as holding nothing, without an exception.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return fields;
}

// The kernel writes space, tab, newline and backslash in paths as \ and three octal digits.
std::string decodeOctal(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string_view digits = text.substr(i + 1, 3);
            if (digits.size() == 3 &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // \040 gives 0 * 64 + 4 * 8 + 0 = 32, a space.
                const int value = (digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0');
                // Three octal digits reach 511 (\777); what does not fit a byte stays as written.
                if (value <= 0xFF) {
                    out.push_back(static_cast<char>(value));
                    i += 3;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Compares whole items between commas, so "ro" is not found in "errors=remount-ro".
bool hasOption(std::string_view options, std::string_view wanted) {
    while (!options.empty()) {
        const std::size_t comma = std::min(options.find(','), options.size());
        if (options.substr(0, comma) == wanted) return true;
        options.remove_prefix(std::min(comma + 1, options.size()));
    }
    return false;
}

// Tells the two forms apart: the third field is numbers such as 98:0 in mountinfo, but the file
// system's type in the other.
bool isMountId(std::string_view field) {
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == field.size()) return false;
    return std::all_of(field.begin(), field.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
}

// 36 35 98:0 /root /mnt/point rw,noatime master:1 - vfat /dev/sdb1 rw,...
std::optional<MountEntry> mountInfoLine(const std::vector<std::string_view>& f) {
    if (f.size() < 10 || !isMountId(f[2])) return std::nullopt;
    // The number of optional fields before the dash varies (none, or several like master:1), so
    // what follows is counted from the dash.
    const auto dash = std::find(f.begin() + 6, f.end(), std::string_view("-"));
    if (dash == f.end() || f.end() - dash < 3) return std::nullopt;
    MountEntry entry;
    entry.mountPoint = decodeOctal(f[4]);
    entry.wholeFileSystem = f[3] == "/";
    // Either the mount or the file system beneath it may be read-only.
    entry.readOnly = hasOption(f[5], "ro") || (f.end() - dash > 3 && hasOption(*(dash + 3), "ro"));
    entry.fileSystem = std::string(*(dash + 1));
    entry.device = decodeOctal(*(dash + 2));
    return entry;
}

// /dev/sdb1 /mnt/point vfat rw,noatime 0 0
std::optional<MountEntry> mountsLine(const std::vector<std::string_view>& f) {
    if (f.size() < 4) return std::nullopt;
    MountEntry entry;
    entry.device = decodeOctal(f[0]);
    entry.mountPoint = decodeOctal(f[1]);
    entry.fileSystem = std::string(f[2]);
    entry.readOnly = hasOption(f[3], "ro");
    return entry;
}

} // namespace

std::vector<MountEntry> parseMountTable(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty() || fields.front().starts_with('#')) continue;
        std::optional<MountEntry> entry = mountInfoLine(fields);
        // A cut-off mountinfo line must not pass for the other form: "36 35 98:0 / /mnt rw" would
        // become device 36 mounted at 35.
        if (!entry && fields.size() >= 3 && !isMountId(fields[2])) entry = mountsLine(fields);
        if (entry && !entry->mountPoint.empty()) entries.push_back(std::move(*entry));
    }
    return entries;
}

// Lists the folder instead of opening the name, since a case-sensitive mount would miss MENU.CFG.
bool holdsCameraConfig(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.size() != CAMERA_CONFIG_FILE_NAME.size()) continue;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Kept apart from the loop's error, so that one entry that cannot be examined does not end
        // the search.
        std::error_code statError;
        if (name == CAMERA_CONFIG_FILE_NAME && it->is_regular_file(statError)) return true;
    }
    return false;
}

// Goes by names alone, lowered first; if the listing breaks off, the count so far is returned.
std::size_t countSaveLeftovers(const fs::path& folder) {
    std::size_t found = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (isSaveLeftoverOf(CAMERA_CONFIG_FILE_NAME, name)) ++found;
    }
    return found;
}

namespace {
VolumeSources& dialogSources() {
    static VolumeSources sources;
    return sources;
}
} // namespace

// The reference is to the shared object itself, so a later set shows through it.
const VolumeSources& fileDialogVolumeSources() {
    return dialogSources();
}

void setFileDialogVolumeSources(VolumeSources sources) {
    dialogSources() = std::move(sources);
}
