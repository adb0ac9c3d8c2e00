// SPDX-License-Identifier: Apache-2.0
// How a name from outside is printed: escapes for what would act on a terminal, a Windows path as typed.
#include "cfg/output_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownName, EscapesControlsAndKeepsPathsAsTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"/media/CAMERA/menu.cfg", "/media/CAMERA/menu.cfg"},
        {"C:\\Cards\\menu.cfg", "C:\\Cards\\menu.cfg"},
        {"Z:\\tmp\\Zo\xc3\xab\\\xe7\x9b\xb8\xe6\x9c\xba", "Z:\\tmp\\Zo\xc3\xab\\\xe7\x9b\xb8\xe6\x9c\xba"},
        // A backslash that would read as an escape is doubled; the escape itself is not.
        {"C:\\x1b\\u202e", "C:\\\\x1b\\\\u202e"},
        {"a\x1b"
         "b",
         "a\\x1bb"},
        {"C:\\\x1b", "C:\\\\\\x1b"},
        // Elsewhere a run of backslashes stays as typed: a share's name, "\u" and "\x" that start no escape.
        {"two\\\\", "two\\\\"},
        {"\\\\server\\share\\menu.cfg", "\\\\server\\share\\menu.cfg"},
        {"C:\\users\\x\\xylo\\x4g\\u20\\menu.cfg", "C:\\users\\x\\xylo\\x4g\\u20\\menu.cfg"},
        {"C:\\users\\Mar\xc3\xad"
         "a",
         "C:\\users\\Mar\xc3\xad"
         "a"},
        // Before what reads as an escape the whole run is doubled, so that an odd run starts an escape.
        {"C:\\\\x1b", "C:\\\\\\\\x1b"},
        {"C:\\\\\x1b", "C:\\\\\\\\\\x1b"},
        {"C:\\xAB", "C:\\\\xAB"},
        {"end\\", "end\\"},
        {"\xe2\x80\xae", "\\u202e"},
        {"\xff", "\\xff"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(shownName(text), shown) << text;
}

} // namespace
