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

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GivenMeanings {
  public:
    explicit GivenMeanings(const CameraSettings& image) : s_(image) {}
    void given(std::string_view name, std::string_view value);
    std::optional<Refusal> switchesAgain(Editor& editor);
    std::optional<Refusal> contradiction() const;

  private:
    struct Kept {
        const FieldElement* element;
        std::string name, value;              // as given
        std::string state;                    // the meaning right after it was given
        std::string current;                  // the meaning after the latest change
        std::optional<std::size_t> changedBy; // the given change that last changed it since
    };
    struct Given {
        std::string name, value;
    };

    const CameraSettings& s_;
    std::vector<Given> changes_;
    std::vector<Kept> kept_;
};
