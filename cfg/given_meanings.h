// SPDX-License-Identifier: Apache-2.0
// The rule that set and apply share: every meaning a command gives must hold once the whole command has
// been applied. A later change that undoes an earlier one (digits given, then their switch turned off,
// which clears them; an operator, then Manual mode; one setting given twice with two values) is a
// contradiction and refuses the command, naming both. Giving a switch's value turns the switch on, so a
// switch given as off is made so again at the end before the rule is checked (a name is kept with its
// switch off), as apply does.
//
//   GivenMeanings kept(image)           watches the image a command changes
//   kept.given(name, value)             after each change the command makes, in order: notes which
//                                       earlier given meanings it changed, and keeps its own
//   kept.switchesAgain(editor)          switches given whose meaning no longer holds, given once more
//   kept.contradiction()                the first given meaning that no longer holds, with the change
//                                       that undid it
#pragma once

#include "cfg/field_edit.h"
#include "cfg/field_elements.h"
#include "cfg/refusal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GivenMeanings {
  public:
    explicit GivenMeanings(const CameraSettings& image);
    void given(std::string_view name, std::string_view value);
    std::optional<Refusal> switchesAgain(Editor& editor);
    std::optional<Refusal> contradiction() const;

  private:
    // An element some given meaning is about, with its meaning after the latest change; it is worked
    // out again only when a byte it is read from has changed since, so that a change costs the elements
    // it touches, not every meaning kept.
    struct Watched {
        const FieldElement* element;
        std::vector<ByteRange> bytes;            // meaningBytes
        std::string current;                     // the meaning after the latest change
        std::optional<std::size_t> lastChangeBy; // the given change that last changed it
    };
    struct Kept {
        std::size_t watched;
        std::string name, value; // as given
        std::string state;       // the meaning right after it was given
        std::size_t givenAt;     // the change that gave it: only a later one can have changed it
    };
    struct Given {
        std::string name, value;
    };

    std::optional<std::size_t> changedBy(const Kept& k) const;

    const CameraSettings& s_;
    std::vector<std::uint8_t> lastSeen_; // the image at the latest change
    std::vector<Given> changes_;
    std::vector<Kept> kept_;
    std::vector<Watched> watched_;
    std::vector<std::optional<std::size_t>> watchedOf_; // by element, its index in watched_
};
