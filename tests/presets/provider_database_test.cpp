// SPDX-License-Identifier: Apache-2.0
// Reading the provider database, finding its countries and operators, and where it is looked for.
#include "presets/provider_database.h"
#include "presets/provider_lookup.h"
#include "system/provider_database_location.h"
#include "system/text.h"

#include "../support/provider_fixture.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the provider database at three levels: parsing XML text, looking up countries and
// operators in the result, and choosing which file on disk to read. This function parses the
// fixture text on first use and hands the same constant object to the tests that ask for it, so
// they can index its countries by position and compare the addresses that lookups return. Tests of
// reading and locating files use paths or temporary files instead. One test switches the
// process-wide database, and the last one reads the system's installed copy, skipping itself where
// there is none.
const ProviderDatabase& fixture() {
    static const ProviderDatabase db = parseProviderDatabase(PROVIDER_FIXTURE);
    return db;
}

// Looks up the country first and then the operator in it, by whole name. EXPECT is used because
// ASSERT cannot return from a function with a result. A failed lookup is therefore recorded and
// the test goes on with an empty static entry instead of following a null pointer.
const ProviderEntry& providerOf(std::string_view country, std::string_view name) {
    const ProviderCountry* c = findCountry(fixture(), country);
    EXPECT_NE(c, nullptr) << country;
    const ProviderEntry* p = c ? findProvider(*c, name) : nullptr;
    EXPECT_NE(p, nullptr) << name;
    static const ProviderEntry none{{"none"}, {}, {}, false};
    return p ? *p : none;
}

TEST(ProviderDatabase, ReadsCountriesInFileOrderWithDecodedNames) {
    const ProviderDatabase& db = fixture();
    // Stops here on a failed parse, since the lines below index countries and providers by fixed
    // position.
    ASSERT_TRUE(db.loaded()) << db.problem;
    std::vector<std::string> codes, names;
    for (const ProviderCountry& c : db.countries) {
        codes.push_back(c.code);
        names.push_back(c.name);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"ad", "de", "is", "no", "us"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Andorra", "Germany", "Iceland", "Norway", "United States"}));
    EXPECT_EQ(db.providerCount(), 8u);
    // Character references and the predefined entities are decoded; the localised name comes second.
    const ProviderCountry& iceland = db.countries[2];
    // C3 AD is the UTF-8 form of í. The hex escape ends by itself because the next letter, m, is
    // not a hex digit; a letter from a to f there would need the literal split.
    EXPECT_EQ(iceland.providers[0].names, (std::vector<std::string>{"S\xc3\xadminn", "Siminn"}));
    EXPECT_EQ(db.countries[1].providers[1].name(), "Telekom Club & Friends");
    EXPECT_EQ(db.countries[4].providers[1].apns.at(0).apn, "caf\xc3\xa9.net");
}

TEST(ProviderDatabase, ReadsEveryValueOfAnApn) {
    const ProviderEntry& andorra = providerOf("ad", "Andorra Telecom");
    ASSERT_EQ(andorra.apns.size(), 3u);
    EXPECT_EQ(andorra.networks, (std::vector<NetworkId>{{"213", "03"}}));
    const ProviderApn& prepaid = andorra.apns[1];
    EXPECT_EQ(prepaid.apn, "internetclic");
    EXPECT_EQ(prepaid.name, "Mobiland Click!");
    EXPECT_EQ(prepaid.plans, (std::vector<std::string>{"prepaid"}));
    EXPECT_TRUE(prepaid.servesInternet());
    EXPECT_FALSE(prepaid.servesMms());
    const ProviderApn& mms = andorra.apns[2];
    EXPECT_EQ(mms.username, "mms");
    EXPECT_EQ(mms.password, "mms");
    EXPECT_EQ(mms.mmsc, "http://mms.ad/mms/wapenc");
    EXPECT_EQ(mms.mmsProxy, "192.168.21.50:8080");
    EXPECT_TRUE(mms.servesMms());
    EXPECT_FALSE(mms.servesInternet());
}

TEST(ProviderDatabase, UsageDecidesWhatAnApnServes) {
    // An empty usage counts as internet, so an entry that says nothing is still usable. A joined
    // usage serves each service named between its hyphens: "mms-internet-hipri" gives both, while
    // "wap" alone gives neither.
    const struct {
        std::string usage;
        bool internet, mms;
    } cases[] = {
        {"", true, false},     {"internet", true, false},          {"mms", false, true},
        {"wap", false, false}, {"mms-internet-hipri", true, true}, {"mms-internet-hipri-fota", true, true}};
    for (const auto& c : cases) {
        ProviderApn apn;
        apn.usage = c.usage;
        EXPECT_EQ(apn.servesInternet(), c.internet) << c.usage;
        EXPECT_EQ(apn.servesMms(), c.mms) << c.usage;
    }
}

TEST(ProviderDatabase, CdmaOnlyOperatorHasNoApn) {
    const ProviderEntry& verizon = providerOf("us", "Verizon CDMA");
    EXPECT_TRUE(verizon.cdma);
    EXPECT_TRUE(verizon.apns.empty());
    EXPECT_TRUE(verizon.networks.empty());
}

TEST(ProviderDatabase, RefusesWhatIsNotTheDatabase) {
    const struct {
        std::string_view text;
        std::string_view problem;
    } cases[] = {
        {"", "not XML"},
        {"<serviceproviders format=\"2.0\"><country code=\"ad\">", "not XML"},
        {"<serviceproviders format=\"2.0\">\n<country code=\"ad\">\n</provider>", "(line 3)"},
        {"<providers format=\"2.0\"/>", "<providers>"},
        {"<serviceproviders format=\"1.0\"/>", "format \"1.0\""},
        {"<serviceproviders format=\"2.0\"><country><name>X</name></country></serviceproviders>",
         "without its code"},
        {"<serviceproviders format=\"2.0\"><country code=\"xx\"><provider/></country></serviceproviders>",
         "<provider> without a name in country xx"},
        {"<serviceproviders format=\"2.0\"><country code=\"xx\"><provider><name>P</name><gsm><apn/></gsm>"
         "</provider></country></serviceproviders>",
         "<apn> without its value"},
    };
    for (const auto& c : cases) {
        const ProviderDatabase db = parseProviderDatabase(c.text);
        EXPECT_EQ(db.status, ProviderDatabaseStatus::Malformed) << c.text;
        EXPECT_NE(db.problem.find(c.problem), std::string::npos) << c.text << ": " << db.problem;
        // A refusal is total: in the last cases the country xx has already been opened when its
        // provider fails, and even so no country is left behind.
        EXPECT_TRUE(db.countries.empty());
    }
}

TEST(ProviderDatabase, MissingOrBrokenFileSaysWhyAndThatThePresetsStillWork) {
    // Absent and Malformed are separate results: a missing file leads to the remedy text, a broken
    // one to the parser's problem.
    const ProviderDatabase absent = readProviderDatabase("/nonexistent/serviceproviders.xml");
    EXPECT_EQ(absent.status, ProviderDatabaseStatus::Absent);
    const std::string message = providerDatabaseMessage(absent);
    EXPECT_NE(message.find("/nonexistent/serviceproviders.xml"), std::string::npos) << message;
    EXPECT_NE(message.find(PROVIDER_DATABASE_REMEDY), std::string::npos) << message;
    EXPECT_NE(message.find("built-in operator presets still work"), std::string::npos) << message;

    const ProviderFixtureFile broken("<serviceproviders format=\"2.0\">");
    const ProviderDatabase db = readProviderDatabase(broken.path());
    EXPECT_EQ(db.status, ProviderDatabaseStatus::Malformed);
    // The path is kept after a failed parse too, so a message can name the file.
    EXPECT_EQ(db.path, broken.path());
    EXPECT_NE(providerDatabaseMessage(db).find("not XML"), std::string::npos);

    const ProviderFixtureFile good;
    const ProviderDatabase read = readProviderDatabase(good.path());
    EXPECT_TRUE(read.loaded()) << read.problem;
    EXPECT_EQ(providerDatabaseMessage(read), good.path().string() + ": 5 countries, 8 operators");
}

TEST(ProviderDatabase, ProcessWideDatabaseComesFromTheNamedFile) {
    const ProviderFixtureFile file;
    useProviderDatabaseFile(file.path());
    EXPECT_TRUE(providerDatabase().loaded());
    EXPECT_EQ(providerDatabase().countries.size(), 5u);
    // The second call comes after the database has been read, so naming another file must replace
    // what was loaded. The setting belongs to the process and remains after this test; a test that
    // needs the process-wide database has to name its own file.
    useProviderDatabaseFile("/nonexistent/serviceproviders.xml");
    EXPECT_EQ(providerDatabase().status, ProviderDatabaseStatus::Absent);
}

TEST(ProviderLookup, FindsCountriesByNameOrCodeAndOperatorsByAnyName) {
    const ProviderDatabase& db = fixture();
    // Case and surrounding spaces are ignored. Comparing addresses shows that the result points
    // into the database itself and is not a copy.
    for (std::string_view text : {"Andorra", "andorra", "AD", " ad "})
        EXPECT_EQ(findCountry(db, text), &db.countries[0]) << text;
    // The whole name is needed here, unlike in operatorMatches, which accepts a part.
    EXPECT_EQ(findCountry(db, "Andorr"), nullptr);
    const ProviderCountry& iceland = db.countries[2];
    EXPECT_EQ(findProvider(iceland, "SIMINN"), &iceland.providers[0]);
    EXPECT_EQ(findProvider(iceland, "S\xc3\xadminn"), &iceland.providers[0]);
    EXPECT_EQ(findProvider(iceland, "nova  "), &iceland.providers[1]);
    EXPECT_TRUE(sameName("S\xc3\xadminn", "SIMINN"));
    EXPECT_TRUE(sameName("\xc3\x89IREANN", "eireann"));
    EXPECT_FALSE(sameName("\xc3\x97", "*")); // a sign is not a letter without its marks
    EXPECT_EQ(findProvider(iceland, "Nov"), nullptr);
}

TEST(ProviderLookup, OperatorMatchesPartOfANameOrItsNetworkCode) {
    const ProviderEntry& siminn = providerOf("is", "Siminn");
    for (std::string_view text : {"simin", "S\xc3\xadm", "minn"})
        EXPECT_TRUE(operatorMatches(siminn, text)) << text;
    const ProviderEntry& club = providerOf("de", "Telekom Club & Friends");
    // The network 262 01 is found with a slash, a space or nothing between its two halves.
    for (std::string_view text : {"club", "CLUB &", "Telekom", "26201", "262/01", "262 01"})
        EXPECT_TRUE(operatorMatches(club, text)) << text;
    // A text longer than the matching word fails, as does another network of the same country. The
    // country half, 262, is not enough alone, or it would match every operator with a network
    // there.
    for (std::string_view text : {"clubs", "26202", "262"})
        EXPECT_FALSE(operatorMatches(club, text)) << text;
}

TEST(ProviderLookup, LinksAnOperatorToThePresetOfTheSameCountryAndName) {
    const ProviderDatabase& db = fixture();
    const auto link = presetOf(db.countries[1], db.countries[1].providers[0]);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->country, 12); // Germany
    EXPECT_EQ(link->op, 3);       // Vodafone
    // The country has presets, but none under this operator's name, so the country alone makes no
    // link.
    EXPECT_FALSE(presetOf(db.countries[1], db.countries[1].providers[1]));
    EXPECT_FALSE(presetOf(db.countries[0], db.countries[0].providers[0])); // no preset country
    // Every catalogue country has its code.
    EXPECT_EQ(PRESET_COUNTRY_CODES.size(), carrierCatalogue().countries.size());
}

TEST(ProviderLookup, NearestNamesPutPartsFirstThenSpellings) {
    const std::vector<std::string> names = {"Vodafone", "Telekom", "Vodafone Red", "O2", "Telenor"};
    // No name contains "vodaphone", so spelling decides: Vodafone is two edits away (p to f, h
    // dropped) and Vodafone Red is six, with its four extra characters.
    EXPECT_EQ(nearestNames(names, "vodaphone", 2), (std::vector<std::string>{"Vodafone", "Vodafone Red"}));
    EXPECT_EQ(nearestNames(names, "red", 1), (std::vector<std::string>{"Vodafone Red"}));
    EXPECT_EQ(nearestNames(names, "Telekon", 1), (std::vector<std::string>{"Telekom"}));
    // A count above the number of names returns them all, however little they resemble the text.
    EXPECT_EQ(nearestNames(names, "x", 10).size(), names.size());
}

// The nearest names skip the names that cannot win, and the rest of the distances that cannot: the
// result is still every name ranked by its whole distance (a part first), the earlier first among
// equals, each once, for any count. Names with ties, copies and lengths far apart; texts near, far,
// empty, and much longer than any name.
TEST(ProviderLookup, NearestNamesAreTheNamesRankedByTheirWholeDistance) {
    // Two names appear twice, so these 17 entries give 15 different results.
    const std::vector<std::string> names = {"Germany / Vodafone",
                                            "Germany / O2",
                                            "Sweden / Telia",
                                            "Sweden / Tele2",
                                            "Germany / Vodafone",
                                            "Sweden / Halebop",
                                            "Sweden / Hallon",
                                            "Austria / A1",
                                            "Germany / Telekom",
                                            "Sweden / Comviq",
                                            "Norway / Telenor",
                                            "Denmark / Telenor",
                                            "Sweden / Telia",
                                            "Iceland / S\xc3\xadminn",
                                            "Germany / Vodafone Red",
                                            "Tele",
                                            "X"};
    const std::string texts[] = {"vodaphone",
                                 "Sweden / Hallebop",
                                 "telia",
                                 "tele",
                                 "",
                                 "x",
                                 "zzzzzz",
                                 "Germany / Vodafone",
                                 "siminn",
                                 "Sweden / Tele9",
                                 std::string(300, 'e'),
                                 "a1 o2 x",
                                 "Norwey / Telenor"};
    for (const std::string& text : texts) {
        const std::string wanted = foldName(text);
        std::vector<std::pair<std::size_t, std::string>> scored;
        for (const std::string& name : names) {
            const std::string candidate = foldName(name);
            // Containment counts in both directions: "a1 o2 x" contains the whole name X. An empty
            // text is excluded because it is found in every string, which would put all names
            // level at 0.
            const bool part = !wanted.empty() && (candidate.find(wanted) != std::string::npos ||
                                                  wanted.find(candidate) != std::string::npos);
            // Adding 1 keeps 0 for parts alone. For the text "x", the name X scores 0, while Tele,
            // four edits away, scores 5.
            scored.emplace_back(part ? 0 : 1 + editDistance(candidate, wanted), name);
        }
        // Only the score is compared and the sort is stable, so equal scores keep the order of the
        // list. Sorting whole pairs would settle ties by alphabet instead.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> ranked;
        // Copies of a name have the same score, so dropping the later ones loses no better place.
        for (const auto& [score, name] : scored)
            if (std::find(ranked.begin(), ranked.end(), name) == ranked.end()) ranked.push_back(name);
        // Runs from no names up to more than the 15 different ones, where the minimum keeps the
        // range inside the vector.
        for (std::size_t count = 0; count <= names.size(); ++count) {
            const std::vector<std::string> first(
                ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(std::min(count, ranked.size())));
            EXPECT_EQ(nearestNames(names, text, count), first) << text << ", " << count;
        }
    }
}

// The Debian places; Windows looks only beside the program (tests/windows/places_test.cpp).
#ifndef _WIN32
TEST(ProviderDatabaseLocation, SystemCopyFirstThenTheShippedOnes) {
    const std::filesystem::path bin = "/opt/tarnwick/bin";
    EXPECT_EQ(providerDatabaseCandidates(bin),
              (std::vector<std::filesystem::path>{SYSTEM_PROVIDER_DATABASE, bin / "serviceproviders.xml",
                                                  "/opt/tarnwick/share/tarnwick/serviceproviders.xml"}));
    // Without a program folder only the system's place is left; no relative path is made up from
    // the empty one.
    EXPECT_EQ(providerDatabaseCandidates({}), (std::vector<std::filesystem::path>{SYSTEM_PROVIDER_DATABASE}));
    // Neither shipped place exists here, so the answer must lie in the system's tree. Only the
    // folder three levels up is compared, which leaves the last parts of the path free.
    EXPECT_EQ(findProviderDatabase("/nonexistent/bin").parent_path().parent_path().parent_path(),
              std::filesystem::path(SYSTEM_PROVIDER_DATABASE).parent_path().parent_path().parent_path());
}

TEST(ProviderDatabaseLocation, ShippedCopyWhereTheSystemHasNone) {
    std::error_code error;
    // The overload with an error code does not throw, and a failed check counts as no system copy.
    if (std::filesystem::exists(SYSTEM_PROVIDER_DATABASE, error))
        GTEST_SKIP() << "the system's copy is installed, and comes first";
    const TempFolder folder("db-prefix");
    const std::filesystem::path& prefix = folder.path();
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "tarnwick");
    // The folders must exist first, as a stream does not create them. The temporary stream closes
    // at the end of the statement, so the text is written out before the search.
    std::ofstream(prefix / "share" / "tarnwick" / "serviceproviders.xml") << PROVIDER_FIXTURE;
    EXPECT_EQ(findProviderDatabase(prefix / "bin"), prefix / "share" / "tarnwick" / "serviceproviders.xml");
}

#endif

// The database as the system installs it: every operator is found by part of its name.
TEST(InstalledProviderDatabase, EveryOperatorIsFoundByPartOfItsName) {
    const ProviderDatabase db = readProviderDatabase(std::filesystem::path(SYSTEM_PROVIDER_DATABASE));
    if (db.status == ProviderDatabaseStatus::Absent)
        GTEST_SKIP() << SYSTEM_PROVIDER_DATABASE
                     << " is not installed (package mobile-broadband-provider-info)";
    ASSERT_TRUE(db.loaded()) << providerDatabaseMessage(db);
    // These are lower bounds, not exact counts, because the installed data varies between systems.
    EXPECT_GT(db.countries.size(), 100u);
    EXPECT_GT(db.providerCount(), 500u);
    std::size_t withMms = 0;
    for (const ProviderCountry& c : db.countries) {
        // Comparing addresses also requires the codes to be unique: a second country with the same
        // code could not be found as itself.
        EXPECT_EQ(findCountry(db, c.code), &c);
        for (const ProviderEntry& p : c.providers) {
            // Four characters from a third of the way in, whole characters also outside ASCII.
            const std::u16string name = fromUtf8(p.name());
            // For an eight-letter name such as Vodafone the start is 8 / 3 = 2, giving "dafo". The
            // start cannot pass the end, and a shorter remainder is simply taken whole. Cutting
            // the UTF-8 bytes instead could split a letter.
            const std::string part = toUtf8(name.substr(name.size() / 3, 4));
            EXPECT_TRUE(operatorMatches(p, part)) << p.name();
            // The result of any_of adds 0 or 1, so this counts operators with an MMS access point,
            // not the access points.
            withMms +=
                std::any_of(p.apns.begin(), p.apns.end(), [](const ProviderApn& a) { return a.servesMms(); });
        }
    }
    EXPECT_GT(withMms, 200u);
}

} // namespace
