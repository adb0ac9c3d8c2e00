// SPDX-License-Identifier: Apache-2.0
#include "cellular/mms_setup_dlg.h"
#include "settings/settings.h"
