// SPDX-License-Identifier: Apache-2.0
// The page the browser window system builds its windows in: its elements, the glue's event queue
// (web_glue.js) and the conversions between the program's texts and the page's.
#pragma once

#include "platform/types.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

using emscripten::val;

// One input of the page, in the order the user made them.
struct WebEvent {
    int token = 0;    // the window it belongs to (0: the page itself)
    int index = -1;   // the control's position in template order, or -1 for the window
    std::string type; // click, select, type, focus, enter, cancel, help, menu, answer, close
    std::string text; // type: the edit's text (UTF-8)
    int number = 0;   // select: the entry; answer, menu item: its id
    int x = 0, y = 0; // menu: where it was asked for, in page pixels
};

// Waits, while the page goes on, for the next input.
WebEvent nextWebEvent();

val document();
val glue(); // the page's glue object (web_glue.js)
val element(const char* tag, const char* className = nullptr);
void setText(val& node, std::u16string_view text);
std::string cssColour(COLORREF colour);
std::string px(int pixels);
// A token for a new window, unique for the page's life.
int newWindowToken();
