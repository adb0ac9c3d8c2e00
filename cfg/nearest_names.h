// SPDX-License-Identifier: Apache-2.0
// The names nearest to a mistyped one, for the refusals of an unknown command or setting.
//
//   nearestNames(text, names)   the names at the least distance from text, all of them when several are
//                               equally near, in the order given; none when even the nearest is too far
//                               to be a slip (more than a third of text's length, or more than 1 for
//                               names of up to five letters)
//   didYouMean(names)           "; did you mean "a"?", "; did you mean "a" or "b"?", or "" for none
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> nearestNames(std::string_view text, std::span<const std::string> names);
std::string didYouMean(const std::vector<std::string>& names);
