// SPDX-License-Identifier: Apache-2.0
#include "cfg/form_text.h"

#include "system/text.h"

#include <algorithm>
#include <fstream>

namespace {

bool readLimited(std::istream& in, std::string& text) {
    text.assign(FORM_MAX_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

// The deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
std::size_t nesting(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > FORM_MAX_DEPTH) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

bool readFormText(const std::string& path, std::istream& standardInput, std::string& text,
                  std::ostream& err) {
    if (path == "-") {
        if (readLimited(standardInput, text)) return true;
        err << "tarnwick-cfg: cannot read the standard input\n";
        return false;
    }
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    if (!in) {
        err << "tarnwick-cfg: cannot open " << quotedForMessage(path) << "\n";
        return false;
    }
    if (readLimited(in, text)) return true;
    err << "tarnwick-cfg: cannot read " << quotedForMessage(path) << "\n";
    return false;
}

std::optional<Refusal> parseFormText(std::string_view text, nlohmann::json& form) {
    const auto refuse = [&](std::string reason) {
        return Refusal{"form", std::string(text), std::move(reason)};
    };
    if (text.size() > FORM_MAX_BYTES)
        return refuse("longer than " + std::to_string(FORM_MAX_BYTES) +
                      " bytes (the form of a whole config file is a few kilobytes)");
    // The parser takes a NUL for the end of the input and would ignore whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return refuse("a NUL byte at offset " + std::to_string(nul) + ": the text is not JSON");
    if (nesting(text) > FORM_MAX_DEPTH)
        return refuse("nested deeper than " + std::to_string(FORM_MAX_DEPTH) + " levels (the form has four)");
    try {
        // Strict: anything but blanks after the value is an error.
        form = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, false);
    } catch (const nlohmann::json::exception& e) { // parse_error, and out_of_range for a number too large
        // The parser's message quotes what it read last, or the number it could not hold: that part
        // is left out, like any outside text that could flood the terminal.
        const std::string what = e.what();
        const std::size_t cut = std::min(what.find("; last read:"), what.find(" parsing '"));
        return refuse("the text is not JSON: " + what.substr(0, std::min<std::size_t>(cut, 200)));
    }
    return std::nullopt;
}
