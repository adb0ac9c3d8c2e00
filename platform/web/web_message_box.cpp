// SPDX-License-Identifier: Apache-2.0
// Message boxes as modal elements of the page: the caption, the icon, the text and the buttons of the
// request; the first button has the keyboard, as the platforms' boxes give it.
#include "language/translation.h"
#include "platform/web/web_window_system.h"

#include "platform/types.h"
#include "system/text.h"

#include <vector>

namespace {

// Builds the box from the request, shows it modally and waits for events carrying its own token
// until one of them settles the answer; then the element leaves the page and the id is returned.
// Two lookups turn the icon into a style class and a mark. One table of texts and answers makes
// the buttons and also resolves Enter, so the button elements must stay in the table's order.
const char* iconClass(MbIcon icon) {
    switch (icon) {
    case MbIcon::Information:
        return "mb-icon information";
    case MbIcon::Warning:
        return "mb-icon warning";
    case MbIcon::Question:
        return "mb-icon question";
    case MbIcon::Stop:
        return "mb-icon stop";
    }
    // A value outside the four cases keeps the base class alone, and iconMark gives it no mark.
    return "mb-icon";
}

const char* iconMark(MbIcon icon) {
    switch (icon) {
    case MbIcon::Information:
        return "i";
    case MbIcon::Warning:
        return "!";
    case MbIcon::Question:
        return "?";
    case MbIcon::Stop:
        return "\u2715";
    }
    return "";
}

struct BoxButton {
    const char* text;
    int answer;
};

} // namespace

int WebWindowSystem::messageBox(const MessageBoxRequest& request) {
    const int token = newWindowToken();
    // The token keeps the ids of boxes apart: token 7 gives w7-title and w7-text, which the two
    // aria attributes refer to.
    const std::string id = "w" + std::to_string(token);
    val box = element("dialog", "window message-box");
    box.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
    box.call<void>("setAttribute", std::string("aria-labelledby"), id + "-title");
    box.call<void>("setAttribute", std::string("aria-describedby"), id + "-text");
    val caption = element("div", "caption");
    val title = element("span", "title");
    title.set("id", id + "-title");
    setText(title, request.caption);
    caption.call<void>("appendChild", title);
    box.call<void>("appendChild", caption);
    val body = element("div", "mb-body");
    val icon = element("div", iconClass(request.icon));
    icon.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    icon.set("textContent", std::string(iconMark(request.icon)));
    body.call<void>("appendChild", icon);
    val text = element("div", "mb-text");
    text.set("id", id + "-text");
    setText(text, request.text);
    body.call<void>("appendChild", text);
    box.call<void>("appendChild", body);
    val row = element("div", "mb-buttons");
    const bool yesNo = request.buttons == MbButtons::YesNo;
    // The texts are kept untranslated in the table; the translation happens as each button is
    // made.
    const std::vector<BoxButton> buttons = yesNo
                                               ? std::vector<BoxButton>{{N_("Yes"), IDYES}, {N_("No"), IDNO}}
                                               : std::vector<BoxButton>{{N_("OK"), IDOK}};
    std::vector<val> elements;
    for (const BoxButton& b : buttons) {
        val button = element("button", "push");
        button.set("type", std::string("button"));
        button.set("textContent", std::string(translatedUtf8(b.text)));
        // The button's answer comes back as the number of an "answer" event, which the loop below
        // reads.
        glue().call<void>("post", button, token, std::string("answer"), b.answer);
        row.call<void>("appendChild", button);
        elements.push_back(button);
    }
    box.call<void>("appendChild", row);
    glue().call<void>("window", box, token);
    document()["body"].call<void>("appendChild", box);
    box.call<void>("showModal");
    // Both tables have at least one entry, so there is a first button: Yes or OK.
    elements.front().call<void>("focus");
    // 0 means not answered yet, so no button may use it as its answer: the loop would go on
    // waiting.
    int answer = 0;
    // Inputs of the page itself (token 0) arrive here too and match no branch. They leave the
    // answer at 0, as does Enter while none of the buttons is the active element.
    while (answer == 0) {
        const WebEvent event = nextEventOf(token);
        if (event.type == "answer") {
            answer = event.number;
        } else if (event.type == "enter") {
            // Enter presses the button that has the keyboard.
            for (std::size_t i = 0; i < elements.size(); ++i)
                if (document()["activeElement"] == elements[i]) answer = buttons[i].answer;
        } else if ((event.type == "cancel" || event.type == "close") && !yesNo) {
            // A box with only OK closes with Escape as with OK; a question waits for its answer.
            answer = IDOK;
        }
    }
    // Closing comes before removing, since it is close() that gives the keyboard back to the
    // element that had it before the box.
    box.call<void>("close");
    box.call<void>("remove");
    return answer;
}
