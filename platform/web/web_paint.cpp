// SPDX-License-Identifier: Apache-2.0
#include "platform/web/web_paint.h"

#include "platform/icon.h"

#include <emscripten/val.h>

#include <vector>

namespace {

// The icon's pixels as the canvas takes them: red, green, blue, alpha, row by row.
val imageDataOf(const Icon& icon) {
    std::vector<std::uint8_t> rgba(icon.argb.size() * 4);
    for (std::size_t i = 0; i < icon.argb.size(); ++i) {
        // Alpha is the top byte: 0xFF336699 becomes 33, 66, 99, FF, each cast keeping the low
        // eight bits.
        const std::uint32_t p = icon.argb[i];
        rgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(p);
        rgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
    }
    // The view points into the program's own memory; constructing the array from it copies the
    // bytes, so the image outlives rgba.
    const val bytes =
        val::global("Uint8ClampedArray").new_(emscripten::typed_memory_view(rgba.size(), rgba.data()));
    return val::global("ImageData").new_(bytes, icon.width, icon.height);
}

// The icon drawn at its own size on a canvas of its own, to be scaled from there.
val iconCanvas(const Icon& icon) {
    val canvas = element("canvas");
    canvas.set("width", icon.width);
    canvas.set("height", icon.height);
    // putImageData neither scales nor blends, so the pixels go to a canvas first and drawImage
    // does both from there.
    canvas.call<val>("getContext", std::string("2d")).call<void>("putImageData", imageDataOf(icon), 0, 0);
    return canvas;
}

} // namespace

void CanvasDC::FillSolidRect(const CRect& rect, COLORREF colour) {
    context_.set("fillStyle", cssColour(colour));
    context_.call<void>("fillRect", rect.left, rect.top, rect.Width(), rect.Height());
}

void CanvasDC::DrawIcon(int x, int y, const Icon& icon) {
    // ImageData throws on a zero width or height, so an empty icon must stop here.
    if (icon.width <= 0 || icon.height <= 0) return;
    context_.call<void>("drawImage", iconCanvas(icon), x, y, SM_CXICON, SM_CYICON);
}

void drawIconInto(val canvas, const Icon& icon, int size) {
    // Setting the size clears the canvas and resets its context, so it precedes the smoothing
    // setting, and an empty icon leaves the canvas blank.
    canvas.set("width", size);
    canvas.set("height", size);
    if (icon.width <= 0 || icon.height <= 0) return;
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.set("imageSmoothingQuality", std::string("high"));
    context.call<void>("drawImage", iconCanvas(icon), 0, 0, size, size);
}
