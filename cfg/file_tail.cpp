// SPDX-License-Identifier: Apache-2.0
#include "cfg/file_tail.h"

#include "settings/camera_settings.h"

#include <algorithm>

std::string describeTail(const FileTail& a, const FileTail& b) {
    if (a == b) return {};
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) ++differing;
    std::string out = "bytes after the first " + std::to_string(SETTINGS_IMAGE_SIZE) + ": " +
                      std::to_string(a.size()) + " -> " + std::to_string(b.size());
    if (differing)
        out += ", " + std::to_string(differing) + " of the first " + std::to_string(common) + " differ";
    return out;
}
