// SPDX-License-Identifier: Apache-2.0
#include "presets/carrier_catalogue.h"
#include "presets/tools/carrier_csv_check.h"
#include "presets/tools/carrier_table_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// Field positions in a record.
constexpr std::size_t COUNTRY_INDEX = 0;
constexpr std::size_t COUNTRY = 1;
constexpr std::size_t OPERATOR_INDEX = 2;
// From here on the fields are the preset's ten columns in order, so field n is columns()[n - 3]:
// MMS_ACCOUNT, field 5, is column 2, and MMS_PROXY_PORT, field 12, is column 9.
constexpr std::size_t OPERATOR = 3;
constexpr std::size_t MMS_APN = 4;
constexpr std::size_t MMS_ACCOUNT = 5;
constexpr std::size_t MMS_URL = 10;
constexpr std::size_t MMS_PROXY_IP = 11;
constexpr std::size_t MMS_PROXY_PORT = 12;

// Keeps the low byte of each character, which loses nothing as long as the catalogue holds ASCII.
std::string narrow(std::u16string_view ascii) {
    std::string out;
    for (const char16_t c : ascii)
        out += static_cast<char>(c);
    return out;
}

// A well-formed carriers.csv made from the built catalogue: header first, then the 128 rows.
std::vector<Record> catalogueRecords() {
    std::vector<Record> records;
    // The header comes from the checker's own column list, so the base records follow a change of
    // the column names without an edit here.
    records.emplace_back(CARRIER_CSV_COLUMNS.begin(), CARRIER_CSV_COLUMNS.end());
    const std::span<const CountryEntry> countries = carrierCatalogue().countries;
    for (std::size_t c = 0; c < countries.size(); ++c) {
        for (std::size_t o = 0; o < countries[c].operators.size(); ++o) {
            // Three leading fields, then ten preset columns, then three closing ones make the 16
            // fields that the check expects.
            Record record = {std::to_string(c), narrow(countries[c].name), std::to_string(o)};
            for (const std::u16string_view column : countries[c].operators[o].columns()) {
                record.push_back(narrow(column));
            }
            // The catalogue has no values for the last three fields, so each row gets the same
            // fixed text.
            record.insert(record.end(), {"001", "01", "test data"});
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::string field(const std::string& text) {
    // Quotes are added only where CSV needs them: for a comma, a quote or a line end character.
    // Other values go out unchanged, which leaves malformed ones as the test wrote them.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    // An inner quote is doubled, so a,"b" is written as "a,""b""".
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Each record gets the line end, the last one included. An empty field leaves nothing between its
// commas, so the number of fields is kept.
std::string csvText(const std::vector<Record>& records, const char* lineEnd = "\r\n") {
    std::string text;
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i)
            text += (i > 0 ? "," : "") + field(record[i]);
        text += lineEnd;
    }
    return text;
}

// Record index of a row: the header is record 0, so row (c, o) sits at 1 + its running number.
std::size_t recordOf(int country, int operatorIndex) {
    // Country 0 has 3 operators, so row (1, 0) is record 1 + 3 + 0 = 4. The result describes the
    // unspoiled records: once a case has inserted or erased one, later positions shift.
    std::size_t index = 1;
    for (int c = 0; c < country; ++c)
        index += carrierCatalogue().countries[static_cast<std::size_t>(c)].operators.size();
    return index + static_cast<std::size_t>(operatorIndex);
}

TEST(CarrierCsvCheck, AcceptsTheCatalogueAndKeepsEveryValue) {
    const CarrierCsvCheck check = checkCarrierCsv(csvText(catalogueRecords()));
    // A refused text gives no rows, so this must stop the test before back() is called on an empty
    // list.
    ASSERT_TRUE(check.ok()) << check.errorLine << ": " << check.error;
    // The header is not among the rows, which is why their number equals the operator count.
    ASSERT_EQ(check.rows.size(), CARRIER_OPERATOR_COUNT);
    const CarrierCsvRow& last = check.rows.back();
    EXPECT_EQ(last.countryIndex, 31);
    EXPECT_EQ(last.operatorIndex, 7);
    EXPECT_EQ(last.country, "United Kingdom");
    const auto lastColumns = operatorPreset(31, 7)->columns();
    for (std::size_t column = 0; column < lastColumns.size(); ++column) {
        EXPECT_EQ(last.columns[column], narrow(lastColumns[column])) << "column " << column;
    }
}

TEST(CarrierCsvCheck, AcceptsLfLineEndsAndQuotedFields) {
    std::vector<Record> records = catalogueRecords();
    // field() puts this value in quotes and doubles the inner ones, so the check must undo both to
    // give back the same text.
    records[recordOf(0, 1)][MMS_ACCOUNT] = "a,\"b\"";
    const CarrierCsvCheck check = checkCarrierCsv(csvText(records, "\n"));
    ASSERT_TRUE(check.ok()) << check.errorLine << ": " << check.error;
    // Record 2 of the text is row 1 of the result, as the header is dropped, and field 5 is column
    // 2.
    EXPECT_EQ(check.rows[1].columns[2], "a,\"b\"");
}

TEST(CarrierCsvCheck, WrittenTableHoldsEveryRowInOrder) {
    const CarrierCsvCheck check = checkCarrierCsv(csvText(catalogueRecords()));
    ASSERT_TRUE(check.ok());
    // The writer returns C++ source as text, so the checks search it for the literals that should
    // appear.
    const std::string source = writeCarrierTable(check.rows);
    EXPECT_NE(source.find("{u\"AT&T\", u\"wap.cingular\""), std::string::npos);
    // The last country's 8 operators start at 128 - 8 = 120 in the single array that the countries
    // share.
    EXPECT_NE(source.find(
                  "{u\"United Kingdom\", std::span<const OperatorPreset>(operatorRows).subspan(120, 8), 8}"),
              std::string::npos);
    // Ukraine's names again, now to show that the writer keeps the stored order.
    EXPECT_LT(source.find("u\"KYIVSTAR\""), source.find("u\"MTC-Vodafone\""));
    EXPECT_LT(source.find("u\"MTC-Vodafone\""), source.find("u\"LifeCell\""));
}

TEST(CarrierCsvCheck, WriterEscapesQuotesAndBackslashes) {
    std::vector<Record> records = catalogueRecords();
    records[recordOf(0, 1)][MMS_ACCOUNT] = "a\"b\\c";
    const CarrierCsvCheck check = checkCarrierCsv(csvText(records));
    ASSERT_TRUE(check.ok());
    // The value a"b\c must appear in the generated literal as a\"b\\c. The search text has that
    // escaped once more because it is a literal itself.
    EXPECT_NE(writeCarrierTable(check.rows).find("u\"a\\\"b\\\\c\""), std::string::npos);
}

struct FaultCase {
    const char* what;
    std::function<void(std::vector<Record>&)> spoil;
    std::string message; // part of the error
    std::size_t record;  // record whose line the error names, or WHOLE_FILE
};
constexpr std::size_t WHOLE_FILE = static_cast<std::size_t>(-1);

TEST(CarrierCsvCheck, RefusesFaultsWithLineAndReason) {
    const std::size_t uk7 = recordOf(31, 7);
    const std::size_t czechTMobile = recordOf(7, 3);
    const std::string longText(33, 'a');
    const std::size_t fields = CARRIER_CSV_COLUMNS.size();
    const auto fieldCount = [&](std::size_t n) {
        return std::to_string(n) + " fields, expected " + std::to_string(fields);
    };
    const FaultCase cases[] = {
        {"a field missing", [](auto& r) { r[5].pop_back(); }, fieldCount(fields - 1), 5},
        {"a field too many", [](auto& r) { r[9].push_back("x"); }, fieldCount(fields + 1), 9},
        {"header renamed", [](auto& r) { r[0][MMS_PROXY_IP] = "mmsProxy"; }, "header column 12", 0},
        {"columns swapped in the header", [](auto& r) { std::swap(r[0][MMS_APN], r[0][MMS_ACCOUNT]); },
         "header column 5", 0},
        {"non-ASCII value", [](auto& r) { r[3][MMS_APN] = "m\xC3\xBCnchen"; }, "not printable ASCII", 3},
        {"control character", [](auto& r) { r[3][MMS_ACCOUNT] = "a\tb"; }, "not printable ASCII", 3},
        {"non-ASCII in the source column", [](auto& r) { r[3][15] = "\xE4\xB8\xAD"; }, "not printable ASCII",
         3},
        {"APN over 32", [&](auto& r) { r[4][MMS_APN] = longText; }, "more than its field's 32", 4},
        {"account over 32", [&](auto& r) { r[4][MMS_ACCOUNT] = longText; }, "more than its field's 32", 4},
        {"URL over 50", [](auto& r) { r[4][MMS_URL] = "m" + std::string(47, 'x') + ".com"; },
         "more than its field's 50", 4},
        {"proxy over 15", [](auto& r) { r[4][MMS_PROXY_IP] = "0010.000.000.010"; },
         "more than its field's 15", 4},
        {"port over 5", [](auto& r) { r[4][MMS_PROXY_PORT] = "808080"; }, "more than its field's 5", 4},
        {"port not digits", [](auto& r) { r[4][MMS_PROXY_PORT] = "80a"; }, "not one to five decimal digits",
         4},
        {"URL with scheme", [](auto& r) { r[6][MMS_URL] = "http://mmsc.example.com"; }, "has a scheme", 6},
        {"URL with scheme only", [](auto& r) { r[6][MMS_URL] = "https:mmsc"; }, "has a scheme", 6},
        {"URL with a space", [](auto& r) { r[6][MMS_URL] = "mmsc/a b"; }, "not of the form", 6},
        {"proxy malformed", [](auto& r) { r[7][MMS_PROXY_IP] = "10.0.0.256"; }, "neither a dotted IPv4", 7},
        {"APN malformed", [](auto& r) { r[7][MMS_APN] = "two words"; }, "not an APN name", 7},
        {"country index skips", [](auto& r) { r[4][COUNTRY_INDEX] = "2"; }, "country index 2 follows 0", 4},
        {"country index repeats an earlier one", [](auto& r) { r[8][COUNTRY_INDEX] = "0"; },
         "country index 0 follows 1", 8},
        {"operator index skips", [](auto& r) { r[2][OPERATOR_INDEX] = "2"; }, "operator index 2, expected 1",
         2},
        {"operator index not a number", [](auto& r) { r[2][OPERATOR_INDEX] = "x"; }, "not a number", 2},
        {"country renamed", [&](auto& r) { r[uk7][COUNTRY] = "United kingdom"; },
         "expected \"United Kingdom\"", uk7},
        {"operator in other capitals", [](auto& r) { r[recordOf(19, 4)][OPERATOR] = "Telia"; },
         "expected \"TELIA\"", recordOf(19, 4)},
        {"operators swapped",
         [](auto& r) { std::swap(r[recordOf(25, 4)][OPERATOR], r[recordOf(25, 5)][OPERATOR]); },
         "expected \"T-2\"", recordOf(25, 4)},
        {"last operator missing", [](auto& r) { r.pop_back(); }, "country 31 has 7 operators, expected 8",
         uk7 - 1},
        {"operator missing mid-file", [](auto& r) { r.erase(r.begin() + 3); }, "country 0 has 2 operators",
         3},
        {"an operator too many",
         [](auto& r) {
             Record extra = r[recordOf(18, 0)];
             extra[OPERATOR_INDEX] = "1";
             r.insert(r.begin() + static_cast<std::ptrdiff_t>(recordOf(18, 0)) + 1, extra);
         },
         "operator index 1 is one too many", recordOf(18, 0) + 1},
        {"a country too many",
         [](auto& r) {
             Record extra = r.back();
             extra[COUNTRY_INDEX] = "32";
             extra[OPERATOR_INDEX] = "0";
             r.push_back(extra);
         },
         "country index 32 beyond the 32 countries", uk7 + 1},
        {"last countries missing", [](auto& r) { r.resize(recordOf(30, 0)); }, "30 countries, expected 32",
         WHOLE_FILE},
        {"header only", [](auto& r) { r.resize(1); }, "0 countries, expected 32", WHOLE_FILE},
        {"zero-padded proxy over-long", [&](auto& r) { r[czechTMobile][MMS_PROXY_IP] += "0"; },
         "more than its field's 15", czechTMobile},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Record> records = catalogueRecords();
        c.spoil(records);
        const CarrierCsvCheck check = checkCarrierCsv(csvText(records));
        ASSERT_FALSE(check.ok());
        EXPECT_NE(check.error.find(c.message), std::string::npos) << check.error;
        EXPECT_EQ(check.errorLine, c.record == WHOLE_FILE ? 0 : static_cast<int>(c.record) + 1);
        EXPECT_TRUE(check.rows.empty());
    }
}

TEST(CarrierCsvCheck, RefusesTextThatIsNotCsv) {
    // Empty text is well-formed to readCsv(), so having no header and no rows must be refused as
    // an error of its own here.
    EXPECT_NE(checkCarrierCsv("").error.find("empty"), std::string::npos);
    std::string text = csvText(catalogueRecords());
    // The + 2 steps over the header's line end, so the stray opening quote begins the second line
    // and the header stays intact.
    text.insert(text.find("\r\n") + 2, "\"0,America");
    const CarrierCsvCheck check = checkCarrierCsv(text);
    EXPECT_NE(check.error.find("malformed CSV"), std::string::npos) << check.error;
}

} // namespace
