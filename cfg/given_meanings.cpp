// SPDX-License-Identifier: Apache-2.0
#include "cfg/given_meanings.h"

#include "cfg/field_view.h"
#include "cfg/presentation.h"

namespace {

// The elements a name of set stands for: itself, or the fields a composite name writes.
std::vector<const FieldElement*> elementsOf(std::string_view name) {
    if (const FieldElement* e = findElement(name)) return {e};
    if (name == "operator") return {findElement("operatorIndex")};
    // The names count from 1 and the elements from 0: timer2 stands for timerOff[1], timerStart[1]
    // and timerStop[1].
    if (name.size() == 6 && name.starts_with("timer") && name[5] >= '1' && name[5] <= '3') {
        const std::string i = std::to_string(name[5] - '1');
        return {findElement("timerOff[" + i + "]"), findElement("timerStart[" + i + "]"),
                findElement("timerStop[" + i + "]")};
    }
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

void GivenMeanings::given(std::string_view name, std::string_view value) {
    const std::size_t change = changes_.size();
    changes_.push_back({std::string(name), std::string(value)});
    // Runs before this change's own meanings are kept, so that a change is recorded only against
    // earlier ones.
    for (Kept& k : kept_)
        if (std::string now = meaningOf(s_, *k.element); now != k.current) {
            k.current = std::move(now);
            k.changedBy = change;
        }
    for (const FieldElement* e : elementsOf(name)) {
        if (e == nullptr) continue;
        std::string state = meaningOf(s_, *e);
        // A name given twice gets a second entry; if the two values differ in meaning, the first
        // entry no longer holds and contradiction() reports it.
        kept_.push_back({e, std::string(name), std::string(value), state, state, std::nullopt});
    }
}

std::optional<Refusal> GivenMeanings::switchesAgain(Editor& editor) {
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        // A copy, and a loop by index, because given() below appends to kept_ and may move its
        // elements.
        const Kept k = kept_[i];
        if (presentationOf(*k.element).shown != Shown::Switch || meaningOf(s_, *k.element) == k.state)
            continue;
        if (auto r = editor.assign(k.name, k.value)) return r;
        // Recorded like any other change, so a meaning that this repeat undoes is blamed on the
        // switch.
        given(k.name, k.value);
    }
    return std::nullopt;
}

std::optional<Refusal> GivenMeanings::contradiction() const {
    for (const Kept& k : kept_) {
        // Compares with the image as it is now, so a change made after the last given() is caught
        // too; if no given change had altered the meaning, the windows' checks are named.
        if (meaningOf(s_, *k.element) == k.state) continue;
        const std::string by = k.changedBy
                                   ? quotedChange(changes_[*k.changedBy].name, changes_[*k.changedBy].value)
                                   : std::string("the windows' checks of the command");
        return Refusal{k.name, k.value, "contradicts " + by + ", which changes " + k.element->name};
    }
    return std::nullopt;
}
