// SPDX-License-Identifier: Apache-2.0
#include "platform/qt/window.h"
#include "settings/settings.h"
