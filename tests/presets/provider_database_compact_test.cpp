// SPDX-License-Identifier: Apache-2.0
// The compact provider database of the browser page: the reader makes of it the same database as of the
// whole file, field by field and in the same order.
#include "presets/provider_database.h"
#include "presets/tools/provider_database_compact.h"
#include "presets/tools/tool_files.h"

#include "../support/provider_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

namespace {

// What the reader ignores, in every place the reader looks: comments (one inside a name), other
// elements beside and inside the ones it reads, a localised name before the plain one, a second GSM
// part, a CDMA-only operator, empty names, CDATA, entities, a plan without its type and a country
// without its name.
constexpr std::string_view IGNORED_PARTS_FIXTURE = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- editor line -->
<!DOCTYPE serviceproviders SYSTEM "serviceproviders.2.dtd">
<!-- THIS WORK IS IN PUBLIC DOMAIN: a dedication -->
<serviceproviders format="2.0">
<!-- a note between countries -->
<country code=" at ">
	<name> Austria </name>
	<name xml:lang="de">Österreich</name>
	<provider>
		<name xml:lang="de">Drei Österreich</name>
		<name></name>
		<name>  3 <!-- brand --> AT</name>
		<name xml:lang="en"><![CDATA[Three & Co]]></name>
		<balance-check><ussd>*101#</ussd></balance-check>
		<gsm>
			<network-id mcc="232" mnc=" 05 "/>
			<voicemail>*100</voicemail>
			<network-id mcc="232" mnc="10"/>
			<apn value=" drei.at ">
				<plan type="postpaid"/>
				<plan/>
				<plan type="prepaid"/>
				<usage type="internet"/>
				<usage type="mms"/>
				<name xml:lang="de">Tages-Flatrate</name>
				<name>Day rate</name>
				<dns>10.0.0.1</dns>
				<authentication method="chap"/>
				<username>
					user
				</username>
				<password>p&amp;ss&lt;word&gt;"</password>
			</apn>
			<apn value="">
				<mmsc>  http://mms.drei.at:8080/mms  </mmsc>
				<mmsproxy>213.94.78.133:8799</mmsproxy>
				<gateway>213.94.78.133</gateway>
			</apn>
		</gsm>
		<gsm>
			<network-id mcc="999" mnc="99"/>
			<apn value="second.part.is.ignored"/>
		</gsm>
	</provider>
	<provider>
		<name>CDMA Only</name>
		<cdma>
			<name>Not a provider name</name>
			<sid value="4"/>
		</cdma>
	</provider>
	<provider>
		<name>Both Parts</name>
		<cdma/>
		<gsm><network-id mcc="232" mnc="07"/></gsm>
	</provider>
</country>
<country code="zz">
	<provider><name>Nameless Country Operator</name><gsm/></provider>
</country>
</serviceproviders>
)";

// The quotes make an empty string or a stray blank visible in a failure message. A bool is
// streamed as a number, so cdma shows as "1" or "0". The shown overloads have to stand before
// Difference, whose compare calls them.
template <typename T> std::string shown(const T& value) {
    std::ostringstream out;
    out << '"' << value << '"';
    return out.str();
}

std::string shown(const std::vector<std::string>& values) {
    std::string text = "{";
    // A text longer than the opening brace already holds a value, so the separator goes in front
    // of each value but the first: {"a", "b"}.
    for (const std::string& v : values)
        text += (text.size() > 1 ? ", " : "") + shown(v);
    return text + "}";
}

// Network ids are compared as this text, for example 232/10, so NetworkId needs neither a
// comparison nor a stream operator here. The quotes in the message come from compare, which shows
// the text again as a string.
std::string shown(const NetworkId& id) {
    return id.mcc + "/" + id.mnc;
}

// The first field where the two databases differ, as "where: field A against B"; empty when none does.
class Difference {
  public:
    // True means that no difference has been found so far. Once one is recorded, each later call
    // leaves it alone and returns false, so callers can chain calls with && or return at the first
    // false, and the message keeps the earliest place.
    template <typename T> bool compare(const std::string& where, const char* field, const T& a, const T& b) {
        if (!first.empty() || a == b) return first.empty();
        first = where + ": " + field + " " + shown(a) + " against " + shown(b);
        return false;
    }
    // Both counts are taken as size_t, whatever container they come from. Callers check them
    // before looping over a and indexing b with the same i; unequal sizes would read past the end
    // of b.
    bool sizes(const std::string& where, const char* what, std::size_t a, std::size_t b) {
        return compare(where, what, a, b);
    }
    // Also the state of the whole comparison: empty means equal so far, and the loops below test
    // it to stop early.
    std::string first;
};

// The chain is run for its effect on d; its own result is dropped. The order of the fields decides
// which is named when several differ.
void compareApn(Difference& d, const std::string& where, const ProviderApn& a, const ProviderApn& b) {
    d.compare(where, "apn", a.apn, b.apn) && d.compare(where, "name", a.name, b.name) &&
        d.compare(where, "plans", a.plans, b.plans) && d.compare(where, "usage", a.usage, b.usage) &&
        d.compare(where, "username", a.username, b.username) &&
        d.compare(where, "password", a.password, b.password) && d.compare(where, "mmsc", a.mmsc, b.mmsc) &&
        d.compare(where, "mmsproxy", a.mmsProxy, b.mmsProxy);
}

void compareProvider(Difference& d, const std::string& where, const ProviderEntry& a,
                     const ProviderEntry& b) {
    // The name lists are compared whole and in order, so the same names in another order count as
    // a difference.
    if (!d.compare(where, "names", a.names, b.names) || !d.compare(where, "cdma", a.cdma, b.cdma) ||
        !d.sizes(where, "networks", a.networks.size(), b.networks.size()))
        return;
    for (std::size_t i = 0; i < a.networks.size(); ++i)
        if (!d.compare(where + " network " + std::to_string(i), "id", shown(a.networks[i]),
                       shown(b.networks[i])))
            return;
    if (!d.sizes(where, "apns", a.apns.size(), b.apns.size())) return;
    // compareApn returns nothing, so the loop looks at d.first to stop after the first APN that
    // differs.
    for (std::size_t i = 0; i < a.apns.size() && d.first.empty(); ++i)
        compareApn(d, where + " apn " + std::to_string(i), a.apns[i], b.apns[i]);
}

void compareCountry(Difference& d, const std::string& where, const ProviderCountry& a,
                    const ProviderCountry& b) {
    // The folded texts and the list of operator names are compared as well as the plain fields, so
    // a lookup that uses them finds the same in both databases.
    if (!d.compare(where, "code", a.code, b.code) || !d.compare(where, "name", a.name, b.name) ||
        !d.compare(where, "folded name", a.foldedName, b.foldedName) ||
        !d.compare(where, "folded code", a.foldedCode, b.foldedCode) ||
        !d.sizes(where, "operator names", a.operatorNames.size(), b.operatorNames.size()) ||
        !d.sizes(where, "providers", a.providers.size(), b.providers.size()))
        return;
    for (std::size_t i = 0; i < a.operatorNames.size(); ++i)
        if (!d.compare(where, "operator name", a.operatorNames[i].name, b.operatorNames[i].name) ||
            !d.compare(where, "folded operator name", a.operatorNames[i].folded, b.operatorNames[i].folded))
            return;
    // The label takes its name from a, even when b's name is the one that changed. at(0) throws
    // for a provider without names instead of reading past the list.
    for (std::size_t i = 0; i < a.providers.size() && d.first.empty(); ++i)
        compareProvider(d, where + " provider " + std::to_string(i) + " (" + a.providers[i].names.at(0) + ")",
                        a.providers[i], b.providers[i]);
}

std::string firstDifference(const ProviderDatabase& a, const ProviderDatabase& b) {
    Difference d;
    // Status and problem come first, so that two databases that failed to load can be compared
    // too: they agree only if they failed for the same reason. The casts are there because the
    // status has to be printed in the message.
    if (!d.compare("database", "status", static_cast<int>(a.status), static_cast<int>(b.status)) ||
        !d.compare("database", "problem", a.problem, b.problem) ||
        !d.sizes("database", "countries", a.countries.size(), b.countries.size()))
        return d.first;
    for (std::size_t i = 0; i < a.countries.size() && d.first.empty(); ++i)
        compareCountry(d, "country " + std::to_string(i) + " (" + a.countries[i].code + ")", a.countries[i],
                       b.countries[i]);
    return d.first;
}

// A function that returns a value cannot use ASSERT, so a failed read is recorded with EXPECT and
// the test runs on with whatever text there is.
std::string shippedDatabase() {
    std::string text;
    EXPECT_TRUE(readWholeFile(TARNWICK_SOURCE_DIR "/resources/providers/serviceproviders.xml", text));
    return text;
}

// As in shippedDatabase, a refusal is only recorded here. The caller then works on with
// compact.xml, and its own checks may fail as well.
std::string compacted(std::string_view xml) {
    const CompactProviderDatabase compact = compactProviderDatabase(xml);
    EXPECT_TRUE(compact.ok()) << compact.error;
    return compact.xml;
}

TEST(CompactProviderDatabase, ReadsAsTheSameDatabaseAsTheWholeFile) {
    const struct {
        const char* name;
        std::string xml;
        // The expected number of operators guards against a comparison of two databases that lost
        // the same entries. The ignored parts fixture has four: three in its first country, one of
        // them CDMA only, and one in the country without a name. A shipped database with more or
        // fewer operators needs a new number here.
        std::size_t providers;
    } cases[] = {
        {"the shipped database", shippedDatabase(), 700},
        {"the ignored parts fixture", std::string(IGNORED_PARTS_FIXTURE), 4},
        {"the provider fixture", std::string(PROVIDER_FIXTURE), 8},
        {"the hostile provider fixture", HOSTILE_PROVIDER_FIXTURE, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProviderDatabase full = parseProviderDatabase(c.xml);
        ASSERT_TRUE(full.loaded()) << full.problem;
        EXPECT_EQ(full.providerCount(), c.providers);
        const std::string compact = compacted(c.xml);
        // Strictly smaller, so each input must hold something that compacting can drop.
        EXPECT_LT(compact.size(), c.xml.size());
        EXPECT_EQ(firstDifference(full, parseProviderDatabase(compact)), "");
        // Compacting the compact form changes nothing: nothing the reader takes was left to drop.
        EXPECT_EQ(compacted(compact), compact);
    }
}

TEST(CompactProviderDatabase, KeepsTheDedicationAndOnlyTheElementsTheReaderTakes) {
    for (const std::string& xml : {shippedDatabase(), std::string(IGNORED_PARTS_FIXTURE)}) {
        const std::string compact = compacted(xml);
        // The root element divides the text: the dedication must stand before it, and from there
        // on no comment may remain. The tag is searched for literally, so its one attribute must
        // be written exactly like this.
        const std::size_t root = compact.find("<serviceproviders format=\"2.0\">");
        ASSERT_NE(root, std::string::npos) << compact.substr(0, 200);
        EXPECT_NE(compact.substr(0, root).find("<!-- THIS WORK IS IN PUBLIC DOMAIN:"), std::string::npos);
        const std::string body = compact.substr(root);
        EXPECT_EQ(body.find("<!--"), std::string::npos);
        // The pattern finds white space between any two tags, so an element holding nothing but
        // blanks would be reported too.
        EXPECT_FALSE(std::regex_search(body, std::regex(">\\s+<"))) << "white space between elements";
        // Only opening tags match, since the slash of a closing one is not in the set. Attributes
        // are not looked at.
        const std::regex element("<([a-z-]+)");
        const std::regex taken("serviceproviders|country|name|provider|cdma|gsm|network-id|apn|plan|usage|"
                               "username|password|mmsc|mmsproxy");
        // The iterator keeps references to both the text and the pattern, so both are named
        // variables that outlive the loop. regex_match must cover the whole element name: names
        // would not pass as name.
        for (auto it = std::sregex_iterator(body.begin(), body.end(), element); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(std::regex_match((*it)[1].str(), taken)) << (*it)[1].str();
    }
    // The shipped database loses a third of its size (what is left is mostly the values themselves).
    const std::string shipped = shippedDatabase();
    // Multiplying first keeps the integer division exact enough: a size of 1000 gives a bound of
    // 700, while 7 / 10 on its own would be 0.
    EXPECT_LT(compacted(shipped).size(), shipped.size() * 7 / 10);
}

TEST(CompactProviderDatabase, MalformedDatabaseIsRefusedOrStaysMalformedForTheSameReason) {
    const struct {
        std::string_view xml;
        // False for text that is not complete XML or has another root element. The rest are well
        // formed but break a rule of the reader, such as a missing format, a country without a
        // code or an APN without a value; compacting lets these through and leaves the verdict to
        // the reader.
        bool compacts;
    } cases[] = {
        {"<serviceproviders format=\"2.0\"><country code=\"ad\">", false},
        {"<providers format=\"2.0\"/>", false},
        {"<serviceproviders format=\"1.0\"/>", true},
        {"<serviceproviders/>", true},
        {"<serviceproviders format=\"2.0\"><country><name>X</name></country></serviceproviders>", true},
        {"<serviceproviders format=\"2.0\"><country code=\"xx\"><provider><name> </name></provider></country>"
         "</serviceproviders>",
         true},
        {"<serviceproviders format=\"2.0\"><country code=\"xx\"><provider><name>P</name><gsm><apn/></gsm>"
         "</provider></country></serviceproviders>",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const CompactProviderDatabase compact = compactProviderDatabase(c.xml);
        ASSERT_EQ(compact.ok(), c.compacts) << compact.error;
        if (!c.compacts) continue;
        const ProviderDatabase full = parseProviderDatabase(c.xml);
        EXPECT_EQ(full.status, ProviderDatabaseStatus::Malformed);
        // The problem text is compared as well, so the compact form has to be refused in the same
        // words as the whole one.
        EXPECT_EQ(firstDifference(full, parseProviderDatabase(compact.xml)), "");
    }
}

// The comparison above names the first field that differs, at every level it compares.
TEST(CompactProviderDatabase, ComparisonNamesTheFirstDifference) {
    // The expected texts below depend on how the reader takes this fixture: the country without a
    // name goes by its code, zz, and the first operator is called 3, the part of its name before
    // the comment.
    const ProviderDatabase fixture = parseProviderDatabase(IGNORED_PARTS_FIXTURE);
    ASSERT_TRUE(fixture.loaded()) << fixture.problem;
    const struct {
        std::function<void(ProviderDatabase&)> change;
        // Part of the message is enough: some cases leave out the country in front or the values
        // at the end.
        std::string_view named;
    } cases[] = {
        {[](ProviderDatabase& db) { db.countries.pop_back(); }, "database: countries \"2\" against \"1\""},
        {[](ProviderDatabase& db) { db.countries[1].name = "Z"; },
         "country 1 (zz): name \"zz\" against \"Z\""},
        {[](ProviderDatabase& db) { db.countries[0].providers[0].names[1] = "Drei"; },
         "country 0 (at) provider 0 (3): names"},
        {[](ProviderDatabase& db) { db.countries[0].providers[1].cdma = false; },
         "provider 1 (CDMA Only): cdma \"1\" against \"0\""},
        {[](ProviderDatabase& db) { db.countries[0].providers[0].networks[1].mnc = "11"; },
         "provider 0 (3) network 1: id \"232/10\" against \"232/11\""},
        {[](ProviderDatabase& db) { db.countries[0].providers[0].apns[0].plans.pop_back(); }, "apn 0: plans"},
        {[](ProviderDatabase& db) { db.countries[0].providers[0].apns[1].mmsProxy.clear(); },
         "apn 1: mmsproxy \"213.94.78.133:8799\" against \"\""},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so one change does not hide behind the one before
        // it.
        ProviderDatabase changed = fixture;
        c.change(changed);
        const std::string difference = firstDifference(fixture, changed);
        EXPECT_NE(difference.find(c.named), std::string::npos) << difference << "\nwanted: " << c.named;
    }
}

} // namespace
