// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg cards: the mounted removable volumes, where the camera's card shows up.
#pragma once

#include "cfg/commands.h"
#include "system/removable_volumes.h"

// One line per volume (label, root, file system, whether menu.cfg is in its root), or a JSON array with
// --json. Always 0: no card is an answer too.
int runCards(const VolumeSources& sources, bool json, CommandStreams io);
