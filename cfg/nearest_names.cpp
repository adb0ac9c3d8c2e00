// SPDX-License-Identifier: Apache-2.0
#include "cfg/nearest_names.h"

#include "cfg/refusal.h"
#include "language/translation.h"
#include "system/text.h"

#include <algorithm>

std::vector<std::string> nearestNames(std::string_view text, std::span<const std::string> names) {
    const std::size_t farthest = std::max<std::size_t>(1, text.size() / 3);
    std::size_t best = farthest + 1;
    std::vector<std::string> nearest;
    for (const std::string& name : names) {
        // Worked out only as far as it could still be among the nearest.
        const std::size_t d = editDistanceWithin(text, name, best + 1);
        if (d > best) continue;
        if (d < best) nearest.clear();
        best = d;
        if (std::find(nearest.begin(), nearest.end(), name) == nearest.end()) nearest.push_back(name);
    }
    return nearest;
}

std::string didYouMean(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? std::string(translatedUtf8(N_(" or "))) : ", ";
        list += quotedForMessage(names[i]);
    }
    return formattedUtf8("; did you mean %1?", {list});
}
