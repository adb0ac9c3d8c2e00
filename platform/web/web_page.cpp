// SPDX-License-Identifier: Apache-2.0
#include "platform/web/web_page.h"

#include "system/text.h"

#include <cstdio>

// Gives the C++ side its access to the page: waiting for the next input, making elements, setting
// texts and numbering windows. The wait suspends the C++ code until the glue's promise resolves,
// then copies the result into a plain struct.
WebEvent nextWebEvent() {
    const val e = glue().call<val>("next").await();
    WebEvent event;
    event.token = e["token"].as<int>();
    event.index = e["index"].as<int>();
    event.type = e["type"].as<std::string>();
    // Fields that only some inputs carry keep the struct's defaults when absent.
    if (e.hasOwnProperty("text")) event.text = e["text"].as<std::string>();
    if (e.hasOwnProperty("number")) event.number = e["number"].as<int>();
    if (e.hasOwnProperty("x")) event.x = e["x"].as<int>();
    if (e.hasOwnProperty("y")) event.y = e["y"].as<int>();
    return event;
}

val document() {
    return val::global("document");
}

val glue() {
    return val::module_property("tarnwick");
}

val element(const char* tag, const char* className) {
    val e = document().call<val>("createElement", std::string(tag));
    if (className) e.set("className", std::string(className));
    return e;
}

void setText(val& node, std::u16string_view text) {
    node.set("textContent", toUtf8(text));
}

std::string cssColour(COLORREF colour) {
    // Exactly "#rrggbb" and its terminator: red 255, green 128, blue 0 gives #ff8000.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return buffer;
}

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

int newWindowToken() {
    // The first token is 1, which leaves 0 for the page itself.
    static int last = 0;
    return ++last;
}
