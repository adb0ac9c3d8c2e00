// SPDX-License-Identifier: Apache-2.0
// What the fuzz targets share: the user's choices drawn from the input, a check that stops the run
// with a message (the fuzzer records it as a crash), and a scratch folder for the files of one run.
#pragma once

#include "settings/camera_settings.h"
#include "settings/field_table.h"
#include "system/byte_order.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
// The image as the checks hold it between steps: on the stack, so that taking a copy after every step
// costs no allocation.
using Image = std::array<std::uint8_t, SETTINGS_IMAGE_SIZE>;
// The settings image the windows of one input edit; the session clears it first.
inline CameraSettings& fuzzImage() {
    static CameraSettings image;
    return image;
}

using FieldMask = std::bitset<SETTINGS_IMAGE_SIZE>;
using ByteView = std::span<const std::uint8_t>;

// A broken invariant: the message names it, abort() makes the fuzzer keep the input.
[[noreturn]] inline void invariantBroken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}
#define FUZZ_REQUIRE(cond)                                                                                   \
    do {                                                                                                     \
        if (!(cond)) invariantBroken(#cond, __FILE__, __LINE__);                                             \
    } while (false)

// The user's decisions, read from a run of bytes; once the bytes are used up every choice is 0, so
// that a short input still drives a whole, plain session.
class Choices {
  public:
    Choices(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}

    bool empty() const { return n_ == 0; }
    std::uint8_t byte() {
        if (n_ == 0) return 0;
        --n_;
        return *p_++;
    }
    bool flip() { return (byte() & 1) != 0; }
    int below(int k) { return k <= 1 ? 0 : byte() % k; }

    // A character as a user might type it: digits, blanks, signs, separators, letters, and now and then
    // a character beyond ASCII (Latin-1 bytes that sign-extend, CJK, one whose low byte is zero).
    char16_t character() {
        static constexpr std::u16string_view pool = u"0123456789 \t+-/:;,.@hptxAZ\u00e9\u4e2d\u0100\uffff";
        std::uint8_t b = byte();
        if (b >= 0xE0) return static_cast<char16_t>(0x80 + (b - 0xE0) * 4); // 0x80..0xFC
        return pool[b % pool.size()];
    }
    std::u16string text(std::size_t maxChars) {
        std::u16string s(static_cast<std::size_t>(below(static_cast<int>(maxChars) + 1)), u' ');
        for (char16_t& c : s)
            c = character();
        return s;
    }
    // Mostly a number below `limit` (a few past the valid range), otherwise an arbitrary short text.
    std::u16string numberText(int limit) {
        if (below(8) == 0) return text(5);
        std::u16string s;
        for (char c : std::to_string(below(limit)))
            s.push_back(static_cast<char16_t>(c));
        return s;
    }

  private:
    const std::uint8_t* p_;
    std::size_t n_;
};

inline Image imageBytes() {
    Image image;
    std::ranges::copy(fuzzImage().bytes(), image.begin());
    return image;
}
inline bool sameBytes(ByteView a, ByteView b) {
    return std::ranges::equal(a, b);
}

// A little-endian uint32 of an image held as bytes.
inline std::uint32_t uint32At(ByteView image, std::size_t offset) {
    return loadLittleEndian32(image.data() + offset);
}

template <class B> B negated(B b) {
    for (std::uint8_t& x : b)
        x = static_cast<std::uint8_t>(0u - x);
    return b;
}

// Marks the bytes of the named fields.
inline FieldMask fieldMask(std::initializer_list<std::string_view> names) {
    FieldMask mask;
    for (std::string_view name : names) {
        const FieldInfo& f = fieldInfo(name);
        for (std::size_t i = f.offset; i < f.end(); ++i)
            mask[i] = true;
    }
    return mask;
}

// True when every byte outside the mask is as it was. The checks run after every step of a session,
// so they compare whole runs of bytes at once and look at the mask only where a byte changed.
inline bool onlyMaskedChanged(ByteView before, ByteView after, const FieldMask& mask) {
    const std::uint8_t* b = before.data();
    const std::uint8_t* a = after.data();
    if (std::memcmp(a, b, SETTINGS_IMAGE_SIZE) == 0) return true;
    for (std::size_t word = 0; word < SETTINGS_IMAGE_SIZE; word += 8) {
        const std::size_t end = std::min(word + 8, SETTINGS_IMAGE_SIZE);
        if (std::memcmp(a + word, b + word, end - word) == 0) continue;
        for (std::size_t i = word; i < end; ++i)
            if (a[i] != b[i] && !mask[i]) return false;
    }
    return true;
}

// The bytes that belong to no field, and the aux fields no window shows: carried from file to file.
inline bool carriedBytesEqual(ByteView a, ByteView b) {
    for (const ByteRange& r : carriedRanges())
        if (std::memcmp(a.data() + r.offset, b.data() + r.offset, r.end() - r.offset) != 0) return false;
    return true;
}
inline bool auxFieldsEqual(ByteView a, ByteView b) {
    static const FieldMask notAux = ~fieldMask({"aux192", "aux300", "aux308", "aux836"});
    return onlyMaskedChanged(a, b, notAux);
}

// What a text field holds after a text was written into it: the low byte of each character, as many as
// fit, then zero bytes to the end of the field.
inline bool fieldHoldsText(std::size_t offset, std::size_t width, std::u16string_view text) {
    const auto field = fuzzImage().bytes().subspan(offset, width);
    for (std::size_t i = 0; i < width; ++i)
        if (field[i] != (i < text.size() ? static_cast<std::uint8_t>(text[i] & 0xFF) : 0)) return false;
    return true;
}

inline std::u16string decimalText(std::uint32_t v) {
    std::u16string s;
    for (char c : std::to_string(v))
        s.push_back(static_cast<char16_t>(c));
    return s;
}
