// SPDX-License-Identifier: Apache-2.0
#include "platform/web/web_main.h"

#include "language/translation.h"
#include "platform/web/web_window_system.h"

int runWithWeb(const std::function<void()>& start, std::string accountsFile) {
    WebWindowSystem ws(std::move(accountsFile));
    WindowSystem* previous = setWindowSystem(&ws);
    start();
    setWindowSystem(previous);
    // The main window has closed, as the program would end: the page says how to start it again.
    val note = element("p", "ended");
    note.set("textContent",
             std::string(translatedUtf8("Tarnwick has closed. Reload the page to start it again.")));
    document()["body"].call<void>("appendChild", note);
    return 0;
}
