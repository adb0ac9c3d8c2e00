// SPDX-License-Identifier: Apache-2.0
#include "cfg/help_footer.h"

#include "language/translation.h"

// Builds the end of a command's help by placing the command's own details, if any, above the
// translated text on exit statuses.
std::string helpFooter(std::string_view details) {
    const std::string shared(translatedUtf8(N_(
        "Exit status: 0 done; 1 a value refused or a file that cannot be read (check: a value out of range;\n"
        "diff: the files differ, and a file that cannot be read is 2); 2 a usage error, an unknown setting\n"
        "name included; 3 (check) every value in range, but warnings: the camera will not work as set. A\n"
        "refused command leaves the file byte for byte as it was; a write that failed after it had begun\n"
        "changing the file (one written in place) says so.")));
    // Trailing newlines are dropped so that exactly one blank line follows the details; details of
    // newlines alone count as none.
    while (!details.empty() && details.back() == '\n')
        details.remove_suffix(1);
    if (details.empty()) return shared;
    return std::string(details) + "\n\n" + shared;
}
