// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/name_filter.h"

#include "system/text.h"

// Trims both parts first, so stray blanks neither hide a pattern already in the label nor reach
// the result.
std::u16string qtNameFilter(const FileFilter& filter) {
    const std::u16string label(trimmed(filter.label));
    const std::u16string pattern(trimmed(filter.pattern));
    const std::u16string own = u"(" + pattern + u")";
    if (label.size() >= own.size() && label.compare(label.size() - own.size(), own.size(), own) == 0)
        return label;
    std::u16string patterns = pattern;
    // "Config" with "*.cfg;*.txt" ends up as "Config (*.cfg *.txt)".
    for (char16_t& c : patterns)
        if (c == u';') c = u' ';
    return label + u" (" + patterns + u")";
}
