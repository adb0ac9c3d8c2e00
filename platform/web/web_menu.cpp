// SPDX-License-Identifier: Apache-2.0
// The system menu's items that a dialog appends: the browser has no system menu, so they are offered on
// the window's context menu (the right button, the context-menu key or Shift+F10), as on Linux.
#include "language/translation.h"
#include "platform/control_names.h"
#include "platform/dialog.h"
#include "platform/web/web_window_system.h"
#include "system/text.h"

std::optional<unsigned> runSystemMenu(const std::vector<SystemMenuItem>& dialogItems, int x, int y) {
    // Separators only between items, as menus collapse them: none first, last or twice.
    std::vector<SystemMenuItem> items;
    for (const SystemMenuItem& item : dialogItems)
        if (!item.separator || (!items.empty() && !items.back().separator)) items.push_back(item);
    if (!items.empty() && !items.back().separator) items.push_back({true, 0, {}});
    items.push_back(
        {false, OPEN_ACCOUNTS_FILE_ITEM, std::u16string(translated(u"Open Sender Accounts File..."))});
    const int token = newWindowToken();
    val menu = element("dialog", "menu");
    menu.call<void>("setAttribute", std::string("role"), std::string("menu"));
    menu.set("style", std::string("left:") + px(x) + ";top:" + px(y));
    std::optional<val> first;
    for (const SystemMenuItem& item : items) {
        if (item.separator) {
            val line = element("hr");
            line.call<void>("setAttribute", std::string("role"), std::string("separator"));
            menu.call<void>("appendChild", line);
            continue;
        }
        val entry = element("button", "menu-item");
        entry.set("type", std::string("button"));
        entry.call<void>("setAttribute", std::string("role"), std::string("menuitem"));
        const std::string text = toUtf8(item.text);
        entry.set("textContent", withoutMnemonic(text.c_str()));
        if (const char key = mnemonicOf(text.c_str())) entry.set("accessKey", std::string(1, key));
        glue().call<void>("post", entry, token, std::string("answer"), static_cast<int>(item.id));
        menu.call<void>("appendChild", entry);
        if (!first) first = entry;
    }
    if (!first) return std::nullopt;
    glue().call<void>("window", menu, token);
    document()["body"].call<void>("appendChild", menu);
    menu.call<void>("showModal");
    first->call<void>("focus");
    std::optional<unsigned> chosen;
    for (;;) {
        const WebEvent event = nextEventOf(token);
        if (event.type == "answer") {
            chosen = static_cast<unsigned>(event.number);
            break;
        }
        if (event.type == "cancel" || event.type == "menu") break;
    }
    menu.call<void>("close");
    menu.call<void>("remove");
    return chosen;
}
