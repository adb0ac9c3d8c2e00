// SPDX-License-Identifier: Apache-2.0
#include "platform/dialog.h"
#include "platform/win32/dialog_host.h"
