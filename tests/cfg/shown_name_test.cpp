// SPDX-License-Identifier: Apache-2.0
// How a name from outside is printed: escapes for what would act on a terminal, a Windows path as typed.
#include "cfg/output_text.h"
#include "cfg/refusal.h"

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

// The one rule: every control (C0, DEL, C1), every bidirectional control and every byte that is not
// UTF-8 is escaped; a character next to them in the code charts stays as it is.
TEST(ShownName, OneRuleForEveryControl) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"\xc2\x80\xc2\x85\xc2\x9b\xc2\x9f", "\\u0080\\u0085\\u009b\\u009f"},
        {"\xe2\x80\x8e\xe2\x80\x8f", "\\u200e\\u200f"},
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
         "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        // Not UTF-8: a stray continuation byte, an overlong form, a cut sequence, a surrogate, beyond
        // U+10FFFF.
        {"a\x80", "a\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xe2\x80", "\\xe2\\x80"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        // Neighbours that are no controls.
        {"\xc2\xa0\xe2\x80\x90\xe2\x80\xaf\xe2\x81\xaa", "\xc2\xa0\xe2\x80\x90\xe2\x80\xaf\xe2\x81\xaa"},
        {"Mineo (A\xe3\x83\x97\xe3\x83\xa9\xe3\x83\xb3)", "Mineo (A\xe3\x83\x97\xe3\x83\xa9\xe3\x83\xb3)"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shownName(text), shown) << text;
        // The same rule for a text already escaped in part; its backslashes stay.
        EXPECT_EQ(shownEscaped(text), shown) << text;
        // Every printer of outside text leaves none of them raw.
        for (const std::string& printed :
             {quotedForMessage(text), jsonQuoted(text), describe({"orgName", text, text})})
            for (const std::string_view raw : {"\x1b", "\x7f", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa6"})
                if (text.find(raw) != std::string::npos) {
                    EXPECT_EQ(printed.find(raw), std::string::npos) << printed;
                }
    }
    EXPECT_EQ(shownEscaped("already \\x1b escaped\x1b"), "already \\x1b escaped\\x1b");
}

} // namespace
