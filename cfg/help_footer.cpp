#include "cfg/help_footer.h"

std::string helpFooter(std::string_view details) {
    const std::string shared =
        "Exit status: 0 done; 1 a value refused or a file that cannot be read (for check: a value out of "
        "range; for diff: the files differ, while a file that cannot be read is 2); 2 a usage error, an "
        "unknown setting name included.\n"
        "A refused command leaves the file byte for byte as it was; messages go to standard error.";
    if (details.empty()) return shared;
    return std::string(details) + "\n\n" + shared;
}
