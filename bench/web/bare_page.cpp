// SPDX-License-Identifier: Apache-2.0
// The yardstick of the page's start-up: a bare emscripten program, linked as the page is, in the same
// shell and style, that shows one line of text in a modal <dialog> in the main window's face (9 point
// "微软雅黑" and the faces that stand in for it) and waits for its events as the page's modal loop does.
#include "platform/dialog_fonts.h"
#include "platform/dialog_units.h"
#include "platform/web/web_page.h"

#include <string>

namespace {

// The main window's client area in the page, in CSS pixels (its 389 x 173 dialog units in that face, as
// Chromium lays it out here).
constexpr int CLIENT_WIDTH = 681;
constexpr int CLIENT_HEIGHT = 303;

} // namespace

int main() {
    std::string font = std::to_string(fontPixels(9, 96)) + "px ";
    for (const std::string_view family : dialogFontFamilies("微软雅黑"))
        font += "\"" + std::string(family) + "\", ";
    font += "sans-serif";

    val window = element("dialog", "window");
    val client = element("div", "client");
    client.set("style", "width:" + std::to_string(CLIENT_WIDTH) +
                            "px;height:" + std::to_string(CLIENT_HEIGHT) + "px;font:" + font);
    val text = element("div", "ctl label");
    text.set("style", std::string("left:12px;top:12px;width:200px;height:16px"));
    text.set("textContent", std::string("Load Config File"));
    client.call<void>("appendChild", text);
    window.call<void>("appendChild", client);
    // The page's own glue and event queue, as the page's windows take them.
    const int token = newWindowToken();
    glue().call<void>("window", window, token);
    document()["body"].call<void>("appendChild", window);
    window.call<void>("showModal");
    while (nextWebEvent().type != "cancel") {
    }
    window.call<void>("close");
    window.call<void>("remove");
    return 0;
}
