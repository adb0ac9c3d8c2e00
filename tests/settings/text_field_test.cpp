// SPDX-License-Identifier: Apache-2.0
// Text fields: zero bytes are fill wherever they stand, bytes are signed characters, trailing spaces
// are not text.
#include "settings/text_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ReadTextField, Cases) {
    struct Case {
        const char* what;
        Bytes field;
        std::u16string text;
    };
    const Case cases[] = {
        {"all zero", {0, 0, 0, 0}, u""},
        {"all spaces", {0x20, 0x20, 0x20}, u""},
        {"zero bytes close up, trailing space goes", {0x41, 0x00, 0x42, 0x20, 0x00}, u"AB"},
        {"leading space stays", {0x20, 0x41}, u" A"},
        {"inner space stays", {0x41, 0x20, 0x42}, u"A B"},
        {"space before a zero gap at the end goes", {0x41, 0x20, 0x00, 0x20}, u"A"},
        {"tab is not a space", {0x41, 0x09}, u"A\t"},
        {"high bytes sign-extend", {0xE9, 0x80, 0xFF}, u"\uFFE9\uFF80\uFFFF"},
        {"0x7F stays", {0x7F}, u"\u007F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readTextField(c.field.data(), c.field.size()), c.text) << c.what;
}

TEST(ReadTextField, ReadsOnlyItsWidth) {
    const Bytes bytes = {0x41, 0x42, 0x43};
    EXPECT_EQ(readTextField(bytes.data(), 2), u"AB");
}

TEST(WriteTextField, Cases) {
    struct Case {
        const char* what;
        std::u16string text;
        Bytes field; // the whole field afterwards (it starts full of 0x55)
    };
    const Case cases[] = {
        {"empty text leaves all zero", u"", {0, 0, 0, 0}},
        {"shorter text is followed by zero bytes", u"AB", {0x41, 0x42, 0, 0}},
        {"exact width leaves no zero byte", u"ABCD", {0x41, 0x42, 0x43, 0x44}},
        {"characters beyond the width are not stored", u"ABCDEF", {0x41, 0x42, 0x43, 0x44}},
        {"only the low byte is stored", u"\u0141\uFFE9", {0x41, 0xE9, 0, 0}},
        {"a low byte of zero is a zero byte", u"A\u0100B", {0x41, 0x00, 0x42, 0}},
        {"trailing spaces are stored as spaces", u"A  ", {0x41, 0x20, 0x20, 0}},
    };
    for (const Case& c : cases) {
        Bytes field(6, 0x55); // two guard bytes after the four-byte field
        writeTextField(c.text, field.data(), 4);
        EXPECT_EQ(Bytes(field.begin(), field.begin() + 4), c.field) << c.what;
        EXPECT_EQ(field[4], 0x55) << c.what << ": wrote past the field";
        EXPECT_EQ(field[5], 0x55) << c.what << ": wrote past the field";
    }
}

TEST(TextField, EveryNonZeroByteSurvivesAReadAndAWrite) {
    Bytes field(255);
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<std::uint8_t>(i + 1);
    Bytes back(field.size(), 0);
    writeTextField(readTextField(field.data(), field.size()), back.data(), back.size());
    EXPECT_EQ(back, field);
}

TEST(TextField, GapsAndTrailingSpacesDoNotSurviveARoundTrip) {
    const Bytes field = {0x41, 0x00, 0x42, 0x20, 0x20};
    Bytes back(5, 0x55);
    writeTextField(readTextField(field.data(), 5), back.data(), 5);
    EXPECT_EQ(back, (Bytes{0x41, 0x42, 0, 0, 0}));
}

} // namespace

// What a field gives back as it was stored: the characters it holds, and the first one it does not.
TEST(TextFieldHolds, TheCharactersThatComeBackAsStored) {
    for (char16_t c : {u'\u0001', u' ', u'A', u'~', u'\u007F', u'\uFF80', u'\uFFE9', u'\uFFFF'})
        EXPECT_TRUE(textFieldHolds(c)) << static_cast<int>(c);
    for (char16_t c : {u'\u0000', u'\u0080', u'\u00E9', u'\u0141', u'\u20AC', char16_t{0xD83D}, u'\uFF7F'})
        EXPECT_FALSE(textFieldHolds(c)) << static_cast<int>(c);
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"plain text", u""},
        {u"\uFF80\uFFFF", u""},
        {u"\u0141\u00F3d\u017A", u"\u0141"},
        {u"ab\u00E9\u0141", u"\u00E9"},
        {u"a\U0001F600b", u"\U0001F600"}, // a pair is one character
        {std::u16string{u'a', char16_t{0xD83D}, u'b'},
         std::u16string(1, char16_t{0xD83D})}, // a lone half is one too
    };
    for (const auto& [text, first] : cases)
        EXPECT_EQ(std::u16string(firstUnheldCharacter(text)), first);
    // Every text read from a field holds, whatever its bytes.
    std::uint8_t field[256];
    for (int b = 0; b < 256; ++b)
        field[b] = static_cast<std::uint8_t>(b);
    EXPECT_TRUE(firstUnheldCharacter(readTextField(field, sizeof field)).empty());
}
