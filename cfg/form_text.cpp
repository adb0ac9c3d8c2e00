// SPDX-License-Identifier: Apache-2.0
#include "cfg/form_text.h"

#include "cfg/output_text.h"
#include "language/translation.h"
#include "system/file.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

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

// The place of the first member given twice in one object ("fields.imageSize"), watched while the
// parser reads: the parser itself keeps the last one silently.
class DuplicateWatch {
  public:
    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
            open_.push_back({{}, currentKey(), {}});
            break;
        case Event::array_start:
            open_.push_back({{}, currentKey() + "[]", {}});
            break;
        case Event::object_end:
        case Event::array_end:
            if (!open_.empty()) open_.pop_back();
            break;
        case Event::key: {
            Level& level = open_.back();
            level.key = parsed.get<std::string>();
            if (!level.seen.insert(level.key).second && duplicate_.empty()) duplicate_ = currentKey();
            break;
        }
        case Event::value:
            break;
        }
        return true;
    }
    const std::string& duplicate() const { return duplicate_; }

  private:
    struct Level {
        std::set<std::string> seen;
        std::string path; // of the object or array itself
        std::string key;  // the member being read
    };
    std::string currentKey() const {
        if (open_.empty()) return {};
        const Level& level = open_.back();
        if (level.path.ends_with("[]") || level.key.empty()) return level.path;
        return level.path.empty() ? level.key : level.path + "." + level.key;
    }
    std::vector<Level> open_;
    std::string duplicate_;
};

} // namespace

bool readFormText(const std::string& path, std::istream& standardInput, std::string& text,
                  std::ostream& err) {
    if (path == "-") {
        if (readLimited(standardInput, text)) return true;
        errorLine(err) << translatedUtf8(N_("cannot read the standard input")) << "\n";
        return false;
    }
    // Through the file layer: a FIFO or a device is refused at once instead of waited on.
    int cause = 0;
    std::optional<InputFile> file = InputFile::open(path, &cause);
    if (!file) {
        errorLine(err) << formattedUtf8("cannot open %1: %2", {shownName(path), fileErrorCause(cause)})
                       << "\n";
        return false;
    }
    std::uint64_t length = 0;
    std::optional<FileError> error = file->length(length);
    if (!error) {
        // One byte past the limit is enough to tell that the text is too long.
        text.assign(static_cast<std::size_t>(std::min<std::uint64_t>(length, FORM_MAX_BYTES + 1)), '\0');
        error = file->read(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    }
    if (!error) return true;
    errorLine(err) << formattedUtf8("cannot read %1: %2", {shownName(path), error->cause}) << "\n";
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
        DuplicateWatch watch;
        form = nlohmann::json::parse(text.begin(), text.end(), std::ref(watch), true, false);
        if (!watch.duplicate().empty()) {
            form = nullptr;
            Refusal r{watch.duplicate(), "", "given twice in one object: the form contradicts itself"};
            r.valueShown = false;
            return r;
        }
    } catch (const nlohmann::json::exception& e) { // parse_error, and out_of_range for a number too large
        // The parser's message quotes what it read last, or the number it could not hold: that part
        // is left out, like any outside text that could flood the terminal.
        const std::string what = e.what();
        const std::size_t cut = std::min(what.find("; last read:"), what.find(" parsing '"));
        return refuse("the text is not JSON: " + what.substr(0, std::min<std::size_t>(cut, 200)));
    }
    return std::nullopt;
}
