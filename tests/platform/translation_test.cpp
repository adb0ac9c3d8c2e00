// SPDX-License-Identifier: Apache-2.0
// Which catalogue a user's languages pick, what the environment says the languages are, and what a
// chosen catalogue does to the windows' texts.
#include "language/translation.h"
#include "language/user_language.h"
#include "platform/control.h"
#include "platform/control_names.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"
#include "settings/text_field.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Follows a user's language settings from the tags and environment variables to the texts in the
// windows. The first two suites pass tags and variable values as plain arguments to catalogueFor()
// and languagesOfEnvironment(). The ChosenCatalogue tests then switch the catalogue and read
// single texts, dialogs, messages, lists and field names. The chosen catalogue is global, so the
// fixture's TearDown drops it after each test.
struct Choice {
    std::vector<std::string> tags;
    std::string catalogue;
};

class CatalogueChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(CatalogueChoice, PicksTheFirstLanguageWithACatalogue) {
    EXPECT_EQ(catalogueFor(GetParam().tags), GetParam().catalogue);
}

// Joins the tags into a readable test name: {"de_DE", "it_IT"} becomes "de_DE_then_it_IT".
// GoogleTest refuses characters such as "-", "." and "@" in these names, so the raw text goes
// through caseName() last.
std::string tagsName(const Choice& c) {
    std::string name;
    for (const std::string& t : c.tags)
        name += (name.empty() ? "" : "_then_") + t;
    return caseName(name);
}

// A language without a catalogue is passed over, so de_DE then it_IT picks it. C and POSIX end the
// search instead: the fr after them is not reached. Case, encoding and the separator do not
// matter, and zh_TW falls back to the one Chinese catalogue.
INSTANTIATE_TEST_SUITE_P(Tags, CatalogueChoice,
                         ::testing::Values(Choice{{"fr_FR.UTF-8"}, "fr"}, Choice{{"fr-CA"}, "fr"},
                                           Choice{{"pt_BR"}, "pt"}, Choice{{"zh_CN.UTF-8"}, "zh_CN"},
                                           Choice{{"zh-Hans-CN"}, "zh_CN"}, Choice{{"zh_TW"}, "zh_CN"},
                                           Choice{{"sv_SE.UTF-8@euro"}, "sv"}, Choice{{"en_US.UTF-8"}, "en"},
                                           Choice{{"de_DE", "it_IT"}, "it"}, Choice{{"de_DE", "pl"}, ""},
                                           Choice{{"C"}, ""}, Choice{{"POSIX", "fr"}, ""},
                                           Choice{{"C.UTF-8", "fr"}, ""}, Choice{{"", "JA-jp"}, "ja"},
                                           Choice{{}, ""}),
                         [](const auto& p) { return tagsName(p.param); });

// One setting of the four variables and the languages expected from it, best first. A null pointer
// stands for a variable that is not set, which is a different case from one set to nothing.
struct Environment {
    const char* name;
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::vector<std::string> languages;
};

class EnvironmentLanguages : public ::testing::TestWithParam<Environment> {};

TEST_P(EnvironmentLanguages, FollowGettextsOrder) {
    const Environment& e = GetParam();
    EXPECT_EQ(languagesOfEnvironment(e.language, e.lcAll, e.lcMessages, e.lang), e.languages);
}

// The locale is the first of LC_ALL, LC_MESSAGES and LANG that has a value. The LANGUAGE list
// replaces it: "sv:fr" with hu_HU gives sv and fr, without hu_HU. If the locale is C or C.UTF-8
// the list is ignored and the result is just C.
INSTANTIATE_TEST_SUITE_P(
    Variables, EnvironmentLanguages,
    ::testing::Values(Environment{"NothingSet", nullptr, nullptr, nullptr, nullptr, {"C"}},
                      Environment{"LangAlone", nullptr, nullptr, nullptr, "hu_HU.UTF-8", {"hu_HU.UTF-8"}},
                      Environment{"LcMessagesBeforeLang", nullptr, nullptr, "nl_NL", "hu_HU", {"nl_NL"}},
                      Environment{"LcAllBeforeLcMessages", nullptr, "ru_RU", "nl_NL", "hu_HU", {"ru_RU"}},
                      Environment{"EmptyLcAllPassedOver", nullptr, "", "nl_NL", nullptr, {"nl_NL"}},
                      Environment{
                          "LanguageListBeforeTheLocale", "sv:fr", nullptr, nullptr, "hu_HU", {"sv", "fr"}},
                      Environment{"LanguageIgnoredInTheCLocale", "sv:fr", "C", nullptr, "hu_HU", {"C"}},
                      Environment{"LanguageIgnoredInCUtf8", "sv", nullptr, nullptr, "C.UTF-8", {"C"}},
                      Environment{"EmptyLanguageTakesTheLocale", "", nullptr, nullptr, "it_IT", {"it_IT"}}),
    [](const auto& p) { return std::string(p.param.name); });

class ChosenCatalogue : public ::testing::Test {
  protected:
    void TearDown() override { useLanguage(""); }
    // Takes the place of the real windows: dialogs can be made without a screen, and messages
    // shown are kept in ws_.messages to be read back.
    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};
};

TEST_F(ChosenCatalogue, NoneShowsTheSourcesAndEnglishTranslatesOnlyTheChineseRefusals) {
    ASSERT_FALSE(useLanguage(""));
    EXPECT_EQ(translated(u"请输入一个正整数。"), u"请输入一个正整数。");
    EXPECT_EQ(currentLanguage(), "");
    ASSERT_TRUE(useLanguage("en"));
    EXPECT_EQ(translated(u"请输入一个正整数。"), u"Please enter a positive integer.");
    EXPECT_EQ(translated(u"Japenese"), u"Japenese") << "the camera's own spelling stays in English";
    // The sentence is looked up with its %1 still in it and the argument is put in afterwards, so
    // one catalogue entry serves any number.
    EXPECT_EQ(formatted(u"输入的字符请不要多于 %1 个。", {u"32"}),
              u"Please enter no more than 32 characters.");
    EXPECT_FALSE(useLanguage("xx"));
    EXPECT_EQ(translated(u"Cancel"), u"Cancel");
}

// A backend with a list of its own (the browser's navigator.languages) chooses with it, and the override
// comes before the environment's list.
TEST_F(ChosenCatalogue, ABackendsOwnListAndTheOverrideChooseTheCatalogue) {
    const std::vector<std::string> browser{"de-DE", "pt-BR", "en"};
    // German has no catalogue, so pt-BR decides and the en after it is not reached.
    EXPECT_EQ(chooseLanguageFrom(browser), "pt");
    EXPECT_EQ(currentLanguage(), "pt");
    EXPECT_EQ(chooseLanguageFrom(std::vector<std::string>{"pl"}), "");
    // The pt chosen before must not linger when a new choice finds no catalogue.
    EXPECT_EQ(currentLanguage(), "");
#ifndef _WIN32 // Windows asks GetUserPreferredUILanguages, not the environment
    ::setenv(LANGUAGE_OVERRIDE_VARIABLE, "ja:fr", 1);
    ::setenv("LANGUAGE", "it", 1);
    ::setenv("LANG", "hu_HU.UTF-8", 1);
    // The override may be a list too, and its first entry wins over LANGUAGE and LANG.
    EXPECT_EQ(chooseUserLanguage(), "ja");
    ::setenv(LANGUAGE_OVERRIDE_VARIABLE, "", 1);
    // An override set to nothing counts as not set. LANG names a real locale here because LANGUAGE
    // would be ignored under C.
    EXPECT_EQ(chooseUserLanguage(), "it");
    ::setenv(LANGUAGE_OVERRIDE_VARIABLE, "C", 1);
    // C as the override turns translation off, although LANGUAGE and LANG both name languages that
    // have a catalogue.
    EXPECT_EQ(chooseUserLanguage(), "");
    ::unsetenv("LANGUAGE");
    ::unsetenv("LANG");
#endif
}

TEST_F(ChosenCatalogue, EveryLanguageHasItsCatalogueAndKeepsCameraDataAsItIs) {
    for (const char* code : {"en", "fr", "es", "pt", "nl", "it", "zh_CN", "ru", "ja", "hu", "sv"}) {
        ASSERT_TRUE(useLanguage(code)) << code;
        EXPECT_EQ(currentLanguage(), code);
        EXPECT_EQ(translated(u"5M  2592x1944"), u"5M  2592x1944") << code;
        if (std::string_view(code) != "en") {
            // English is left out because the source text is English already. For the other codes
            // an unchanged text would mean a catalogue without this entry.
            EXPECT_NE(translated(u"Cancel"), u"Cancel") << code;
        }
    }
}

// A dialog made after a change of language shows the new catalogue's texts, though its template's texts
// were converted once already; a list keeps its positions.
TEST_F(ChosenCatalogue, DialogsMadeAfterAChangeShowTheNewLanguage) {
    const DialogTemplate& t = dialogTemplate(IDD_TIMER);
    std::vector<std::u16string> captions;
    for (const char* code : {"", "fr", "de", "ja"}) {
        // The result is not checked, because two of these codes have no catalogue. As "de" follows
        // "fr", a failed choice must also drop the French texts.
        useLanguage(code);
        CDialogEx d(t, nullptr);
        captions.push_back(d.windowText());
        EXPECT_EQ(d.GetDlgItemText(IDCANCEL), translated(u"Cancel")) << code;
    }
    EXPECT_EQ(captions[0], u"Timer Setting");
    EXPECT_EQ(captions[1], u"Réglage des minuteries");
    EXPECT_EQ(captions[2], u"Timer Setting") << "a language without a catalogue shows the sources";
    EXPECT_EQ(captions[3], u"タイマー設定");
}

TEST_F(ChosenCatalogue, MessagesAndListsAreShownTranslated) {
    useLanguage("sv");
    showMessage(u"Empty name!", MbIcon::Warning);
    // The next lines read the first message, so the test has to stop here if none was recorded.
    ASSERT_EQ(ws_.messages.size(), 1u);
    EXPECT_EQ(ws_.messages[0].text, u"Tomt namn!");
    EXPECT_EQ(ws_.messages[0].caption, u" ");

    CDialogEx d(dialogTemplate(IDD_TARNWICK_DIALOG), nullptr);
    Control& list = d.item(1000);
    constexpr std::u16string_view entries[] = {u"Picture", u"Video", u"12M 4032x3024"};
    list.addStaticStrings(entries);
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items()[0], u"Bild");
    // The Swedish word is the same as the source, so only the first entry shows a change. The
    // resolution below stays as it is.
    EXPECT_EQ(list.items()[1], u"Video");
    EXPECT_EQ(list.items()[2], u"12M 4032x3024");
}

// A screen reader and a refusal name a field by its label and group as the window shows them.
TEST_F(ChosenCatalogue, FieldsAreNamedInTheWindowsLanguage) {
    const DialogTemplate& setup = dialogTemplate(IDD_MMS_SETUP);
    constexpr int NET_ACCOUNT = 1107;
    // The quoted part is the field's label, the part in brackets the caption of the group around
    // it, here the text of control 1103.
    EXPECT_EQ(fieldNameForMessages(setup, NET_ACCOUNT), u"\"Account\" (4G Network Settings)");
    useLanguage("fr");
    EXPECT_EQ(fieldNameForMessages(setup, NET_ACCOUNT), u"\"Compte\" (Réseau 4G)");
    EXPECT_EQ(cannotHoldMessage(fieldNameForMessages(setup, NET_ACCOUNT), u"é"),
              u"\"Compte\" (Réseau 4G) ne peut pas contenir le caractère « é ».");
    // spokenNameOf() takes a position in the template and not an id, so the 3 in the calls below
    // has to match this index.
    const ControlTemplate& hour = dialogTemplate(IDD_TIMER).controls[3];
    ASSERT_NE(hour.spokenName, nullptr);
    EXPECT_EQ(spokenNameOf(dialogTemplate(IDD_TIMER), 3).name, translatedUtf8(hour.spokenName));
    // Without this the line above would also pass if French had no entry and both sides gave back
    // the source text.
    EXPECT_NE(spokenNameOf(dialogTemplate(IDD_TIMER), 3).name, hour.spokenName);
}

} // namespace
