// SPDX-License-Identifier: Apache-2.0
#include "cfg/file_tail.h"

#include "cfg/refusal.h"
#include "settings/config_file.h"
#include "system/file.h"
#include "system/text.h"

#include <algorithm>
#include <array>
#include <fstream>

// Carries the bytes that follow the fixed-size image from one read of a config file to its
// rewrite. readTail measures the file, skips the image and fills the tail; a file no longer than
// the image gives an empty tail and succeeds, while a failure returns false with a message on err
// and may leave part of the bytes in the tail. saveWithTail joins image and tail again, and
// describeTail compares two tails in memory.
bool readTail(const std::string& path, FileTail& tail, std::ostream& err) {
    tail.clear();
    std::ifstream in(pathFromUtf8(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0 || !in.seekg(std::min<std::streamoff>(size, SETTINGS_IMAGE_SIZE))) {
        err << "tarnwick-cfg: cannot read " << quotedForMessage(path) << "\n";
        return false;
    }
    // Sized by the file's length, with one byte more, so that a file that grows meanwhile is noticed
    // rather than cut.
    const auto expected = static_cast<std::size_t>(std::max<std::streamoff>(size - SETTINGS_IMAGE_SIZE, 0));
    // For a file of 1670 bytes, 10 are expected and 11 asked for; getting 11 means the file grew.
    tail.resize(std::min(expected, TAIL_MAX_BYTES) + 1);
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<std::size_t>(in.gcount()));
    // Reading up to the end of the file sets eof and fail in the normal case, so only bad counts
    // as an error.
    if (in.bad()) {
        err << "tarnwick-cfg: cannot read " << quotedForMessage(path) << "\n";
        return false;
    }
    // Tested before the size comparison, since a capped read never matches expected and would be
    // reported as a changed file.
    if (expected > TAIL_MAX_BYTES) {
        err << "tarnwick-cfg: " << quotedForMessage(path) << " holds " << expected
            << " bytes after the first " << SETTINGS_IMAGE_SIZE << "; set and apply keep such bytes, up to "
            << TAIL_MAX_BYTES << " (a config file has none)\n";
        return false;
    }
    if (tail.size() != expected) {
        err << "tarnwick-cfg: " << quotedForMessage(path) << " changed while it was read\n";
        return false;
    }
    return true;
}

bool saveWithTail(const std::string& path, const CameraSettings& image, const FileTail& tail,
                  std::ostream& err) {
    std::array<std::uint8_t, SETTINGS_IMAGE_SIZE> head{};
    std::ranges::copy(image.bytes(), head.begin());
    // Works on the copy, so the caller's image stays as it is; the tail is appended just as it was
    // read.
    negateImage(head);
    std::vector<std::uint8_t> content(head.begin(), head.end());
    content.insert(content.end(), tail.begin(), tail.end());
    const auto error = replaceFileContent(path, content);
    if (!error) return true;
    err << "tarnwick-cfg: cannot write " << error->fileName << ": " << error->cause << "\n";
    return false;
}

std::string describeTail(const FileTail& a, const FileTail& b) {
    if (a == b) return {};
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t differing = 0;
    // Only positions both tails have are compared: 1 2 3 against 1 5 gives "3 -> 2, 1 of the first
    // 2 differ".
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) ++differing;
    std::string out = "bytes after the first " + std::to_string(SETTINGS_IMAGE_SIZE) + ": " +
                      std::to_string(a.size()) + " -> " + std::to_string(b.size());
    if (differing)
        out += ", " + std::to_string(differing) + " of the first " + std::to_string(common) + " differ";
    return out;
}
