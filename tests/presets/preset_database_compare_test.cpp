// SPDX-License-Identifier: Apache-2.0
// The camera's presets held against the provider database: which operator a preset is, the plan
// compared, the verdict per text, and the report section in the sources document.
#include "presets/tools/csv_reader.h"
#include "rules/tools/preset_database_compare.h"
#include "rules/tools/preset_database_markdown.h"
#include "system/text.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Made-up operators: two brands sharing one network, an operator known only by name, one whose MMS
// proxy is a host name too long for the camera's field.
constexpr std::string_view DATABASE = R"(<serviceproviders format="2.0">
<country code="de"><name>Germany</name>
  <provider><name>Vodafone</name><gsm><network-id mcc="262" mnc="02"/>
    <apn value="web.vodafone.de"><usage type="internet"/><name>Web</name></apn>
    <apn value="WEB2.vodafone.de"><usage type="internet"/><name>Web 2</name><username>vf</username></apn>
    <apn value="event.vodafone.de"><usage type="mms"/><mmsc>http://139.7.24.1/servlets/mms</mmsc>
      <mmsproxy>139.7.29.17:80</mmsproxy></apn>
  </gsm></provider>
  <provider><name>Brand A</name><gsm><network-id mcc="262" mnc="07"/>
    <apn value="a.example"><usage type="internet"/></apn></gsm></provider>
  <provider><name>Brand B</name><gsm><network-id mcc="262" mnc="07"/>
    <apn value="b.example"><usage type="internet"/></apn></gsm></provider>
  <provider><name>E Plus</name><gsm><network-id mcc="262" mnc="77"/>
    <apn value="internet.eplus.de"><usage type="internet"/></apn></gsm></provider>
</country>
<country code="no"><name>Norway</name>
  <provider><name>Telenor</name><gsm><network-id mcc="242" mnc="01"/>
    <apn value="telenor"><usage type="internet"/></apn>
    <apn value="mms"><usage type="mms"/><mmsc>http://mmsc</mmsc><mmsproxy>mms-proxy.telenor.no:8080</mmsproxy></apn>
  </gsm></provider>
</country>
</serviceproviders>)";

// Holds camera presets against a small made-up provider database and checks the operator found,
// the plan chosen, the verdict per column and the Markdown made from them. The database is parsed
// once, on the first call, and the same const object then serves the tests. comparePreset finds
// the operator by network or by name, then picks the plan whose texts are compared; databaseReport
// builds on such results, and withDatabaseReport puts the report into a document. The last test
// takes the same path over the source tree's own files.
const ProviderDatabase& database() {
    static const ProviderDatabase db = parseProviderDatabase(DATABASE);
    return db;
}

// Country positions of the catalogue: 12 Germany, 19 Norway.
PresetRow row(int country, int op, std::array<std::string, OPERATOR_COLUMN_COUNT> columns,
              std::string mcc = {}, std::string mnc = {}) {
    return {country,       op, country == 12 ? "Germany" : "Norway", std::move(columns), std::move(mcc),
            std::move(mnc)};
}

// Differs from the plan Web 2 in two places that count: web2 against WEB2, and port 8080 against
// 80. The plan test and the report test both expect these differences, so a changed text here
// changes their expectations too.
const PresetRow VODAFONE = row(12, 3,
                               {"Vodafone", "event.vodafone.de", "", "", "web2.vodafone.de", "vf", "",
                                "139.7.24.1/servlets/mms", "139.7.29.17", "8080"},
                               "262", "02");

TEST(PresetDatabaseCompare, AgreementOfOneText) {
    // The preset comes first, and the result names the empty side: mms against nothing is
    // DatabaseNone, nothing against mms is PresetNone.
    const struct {
        std::string_view preset, database;
        bool ignoreCase;
        Agreement expected;
    } cases[] = {
        {"", "", false, Agreement::Same},
        {"mms", "mms", false, Agreement::Same},
        {"KPN4G.nl", "kpn4g.nl", true, Agreement::CaseOnly},
        {"Secret", "secret", false, Agreement::Differs}, // a password's case counts
        {"mms", "", true, Agreement::DatabaseNone},
        {"", "mms", true, Agreement::PresetNone},
        {"10.0.0.1", "10.0.0.2", true, Agreement::Differs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(agreementOf(c.preset, c.database, c.ignoreCase), c.expected)
            << c.preset << " / " << c.database;
}

// sharing counts the operators of the preset's country on the matched network: 262/07 belongs to
// Brand A and Brand B, so 2. It is 0 when the network did not decide.
TEST(PresetDatabaseCompare, TheOperatorOfThePreset) {
    const struct {
        PresetRow preset;
        std::string_view provider; // empty: not known
        MatchedBy by;
        std::size_t sharing;
    } cases[] = {
        {VODAFONE, "Vodafone", MatchedBy::Network, 1},
        // Two brands on the network, neither of the preset's name: the one that agrees most.
        {row(12, 1, {"O2", "", "", "", "b.example"}, "262", "07"), "Brand B", MatchedBy::Network, 2},
        // Of the preset's name, though the other agrees more.
        {row(12, 1, {"Brand A", "", "", "", "b.example"}, "262", "07"), "Brand A", MatchedBy::Network, 2},
        // No network in the row, or none in the database: by name, letters and digits alone.
        {row(12, 0, {"E-Plus", "", "", "", "internet.eplus.de"}), "E Plus", MatchedBy::Name, 0},
        {row(12, 0, {"E-PLUS", "", "", "", "x"}, "262", "03"), "E Plus", MatchedBy::Name, 0},
        {row(12, 2, {"T-Mobile", "", "", "", "x"}, "262", "01"), "", MatchedBy::None, 0},
        // A network of another country's operator does not count.
        {row(19, 0, {"Netcom", "", "", "", "x"}, "262", "02"), "", MatchedBy::None, 0},
    };
    for (const auto& c : cases) {
        const PresetComparison result = comparePreset(database(), c.preset);
        SCOPED_TRACE(c.preset.columns[0]);
        // Stops the test when only one side is empty. Both may be, for an operator not known,
        // hence the check before the name is read.
        ASSERT_EQ(result.provider != nullptr, !c.provider.empty());
        if (result.provider) {
            EXPECT_EQ(result.provider->name(), c.provider);
        }
        EXPECT_EQ(result.matchedBy, c.by);
        EXPECT_EQ(result.sharing, c.sharing);
    }
}

TEST(PresetDatabaseCompare, ThePlanThatAgreesMostIsComparedTextByText) {
    const PresetComparison c = comparePreset(database(), VODAFONE);
    EXPECT_EQ(c.planCount, 2u);
    // Web 2 wins over Web: its APN equals the preset's but for case and its user name is the same,
    // while Web has another APN and no user name.
    EXPECT_EQ(c.plan, "Web 2");
    using A = Agreement;
    // In the order of the camera's columns. Columns empty on both sides, such as 2, 3 and 6, count
    // as Same.
    const std::array<A, OPERATOR_COLUMN_COUNT> expected = {
        A::Same,   A::Same, A::Same, A::Same, A::CaseOnly, A::Same, A::Same,
        A::Same, // the MMS server compared without "http://"
        A::Same, // the proxy's address without its port
        A::Differs};
    EXPECT_EQ(c.agreement, expected);
    EXPECT_EQ(toUtf8(c.texts.columns[9]), "80");
}

TEST(PresetDatabaseCompare, AValueTheCameraCannotStoreIsStillShown) {
    const PresetComparison c = comparePreset(
        database(), row(19, 2, {"Telenor", "mms", "", "", "telenor", "", "", "mmsc", "10.10.10.11", "8080"},
                        "242", "01"));
    ASSERT_NE(c.provider, nullptr);
    EXPECT_EQ(toUtf8(c.texts.columns[8]), "mms-proxy.telenor.no");
    EXPECT_EQ(c.agreement[8], Agreement::Differs);
    EXPECT_EQ(c.agreement[9], Agreement::Same);
    // The reason for the refusal comes beside the texts and does not blank them, so column 8 keeps
    // the host name.
    EXPECT_NE(c.texts.refusal.find("20 characters"), std::string::npos) << c.texts.refusal;
}

TEST(PresetDatabaseCompare, AFaultyCsvGivesNoRows) {
    const PresetRowsRead read = presetRows("countryIndex,country\r\n");
    EXPECT_TRUE(read.rows.empty());
    EXPECT_NE(read.error.find("line 1"), std::string::npos) << read.error;
}

TEST(PresetDatabaseReport, RowsOfKnownAndUnknownPresets) {
    const std::string report = databaseReport(
        {VODAFONE, row(12, 2, {"T-Mobile", "", "", "", "x"}, "262", "01")}, database(), "fixture");
    EXPECT_NE(report.find("Presets the database knows: 1 of 2 (1 by MCC/MNC, 0 by name)"), std::string::npos);
    // After the plan, = stands for equal texts and an empty cell for two empty ones. A difference
    // of case shows the database's text after the word case, a real one shows it in bold.
    EXPECT_NE(report.find("| 12/3 | Germany Vodafone | Vodafone | 262/02 | Web 2 | = |  |  | case "
                          "`WEB2.vodafone.de` | = |  | = | = | **`80`** |  |\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("| 12/2 | Germany T-Mobile | 262/01 |\n"), std::string::npos) << report;
    // The five counts add up to 1, not 2: T-Mobile has the APN x, but its operator is unknown and
    // stays out of the tally. Vodafone's APN differs in case alone, the second count.
    EXPECT_NE(report.find("| netApn | 0 | 1 | 0 | 0 | 0 |\n"), std::string::npos) << report;
}

TEST(PresetDatabaseReport, TheSectionIsReplacedOrAppended) {
    const std::string section = std::string(REPORT_BEGIN) + "\nnew\n" + std::string(REPORT_END);
    const struct {
        std::string document, expected;
    } cases[] = {
        {"# Doc\n\n" + std::string(REPORT_BEGIN) + "\nold\n" + std::string(REPORT_END) + "\n\n## After\n",
         "# Doc\n\n" + section + "\n\n## After\n"},
        {"# Doc\n", "# Doc\n\n" + section + "\n"},
        {"# Doc", "# Doc\n\n" + section + "\n"},
        {"# Doc\n\n", "# Doc\n\n" + section + "\n"},
        {"", section + "\n"},
        // A beginning without its end is not a section: appended, the text kept.
        {"# Doc\n" + std::string(REPORT_BEGIN) + "\n",
         "# Doc\n" + std::string(REPORT_BEGIN) + "\n\n" + section + "\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDatabaseReport(c.document, "new\n"), c.expected) << c.document;
}

#ifdef TARNWICK_SOURCE_DIR
// A change of carriers.csv or of the shipped database without a new report fails here.
TEST(PresetDatabaseReport, TheSourcesDocumentHoldsTheCurrentReport) {
    const std::filesystem::path root = TARNWICK_SOURCE_DIR;
    const std::string document = fileText(root / "resources/carriers/CARRIERS-SOURCES.md");
    const PresetRowsRead rows = presetRows(fileText(root / "resources/carriers/carriers.csv"));
    const ProviderDatabase db = readProviderDatabase(root / "resources/providers/serviceproviders.xml");
    if (document.empty() || !db.loaded()) GTEST_SKIP() << "the source tree's files are not readable here";
    ASSERT_TRUE(rows.error.empty()) << rows.error;
    EXPECT_EQ(withDatabaseReport(document, databaseReport(rows.rows, db, databaseAbout(db))), document)
        << "regenerate the report with preset_database_report (see CARRIERS-SOURCES.md)";
}

// A row's network comes from the fields its file's header names mcc and mnc, wherever the columns
// before them put those; read from the wrong fields, the report would match presets by name instead.
TEST(PresetDatabaseCompare, TheNetworkOfARowIsWhatItsMccAndMncColumnsHold) {
    const std::string csv =
        fileText(std::filesystem::path(TARNWICK_SOURCE_DIR) / "resources/carriers/carriers.csv");
    if (csv.empty()) GTEST_SKIP() << "the source tree's carriers.csv is not readable here";
    const CsvReadResult records = readCsv(csv);
    ASSERT_TRUE(records.ok() && !records.records.empty()) << records.error;
    const std::vector<std::string>& header = records.records.front().fields;
    const auto at = [&](std::string_view name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t mcc = at("mcc");
    const std::size_t mnc = at("mnc");
    ASSERT_LT(std::max(mcc, mnc), header.size());
    const PresetRowsRead read = presetRows(csv);
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.rows.size() + 1, records.records.size());
    std::size_t withNetwork = 0;
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        const std::vector<std::string>& fields = records.records[i + 1].fields;
        EXPECT_EQ(read.rows[i].mcc, fields[mcc]) << "line " << records.records[i + 1].line;
        EXPECT_EQ(read.rows[i].mnc, fields[mnc]) << "line " << records.records[i + 1].line;
        withNetwork += fields[mcc].empty() ? 0 : 1;
    }
    EXPECT_GT(withNetwork, read.rows.size() / 2) << "most rows name the network their values came from";
}
#endif

} // namespace
