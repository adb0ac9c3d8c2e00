// SPDX-License-Identifier: Apache-2.0
#include "settings/camera_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Constant-initialised: zero before any code runs, and never constructed again.
constinit CameraSettings image;
} // namespace

CameraSettings& cameraSettings() {
    return image;
}

void field_detail::indexOutOfRange(std::string_view field, std::size_t index) {
    std::fprintf(stderr, "settings image: index %zu is outside the field %s\n", index,
                 std::string(field).c_str());
    std::abort();
}
