// SPDX-License-Identifier: Apache-2.0
#include "settings/defaults.h"

#include "settings/camera_settings.h"
#include "system/byte_order.h"

#include <algorithm>

void applyDefaults(CameraSettings& settings) {
    auto bytes = settings.bytes();
    for (const FieldInfo& f : fieldTable()) {
        // Tests whether a default is present, not whether it is nonzero: language, whose default
        // is 0, is still overwritten.
        if (!f.defaultValue) continue;
        const std::uint32_t value = *f.defaultValue;
        for (std::size_t e = 0; e < f.count; ++e) {
            // Elements lie back to back: timerStop starts at 1116 with width 4, so its third
            // element (e = 2) is at 1124.
            const std::size_t at = f.offset + e * f.width;
            switch (f.kind) {
            case FieldKind::Uint32:
                storeLittleEndian32(bytes.data() + at, value);
                break;
            case FieldKind::Byte:
            case FieldKind::Digits: // every byte of the field
            case FieldKind::Text:   // the fill character over the whole width
                // The low byte of value is repeated, not spread as a number: mmsProxyPort becomes
                // five 0x20 bytes.
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), f.width,
                            static_cast<std::uint8_t>(value));
                break;
            }
        }
    }
}
