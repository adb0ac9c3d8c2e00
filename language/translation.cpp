// SPDX-License-Identifier: Apache-2.0
#include "language/translation.h"

#include "language/compiled_catalogues.h"
#include "system/text.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// One catalogue, read from its .mo data once and kept for the life of the process, so that the views it
// hands out stay good whatever language comes next.
struct Catalogue {
    std::string code;
    std::unordered_map<std::string_view, std::string_view> utf8; // views of the .mo data
    std::unordered_map<std::u16string, std::u16string> utf16;    // converted once, on loading

    // Entry i of either table takes eight bytes, length and then offset, so entry 3 starts 24
    // bytes in. The sources' and the translations' tables share one index, which is what pairs the
    // texts.
    Catalogue(std::string_view name, std::span<const unsigned char> mo) : code(name) {
        auto word = [&mo](std::size_t at) -> std::uint32_t {
            // A word that would run past the data reads as 0, so truncated data fails the magic
            // test below or yields empty texts, which the loop skips.
            if (at + 4 > mo.size()) return 0;
            // Put together byte by byte, so the machine's own byte order and alignment do not
            // matter: DE 12 04 95 gives 0x950412DE.
            return std::uint32_t{mo[at]} | std::uint32_t{mo[at + 1]} << 8 | std::uint32_t{mo[at + 2]} << 16 |
                   std::uint32_t{mo[at + 3]} << 24;
        };
        auto text = [&mo, &word](std::size_t table, std::uint32_t i) -> std::string_view {
            const std::uint32_t length = word(table + 8u * i);
            const std::uint32_t offset = word(table + 8u * i + 4);
            if (std::size_t{offset} + length > mo.size()) return {};
            return {reinterpret_cast<const char*>(mo.data()) + offset, length};
        };
        // Other data leaves both maps empty: the catalogue can still be chosen, and every look-up
        // then falls back to the source text.
        if (word(0) != 0x950412DEu) return;
        const std::uint32_t count = word(8);
        const std::uint32_t sources = word(12);
        const std::uint32_t translations = word(16);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::string_view source = text(sources, i);
            const std::string_view translation = text(translations, i);
            // The header (empty source) and entries with a context or plural forms are not the program's.
            if (source.empty() || translation.empty() || source.find('\0') != std::string_view::npos ||
                source.find('\x04') != std::string_view::npos)
                continue;
            // emplace keeps the first of two entries with the same source. Keys and values point
            // into mo, which must therefore outlive the catalogue.
            utf8.emplace(source, translation);
            utf16.emplace(fromUtf8(source), fromUtf8(translation));
        }
    }
};

// Guards loaded(). A static inside a function is made at the first call, so even a call during
// static initialisation finds it ready.
std::mutex& guard() {
    static std::mutex m;
    return m;
}

// Call with guard() held. Nothing is ever erased, so the plain pointer in current and the views
// handed out stay valid. std::less<> lets find take a string_view without building a string.
std::map<std::string, std::unique_ptr<Catalogue>, std::less<>>& loaded() {
    static std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> catalogues;
    return catalogues;
}

// Null means the sources' texts. Readers take no lock: the exchange in useLanguage publishes a
// catalogue only once it is fully built, and its maps do not change afterwards.
std::atomic<const Catalogue*> current{nullptr};
std::atomic<unsigned> generation{0};

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool hasCatalogue(std::string_view code) {
    const auto catalogues = compiledCatalogues();
    return std::any_of(catalogues.begin(), catalogues.end(),
                       [code](const CompiledCatalogue& c) { return c.code == code; });
}

// One pass over the pattern, so a %2 inside an inserted argument stays as it is. With two
// arguments, "%2: %1" puts the second first, "%3" stays literal, and "%12" is the first argument
// followed by a 2.
template <class Text, class Args>
std::basic_string<typename Text::value_type> substitute(Text pattern, const Args& args) {
    std::basic_string<typename Text::value_type> out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const auto c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + static_cast<std::ptrdiff_t>(n));
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace

std::u16string_view translated(std::u16string_view source) {
    const Catalogue* c = current.load(std::memory_order_acquire);
    if (!c || source.empty()) return source;
    // Heterogeneous look-up would spare the key's copy; the texts are short and looked up once a window.
    auto it = c->utf16.find(std::u16string(source));
    return it == c->utf16.end() ? source : std::u16string_view(it->second);
}

std::string_view translatedUtf8(std::string_view source) {
    const Catalogue* c = current.load(std::memory_order_acquire);
    if (!c || source.empty()) return source;
    auto it = c->utf8.find(source);
    return it == c->utf8.end() ? source : it->second;
}

std::u16string formatted(std::u16string_view pattern, std::initializer_list<std::u16string_view> args) {
    return substitute(translated(pattern), args);
}

std::string formattedUtf8(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return substitute(translatedUtf8(pattern), args);
}

bool useLanguage(std::string_view code) {
    const Catalogue* chosen = nullptr;
    {
        // Held over both look-up and insertion, so two threads asking for the same new language
        // build its catalogue once.
        std::lock_guard lock(guard());
        auto it = loaded().find(code);
        if (it != loaded().end())
            chosen = it->second.get();
        else
            for (const CompiledCatalogue& c : compiledCatalogues())
                if (c.code == code) {
                    auto made = std::make_unique<Catalogue>(c.code, c.mo);
                    chosen = made.get();
                    loaded().emplace(std::string(code), std::move(made));
                    break;
                }
    }
    // Counted only on a real change, so choosing "fr" twice running counts once. It comes after
    // the exchange: whoever reads the new number also gets the new catalogue.
    if (current.exchange(chosen, std::memory_order_acq_rel) != chosen) generation.fetch_add(1);
    return chosen != nullptr;
}

std::string_view currentLanguage() {
    const Catalogue* c = current.load(std::memory_order_acquire);
    return c ? std::string_view(c->code) : std::string_view();
}

unsigned languageGeneration() {
    return generation.load(std::memory_order_acquire);
}

std::vector<std::string_view> catalogueLanguages() {
    std::vector<std::string_view> codes;
    for (const CompiledCatalogue& c : compiledCatalogues())
        codes.push_back(c.code);
    return codes;
}

std::string catalogueFor(std::span<const std::string> tags) {
    for (const std::string& tag : tags) {
        // "fr_FR.UTF-8@euro", "fr-CA", "zh-Hans-CN": the language, then the region when there is one.
        std::string_view name = tag;
        name = name.substr(0, std::min(name.find('.'), name.find('@')));
        if (name.empty()) continue;
        // Ends the whole search, not just this tag: languages listed after it are not tried.
        if (name == "C" || name == "POSIX") return {};
        std::vector<std::string_view> parts;
        while (!name.empty()) {
            const std::size_t cut = name.find_first_of("-_");
            parts.push_back(name.substr(0, cut));
            name.remove_prefix(cut == std::string_view::npos ? name.size() : cut + 1);
        }
        const std::string language = lowerAscii(parts.front());
        // Only a part of two characters counts as a region. "zh-Hans-CN" splits into zh, Hans and
        // CN; Hans is passed over and zh_CN is tried. "fr-CA" tries fr_CA first and then fr.
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (parts[i].size() == 2) {
                const std::string regional = language + "_" + upperAscii(parts[i]);
                if (hasCatalogue(regional)) return regional;
            }
        if (hasCatalogue(language)) return language;
        // Every Chinese reader gets the one Chinese catalogue, which is the camera's own Chinese.
        if (language == "zh" && hasCatalogue("zh_CN")) return "zh_CN";
    }
    return {};
}
