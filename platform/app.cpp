// SPDX-License-Identifier: Apache-2.0
#include "platform/app.h"

namespace {
CWinApp* theApplication = nullptr;
}

CWinApp::CWinApp() {
    theApplication = this;
}
CWinApp::~CWinApp() {
    // A later object may have taken the pointer over; then it must stay set.
    if (theApplication == this) theApplication = nullptr;
}

CWinApp* AfxGetApp() {
    return theApplication;
}
