// SPDX-License-Identifier: Apache-2.0
// The meanings behind the tool tips and the help: walked over every control of every template, so that a
// control added without a meaning, or a row left behind by a control taken away, fails here.
#include "language/translation.h"
#include "platform/control_meaning.h"
#include "platform/control_names.h"
#include "resources/dialog_templates.h"
#include "rules/meanings.h"
#include "system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool isStatic(const ControlTemplate& c) {
    return c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox || c.kind == ControlKind::Icon;
}

std::size_t positionOf(const DialogTemplate& t, int id) {
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].id == id) return i;
    ADD_FAILURE() << "template " << t.id << " has no control " << id;
    return 0;
}

std::size_t positionOfText(const DialogTemplate& t, std::string_view text) {
    for (std::size_t i = 0; i < t.controls.size(); ++i)
        if (t.controls[i].text && t.controls[i].text == text) return i;
    ADD_FAILURE() << "template " << t.id << " has no control \"" << text << "\"";
    return 0;
}

TEST(Meanings, EveryControlOfEveryWindowHasOne) {
    for (const DialogTemplate* t : allDialogTemplates()) {
        SCOPED_TRACE("template " + std::to_string(t->id));
        EXPECT_FALSE(windowPurpose(t->id).empty());
        for (std::size_t i = 0; i < t->controls.size(); ++i) {
            const ControlTemplate& c = t->controls[i];
            SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + (c.text ? c.text : "") + "\"");
            EXPECT_FALSE(meaningOfControl(*t, i).empty());
            // Every control that takes input has a row of its own: a label's or frame's borrowed meaning
            // is not enough for what the user changes.
            if (!isStatic(c)) {
                EXPECT_FALSE(controlMeaning(t->id, c.id).empty());
            }
        }
    }
}

TEST(Meanings, EveryRowIsAControlOfItsWindow) {
    for (const ControlMeaning& row : CONTROL_MEANINGS) {
        const DialogTemplate* t = findDialogTemplate(row.templateId);
        ASSERT_NE(t, nullptr) << row.templateId;
        EXPECT_TRUE(std::any_of(t->controls.begin(), t->controls.end(),
                                [&](const ControlTemplate& c) { return c.id == row.controlId; }))
            << "template " << row.templateId << " has no control " << row.controlId;
    }
    for (const WindowMeaning& w : WINDOW_MEANINGS)
        EXPECT_NE(findDialogTemplate(w.templateId), nullptr) << w.templateId;
}

// Labels take the meaning of the control they name, frames that of the first control inside them; a
// label beside the wrong control (the range notes under the main window's boxes) has a row of its own.
TEST(Meanings, LabelsAndFramesShareTheMeaningOfWhatTheyAreAbout) {
    struct Case {
        int templateId;
        const char* statik; // the label's or frame's text
        int about;          // the control whose meaning it shares
    };
    const Case cases[] = {
        {IDD_TARNWICK_DIALOG, "Interval", 1040},
        {IDD_TARNWICK_DIALOG, "(5sec-60sec)", 1035},
        {IDD_TARNWICK_DIALOG, " (3sec-60min)", 1040},
        {IDD_TARNWICK_DIALOG, "Serial No.", 1105},
        {IDD_MMS_SETUP, "Recipient Email", 1091},
        {IDD_MMS_SETUP, "Server for MMS", 1085},
        {IDD_MMS_SETUP, "http://", 1085},
        {IDD_MMS_SETUP, "Send Via", 1147},
        {IDD_TIMER, "Timer-2", 1132},
        {IDD_TIME_LAPSE, "SS", 1073},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.statik));
        const DialogTemplate& t = dialogTemplate(c.templateId);
        EXPECT_EQ(meaningOfControl(t, positionOfText(t, c.statik)),
                  meaningOfControl(t, positionOf(t, c.about)));
    }
    // Two boxes of one window with the same label are told apart by what they edit.
    const DialogTemplate& setup = dialogTemplate(IDD_MMS_SETUP);
    EXPECT_NE(meaningOfControl(setup, positionOf(setup, 1081)),
              meaningOfControl(setup, positionOf(setup, 1105)));
    EXPECT_EQ(meaningOfControl(setup, positionOf(setup, 1105)), settingMeaning("netApn"));
}

TEST(WindowHelp, ListsThePurposeThenEveryInputControlInTabOrder) {
    for (const DialogTemplate* t : allDialogTemplates()) {
        SCOPED_TRACE("template " + std::to_string(t->id));
        const std::u16string help = windowHelpText(*t);
        EXPECT_TRUE(help.starts_with(windowPurpose(t->id)));
        std::size_t at = 0;
        for (std::size_t i = 0; i < t->controls.size(); ++i) {
            if (isStatic(t->controls[i])) continue;
            const std::u16string_view meaning = meaningOfControl(*t, i);
            // Controls in a row with one meaning are told once, together.
            const std::size_t found = help.find(meaning, at);
            const std::size_t told = found == std::u16string::npos ? help.rfind(meaning) : found;
            ASSERT_NE(told, std::u16string::npos) << toUtf8(meaning);
            if (found != std::u16string::npos) at = found;
        }
    }
    const std::u16string main = windowHelpText(dialogTemplate(IDD_TARNWICK_DIALOG));
    // Named as a screen reader names them; the On/Off pair once.
    EXPECT_NE(main.find(u"\nLoad Config File: "), std::u16string::npos);
    EXPECT_NE(main.find(u"\nVideo Length: "), std::u16string::npos);
    EXPECT_NE(main.find(u"\nInterval unit: "), std::u16string::npos);
    EXPECT_NE(main.find(u"\nSerial No.: Whether"), std::u16string::npos);
    EXPECT_LT(main.find(u"\nLoad Config File: "), main.find(u"\nSave Config File: "));
    EXPECT_LT(main.find(u"\nExit: "), main.find(u"\nMode: "));
    const std::u16string setup = windowHelpText(dialogTemplate(IDD_MMS_SETUP));
    EXPECT_NE(setup.find(u"\nAPN (MMS APN): "), std::u16string::npos);
    EXPECT_NE(setup.find(u"\nAPN (4G Network Settings): "), std::u16string::npos);
    // Boxes in a row with one meaning are one entry, each name once.
    EXPECT_NE(setup.find(u"\nPhone 1, Phone 2, Phone 3 (Phone Number): A phone number"),
              std::u16string::npos);
    const std::u16string timer = windowHelpText(dialogTemplate(IDD_TIMER));
    EXPECT_NE(timer.find(u"\nStart Time (Timer-2): The time of day"), std::u16string::npos);
    EXPECT_EQ(timer.find(u"Start Time, Start Time"), std::u16string::npos);
}

TEST(Meanings, TextsFillTheirPlacesInOrder) {
    EXPECT_EQ(meaningText(u"Timer %1: it works from %2 to %3.", {u"2", u"07:30", u"18:00"}),
              u"Timer 2: it works from 07:30 to 18:00.");
    // A place without a value, and a percent sign that is no place, stay as written.
    EXPECT_EQ(meaningText(u"%1 of %2, 100%", {u"one"}), u"one of %2, 100%");
    EXPECT_EQ(windowHelpCaption(u"4G Setup"), u"Help: 4G Setup");
}

} // namespace

// Every meaning reaches the catalogues whole: a text the extraction cut (or missed) would show in English
// in every language. French translates all of them.
TEST(Meanings, EveryMeaningIsTranslatedInTheCatalogues) {
    ASSERT_TRUE(useLanguage("fr"));
    std::vector<std::u16string_view> texts;
    for (const SettingMeaning& m : SETTING_MEANINGS)
        texts.push_back(m.text);
    for (const WindowMeaning& w : WINDOW_MEANINGS)
        texts.push_back(w.purpose);
    for (const ControlMeaning& c : CONTROL_MEANINGS)
        if (!c.text.empty()) texts.push_back(c.text);
    for (const std::u16string_view t : {meaning_texts::HELP_CAPTION, meaning_texts::WARN_NO_SENDER,
                                        meaning_texts::WARN_TIMER, meaning_texts::NOBODY})
        texts.push_back(t);
    for (const std::u16string_view text : texts)
        EXPECT_NE(translated(text), text) << toUtf8(text);
    // The windows show them so: a control's meaning and the window's help in French.
    EXPECT_EQ(windowHelpText(dialogTemplate(IDD_TARNWICK_DIALOG)).find(u"Composes the config file"),
              std::u16string::npos);
    useLanguage("");
    EXPECT_NE(windowHelpText(dialogTemplate(IDD_TARNWICK_DIALOG)).find(u"Composes the config file"),
              std::u16string::npos);
}
