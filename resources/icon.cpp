// SPDX-License-Identifier: Apache-2.0
// The program icon from the pixels drawn at build time: drawing them at start-up cost the program as
// much time as showing its main window.
#include "resources/icon.h"

#include "resources/icon_drawing.h"

#include <iterator>

const Icon& appIcon() {
    static const Icon icon{
        APP_ICON_SIZE, APP_ICON_SIZE,
        std::vector<std::uint32_t>(std::begin(APP_ICON_PIXELS), std::end(APP_ICON_PIXELS))};
    return icon;
}

const Icon* findIcon(int resourceId) {
    return resourceId == IDR_MAINFRAME ? &appIcon() : nullptr;
}
