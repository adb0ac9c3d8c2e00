// SPDX-License-Identifier: Apache-2.0
#include "cfg/cards_command.h"

#include "cfg/output_text.h"

#include <nlohmann/json.hpp>

int runCards(const VolumeSources& sources, bool json, CommandStreams io) {
    const std::vector<RemovableVolume> volumes = listRemovableVolumes(sources);
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const RemovableVolume& v : volumes) {
            list.push_back({{"label", v.label},
                            {"root", v.root.string()},
                            {"device", v.device},
                            {"fileSystem", v.fileSystem},
                            {"readOnly", v.readOnly},
                            {"holdsConfig", v.holdsConfig},
                            {"saveLeftovers", v.saveLeftovers}});
        }
        // Labels and paths are bytes from the system: escaped, and what is not UTF-8 replaced.
        io.out << jsonText(list) << "\n";
        return EXIT_DONE;
    }
    if (volumes.empty()) {
        io.out << "no removable volume is mounted\n";
        return EXIT_DONE;
    }
    for (const RemovableVolume& v : volumes) {
        io.out << shownName(v.label) << "\t" << shownName(v.root.string()) << "\t" << shownName(v.fileSystem)
               << (v.readOnly ? " read-only" : "") << "\t" << (v.holdsConfig ? "menu.cfg" : "no menu.cfg");
        // Hidden files that take room on the card until the next save of menu.cfg removes them.
        if (v.saveLeftovers > 0)
            io.out << ", " << v.saveLeftovers << (v.saveLeftovers == 1 ? " leftover" : " leftovers")
                   << " of interrupted saves";
        io.out << "\n";
    }
    return EXIT_DONE;
}
