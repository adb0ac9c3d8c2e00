// SPDX-License-Identifier: Apache-2.0
// The yardstick of a window opened and closed on Qt: an empty QDialog shown, painted once and closed.
// No Qt types here.
#pragma once

void showBareQtDialogOnce();
