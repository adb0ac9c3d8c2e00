// SPDX-License-Identifier: Apache-2.0
#include "cfg/given_meanings.h"

#include "cfg/field_view.h"
#include "cfg/presentation.h"

#include <algorithm>

namespace {

// The elements a name of set stands for: itself, or the fields a composite name writes.
std::vector<const FieldElement*> elementsOf(std::string_view name) {
    if (const FieldElement* e = findElement(name)) return {e};
    if (name == "operator") return {findElement("operatorIndex")};
    // The names count from 1 and the arrays from 0: "timer2" stands for timerOff[1], timerStart[1]
    // and timerStop[1].
    if (name.size() == 6 && name.starts_with("timer") && name[5] >= '1' && name[5] <= '3') {
        const std::string i = std::to_string(name[5] - '1');
        return {findElement("timerOff[" + i + "]"), findElement("timerStart[" + i + "]"),
                findElement("timerStop[" + i + "]")};
    }
    // A name that matches nothing is still recorded as a change by given, but no meaning is kept
    // for it.
    return {};
}

std::string quotedChange(std::string_view name, std::string_view value) {
    std::string out(name);
    if (!valueIsHidden(name)) {
        out += '=';
        out += quotedForMessage(value);
    }
    return out;
}

} // namespace

// s_ refers to the caller's image, which must outlive this object and be the one the editor
// changes; lastSeen_ is a copy to compare it with.
GivenMeanings::GivenMeanings(const CameraSettings& image)
    : s_(image), lastSeen_(image.bytes().begin(), image.bytes().end()), watchedOf_(fieldElements().size()) {}

void GivenMeanings::given(std::string_view name, std::string_view value) {
    const std::size_t change = changes_.size();
    changes_.push_back({std::string(name), std::string(value)});
    const auto now = s_.bytes();
    if (!std::equal(now.begin(), now.end(), lastSeen_.begin())) {
        for (Watched& w : watched_) {
            const bool touched = std::any_of(w.bytes.begin(), w.bytes.end(), [&](const ByteRange& r) {
                return !std::equal(now.begin() + r.offset, now.begin() + r.end(),
                                   lastSeen_.begin() + r.offset);
            });
            if (!touched) continue;
            // Changed bytes need not change the meaning: a switch going from 1 to 2 still reads
            // "off", and this change is then not blamed.
            if (std::string meaning = meaningOf(s_, *w.element); meaning != w.current) {
                w.current = std::move(meaning);
                w.lastChangeBy = change;
            }
        }
        // Copied only after the loop, since every watched element is compared with the same
        // earlier image.
        std::copy(now.begin(), now.end(), lastSeen_.begin());
    }
    for (const FieldElement* e : elementsOf(name)) {
        if (e == nullptr) continue;
        // The pointer difference is the element's index, as findElement points into the same
        // contiguous table.
        std::optional<std::size_t>& index = watchedOf_[static_cast<std::size_t>(e - fieldElements().data())];
        if (!index) {
            index = watched_.size();
            watched_.push_back({e, meaningBytes(*e), meaningOf(s_, *e), std::nullopt});
        }
        // current is up to date here, refreshed by the loop above or just worked out, so it is the
        // meaning right after this change.
        kept_.push_back({*index, std::string(name), std::string(value), watched_[*index].current, change});
    }
}

std::optional<std::size_t> GivenMeanings::changedBy(const Kept& k) const {
    const std::optional<std::size_t> last = watched_[k.watched].lastChangeBy;
    // Strictly later: a meaning given by change 2 and last changed by 2 has no culprit, while a
    // last change of 5 is named.
    return last && *last > k.givenAt ? last : std::nullopt;
}

// Only the meanings given by the command are given again: each one given again is kept as well, and
// one switch given both on and off would otherwise be given again without end.
std::optional<Refusal> GivenMeanings::switchesAgain(Editor& editor) {
    const std::size_t givenByCommand = kept_.size();
    for (std::size_t i = 0; i < givenByCommand; ++i) {
        // A copy, because given below appends to kept_ and may move its entries.
        const Kept k = kept_[i];
        const FieldElement& e = *watched_[k.watched].element;
        if (presentationOf(e).shown != Shown::Switch || meaningOf(s_, e) == k.state) continue;
        if (auto r = editor.assign(k.name, k.value)) return r;
        given(k.name, k.value);
    }
    return std::nullopt;
}

std::optional<Refusal> GivenMeanings::contradiction() const {
    // Each element's meaning once, however many meanings were given for it.
    std::vector<std::optional<std::string>> meanings(watched_.size());
    for (const Kept& k : kept_) {
        std::optional<std::string>& meaning = meanings[k.watched];
        // Worked out afresh instead of taken from current, as the image may have changed since the
        // last call of given; such a change has no number and is put down to the windows' checks.
        if (!meaning) meaning = meaningOf(s_, *watched_[k.watched].element);
        if (*meaning == k.state) continue;
        const auto by = changedBy(k);
        const std::string change = by ? quotedChange(changes_[*by].name, changes_[*by].value)
                                      : std::string("the windows' checks of the command");
        return Refusal{k.name, k.value,
                       "contradicts " + change + ", which changes " + watched_[k.watched].element->name};
    }
    return std::nullopt;
}
