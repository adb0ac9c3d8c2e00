// SPDX-License-Identifier: Apache-2.0
// The network texts from an operator of the provider database: its plans, the choice among them,
// and the texts as the 4G setup's OK would store them.
#include "presets/provider_lookup.h"
#include "rules/provider_fill.h"
#include "system/text.h"

#include "../support/provider_fixture.h"

#include <gtest/gtest.h>

namespace {

// The static is parsed on the first call and shared by the tests after that, so the references and
// pointers handed out by provider() stay valid until the program ends.
const ProviderDatabase& fixture() {
    static const ProviderDatabase db = parseProviderDatabase(PROVIDER_FIXTURE);
    return db;
}

// Both the country and the name must be in the fixture. The country is dereferenced at once; a
// missing name is first reported by name, so the failure says which table row is to blame.
const ProviderEntry& provider(std::string_view country, std::string_view name) {
    const ProviderEntry* p = findProvider(*findCountry(fixture(), country), name);
    EXPECT_NE(p, nullptr) << name;
    return *p;
}

// Keeps the order of the plans, so comparing the result checks the count, the wording and the
// order together.
std::vector<std::string> labels(const std::vector<ProviderPlan>& plans) {
    std::vector<std::string> out;
    for (const ProviderPlan& p : plans)
        out.push_back(p.label);
    return out;
}

using T = MmsTexts;
using HeldTexts = std::vector<std::pair<std::u16string MmsTexts::*, std::string>>;

// Texts that are not listed stay empty, which lets a case state a whole MmsTexts by its filled
// fields alone.
MmsTexts holding(const HeldTexts& texts) {
    MmsTexts t;
    // The first half of each pair is a pointer to a member, so a table row picks the field to fill
    // at run time.
    for (const auto& [held, text] : texts)
        t.*held = fromUtf8(text);
    return t;
}

// Every held text with its field, so that a difference names the text.
std::vector<std::string> named(const MmsTexts& t) {
    // The element number keeps rows apart that share one field name, and both sides of a
    // comparison walk the same table, so entries line up by position.
    std::vector<std::string> out;
    for (const MmsTextRow& row : MMS_TEXTS)
        out.push_back(std::string(row.info->name) + "[" + std::to_string(row.element) + "] " +
                      toUtf8(t.*row.held));
    return out;
}

// The plans are the pairings of internet and MMS entries: one of each gives one plan, two internet
// entries with one MMS entry give two. Without an MMS entry the internet entry still makes a plan,
// labelled by its APN when it has no name. An operator with nothing usable gives an empty list,
// not an error.
TEST(ProviderPlans, OnePlanPerDifferentSetting) {
    const struct {
        std::string_view country, name;
        std::vector<std::string> labels;
    } cases[] = {
        {"de", "Vodafone", {"Vodafone DE"}},                        // one internet, one MMS
        {"ad", "Andorra Telecom", {"Mobiland", "Mobiland Click!"}}, // two internet plans, one MMS
        {"is", "Nova", {"Nova MMS", "Nova MMS 2"}},                 // one internet, two MMS entries
        {"de", "Telekom Club & Friends", {"club.example.de"}},      // no MMS entry, no plan name
        {"us", "Verizon CDMA", {}},                                 // CDMA only
    };
    for (const auto& c : cases)
        EXPECT_EQ(labels(providerPlans(provider(c.country, c.name))), c.labels) << c.name;
}

// The entries differ in their name alone, and a name is not among the texts that get stored. They
// therefore fold into one plan, which keeps the label of the first entry.
TEST(ProviderPlans, EntriesThatStoreTheSameTextsCountOnce) {
    ProviderEntry p{{"Twice"}, {}, {}, false};
    ProviderApn a;
    a.apn = "same";
    a.name = "Prepaid";
    // Copied after the APN is set, so that the name changed below is the one difference.
    ProviderApn b = a;
    b.name = "Postpaid";
    p.apns = {a, b};
    EXPECT_EQ(labels(providerPlans(p)), (std::vector<std::string>{"Prepaid"}));
}

// The reverse of the case above: equal names but different APNs, so both plans must stay. Both
// labels get the APN in brackets, the first one too, so neither is left as a bare "Internet" that
// would fit both.
TEST(ProviderPlans, LabelsThatMeetAreToldApartByTheirApns) {
    ProviderEntry p{{"Same names"}, {}, {}, false};
    ProviderApn a;
    a.apn = "one.example";
    a.name = "Internet";
    ProviderApn b = a;
    b.apn = "two.example";
    p.apns = {a, b};
    EXPECT_EQ(labels(providerPlans(p)),
              (std::vector<std::string>{"Internet [one.example]", "Internet [two.example]"}));
}

// A choice is an index into the list of plans, or -1 with a reason. An exact label wins although
// another label starts with it: "Mobiland" gives 0 and is not confused with "Mobiland Click!".
// Case is ignored. "mms" fits both plans, so it is refused rather than settled by order.
TEST(ProviderPlans, ChoiceByLabelNameApnOrPlanKind) {
    const std::vector<ProviderPlan> plans = providerPlans(provider("ad", "Andorra Telecom"));
    const struct {
        std::string_view text;
        int plan;
        std::string_view reason;
    } cases[] = {
        {"Mobiland", 0, ""},
        {"mobiland click!", 1, ""},
        {"internetclic", 1, ""},
        {"postpaid", 0, ""},
        {"PREPAID", 1, ""},
        {"", -1, "2 different settings for it; choose a plan: \"Mobiland\", \"Mobiland Click!\""},
        {"mms", -1, "plan \"mms\" fits 2 settings"},
        {"weekly", -1, "no plan \"weekly\"; the plans are \"Mobiland\", \"Mobiland Click!\""},
    };
    for (const auto& c : cases) {
        const PlanChoice choice = choosePlan(plans, c.text);
        EXPECT_EQ(choice.plan, c.plan) << c.text;
        // The expected reason is searched for as a part of the real one. An empty string is found
        // at position 0 of any text, so rows that succeed leave the reason unchecked.
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos) << c.text << ": " << choice.reason;
    }
    // An empty text is enough when there is just one plan to take; with two plans the same text is
    // refused above.
    EXPECT_EQ(choosePlan(providerPlans(provider("de", "Vodafone")), "").plan, 0);
    // With no plans at all, the reason names the missing APN instead of offering an empty list to
    // choose from.
    const PlanChoice none = choosePlan(providerPlans(provider("us", "Verizon CDMA")), "");
    EXPECT_EQ(none.plan, -1);
    EXPECT_NE(none.reason.find("no APN"), std::string::npos) << none.reason;
}

// Each case runs the whole path: the plans of an operator, the choice, the texts of that plan,
// then their transfer into the held texts. An empty plan name serves for the operators that have a
// single plan.
TEST(ProviderPlans, TextsCleanedAsTheSetupStoresThem) {
    const struct {
        std::string_view country, name, plan;
        HeldTexts texts; // the other held texts stay empty
    } cases[] = {
        // An MMS server with a path loses its scheme only; the proxy is split at its port.
        {"ad",
         "Andorra Telecom",
         "Mobiland Click!",
         {{&T::mmsApn, "mms"},
          {&T::mmsAccount, "mms"},
          {&T::mmsPassword, "mms"},
          {&T::netApn, "internetclic"},
          {&T::mmsUrl, "mms.ad/mms/wapenc"},
          {&T::mmsProxyIp, "192.168.21.50"},
          {&T::mmsProxyPort, "8080"}}},
        // A proxy without a port is an HTTP proxy at port 80.
        {"is",
         "Siminn",
         "",
         {{&T::mmsApn, "mms.simi.is"},
          {&T::netApn, "internet.simi.is"},
          {&T::mmsUrl, "mmsc.simi.is"},
          {&T::mmsProxyIp, "10.1.1.1"},
          {&T::mmsProxyPort, "80"}}},
        // No MMS entry: only the 4G texts.
        {"de", "Telekom Club & Friends", "", {{&T::netApn, "club.example.de"}}},
        {"is",
         "Nova",
         "Nova MMS 2",
         {{&T::mmsApn, "mms2.nova.is"},
          {&T::netApn, "internet.nova.is"},
          {&T::mmsUrl, "mmsc2.nova.is"},
          {&T::mmsProxyIp, "10.10.10.11"},
          {&T::mmsProxyPort, "8080"}}},
    };
    for (const auto& c : cases) {
        const std::vector<ProviderPlan> plans = providerPlans(provider(c.country, c.name));
        const PlanChoice choice = choosePlan(plans, c.plan);
        // Must stop here on a failed choice: -1 cast to std::size_t would become a huge index in
        // the next line.
        ASSERT_GE(choice.plan, 0) << c.name << ": " << choice.reason;
        const PlanTexts texts = planTexts(plans[static_cast<std::size_t>(choice.plan)]);
        EXPECT_TRUE(texts.ok()) << texts.refusal;
        // Starts empty, so a text that the case does not list but the plan fills shows up as a
        // difference.
        MmsTexts held;
        applyPlanTexts(held, texts);
        EXPECT_EQ(named(held), named(holding(c.texts))) << c.name;
    }
}

// The plan is still listed in both cases; the refusal comes from planTexts. The proxy name counts
// 9 + 1 + 7 + 1 + 2 = 20 characters against a field of 15. The other APN fails on its one
// non-ASCII letter, written here as two UTF-8 bytes.
TEST(ProviderPlans, ValuesTheFieldsCannotHoldAreRefusedWithTheReason) {
    const struct {
        std::string_view country, name, reason;
    } cases[] = {
        {"no", "Long Proxy Mobil",
         "the MMS proxy \"mms-proxy.telenor.no\" has 20 characters; the camera's field holds 15"},
        {"us", "Caf\xc3\xa9 Wireless",
         "the internet APN \"caf\xc3\xa9.net\" holds characters the camera cannot store"},
    };
    for (const auto& c : cases) {
        const std::vector<ProviderPlan> plans = providerPlans(provider(c.country, c.name));
        // Guards the call of front() below, which needs at least one plan.
        ASSERT_EQ(plans.size(), 1u);
        const PlanTexts texts = planTexts(plans.front());
        EXPECT_FALSE(texts.ok());
        EXPECT_NE(texts.refusal.find(c.reason), std::string::npos) << texts.refusal;
    }
}

// The refusal gives lengths only, unlike those for a proxy or an APN, which quote the value.
TEST(ProviderPlans, PasswordsAreNeverQuotedInARefusal) {
    ProviderEntry p{{"Secret"}, {}, {}, false};
    ProviderApn a;
    a.apn = "secret.example";
    a.password = std::string(40, 'x');
    p.apns = {a};
    const PlanTexts texts = planTexts(providerPlans(p).front());
    // Compared in full rather than searched, so that a refusal which also quoted the value would
    // fail.
    EXPECT_EQ(texts.refusal, "the password has 40 characters; the camera's field holds 32");
}

// One text is filled beforehand to show that it is replaced, and a phone number, which no operator
// plan supplies, to show that it is kept.
TEST(ProviderPlans, FillsTheNineHeldTextsOnly) {
    MmsTexts held;
    held.phone1 = u"+1555";
    held.mmsApn = u"old";
    const std::vector<ProviderPlan> plans = providerPlans(provider("de", "Vodafone"));
    applyPlanTexts(held, planTexts(plans.front()));
    EXPECT_EQ(held.mmsApn, u"event.vodafone.de");
    EXPECT_EQ(held.netApn, u"web.vodafone.de");
    EXPECT_EQ(held.mmsUrl, u"139.7.24.1/servlets/mms");
    EXPECT_EQ(held.mmsProxyIp, u"139.7.29.17");
    EXPECT_EQ(held.mmsProxyPort, u"80");
    EXPECT_EQ(held.phone1, u"+1555");
}

} // namespace
