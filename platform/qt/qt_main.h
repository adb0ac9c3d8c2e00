// SPDX-License-Identifier: Apache-2.0
// Start-up of the program on real windows. No Qt types here, so that app/ needs no Qt headers.
#pragma once

#include <functional>

struct Icon;

// Creates the application, installs the Qt window system, sets the application icon, and calls start()
// (the application's InitInstance, which runs the main window modally). Returns the exit code, 0.
int runWithQt(int argc, char** argv, const std::function<void()>& start);

// The application's icon, shown by every window until its dialog sets another; nullptr before one is set.
void setApplicationIcon(const Icon& icon);
const Icon* applicationIcon();
