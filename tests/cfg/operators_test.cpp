// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg operators, and set operator=COUNTRY / OPERATOR for an operator of the provider database.
#include "cfg_fixture.h"

#include "../support/provider_fixture.h"
#include "system/text.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

// Runs the operators command and set operator=... against a small provider database and checks
// what is printed, the exit status and the stored file. cfg names the fixture's database and
// passes the rest to run; tests that need another database, or a missing one, call run directly.
// What set stored is read back through image, and refusals compare the file's bytes before and
// after. HostileDatabase builds on this class to repeat such commands with a database whose names
// and path hold control characters.
class Operators : public CfgTest {
  protected:
    RunResult cfg(std::vector<std::string> args) const {
        // The option goes in front of the command: {"operators", "NOVA"} becomes
        // --provider-database PATH operators NOVA.
        args.insert(args.begin(), {"--provider-database", database_.path().string()});
        return run(args);
    }
    bool has(const std::string& text, std::string_view part) const {
        return text.find(part) != std::string::npos;
    }

    ProviderFixtureFile database_;
};

TEST_F(Operators, FindsOperatorsByPartOfTheirNameOrNetworkCode) {
    // Matching ignores case (NOVA finds Nova) and takes the plain spelling Siminn as well as a
    // network code. --country accepts a code or a name, and a search word narrows it further: "o"
    // keeps both German operators because both names contain that letter. The bytes \xc3\xad are
    // the UTF-8 form of í.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> listed; // operator lines, in order
    } cases[] = {
        {{"operators", "vodafone"}, {"Germany (de) / Vodafone  262/02  [camera preset Germany / Vodafone]"}},
        {{"operators", "NOVA"}, {"Iceland (is) / Nova  274/11"}},
        {{"operators", "siminn"}, {"Iceland (is) / S\xc3\xadminn | Siminn  274/01"}},
        {{"operators", "274/01"}, {"Iceland (is) / S\xc3\xadminn | Siminn  274/01"}},
        {{"operators", "--country", "IS"},
         {"Iceland (is) / S\xc3\xadminn | Siminn  274/01", "Iceland (is) / Nova  274/11"}},
        {{"operators", "o", "--country", "Germany"},
         {"Germany (de) / Vodafone  262/02  [camera preset Germany / Vodafone]",
          "Germany (de) / Telekom Club & Friends  262/01"}},
    };
    for (const auto& c : cases) {
        const RunResult r = cfg(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> listed;
        std::istringstream lines(r.out);
        // Lines about an operator's APNs are indented, so dropping every line that starts with a
        // space leaves one line for each operator. The lists are compared whole, which makes the
        // order part of the check.
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with(" ")) listed.push_back(line);
        EXPECT_EQ(listed, c.listed) << c.args[1];
    }
}

TEST_F(Operators, ShowsEveryApnWithItsPlanAndMmsServer) {
    const RunResult r = cfg({"operators", "Andorra"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Andorra (ad) / Andorra Telecom  213/03\n"
                     "    internet  apn internetand  plan \"Mobiland\" (postpaid)\n"
                     "    internet  apn internetclic  plan \"Mobiland Click!\" (prepaid)\n"
                     "    mms  apn mms  plan \"Andorra Telecom MMS\"  user mms  password mms  server "
                     "http://mms.ad/mms/wapenc  proxy 192.168.21.50:8080\n");
    // An operator that has no APN is still listed, with a line that says why; set refuses the same
    // operator.
    const RunResult cdma = cfg({"operators", "verizon"});
    EXPECT_TRUE(has(cdma.out, "    no APN (CDMA only)\n")) << cdma.out;
}

TEST_F(Operators, JsonListsInternetAndMmsApartAndThePreset) {
    const RunResult r = cfg({"operators", "--json", "--country", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json list = nlohmann::json::parse(r.out);
    // The size is asserted before indexing because list is const: operator[] on a const json adds
    // nothing, and reading an element that is not there is undefined behaviour.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["operator"], "Vodafone");
    EXPECT_EQ(list[0]["code"], "de");
    EXPECT_EQ(list[0]["preset"], "Germany / Vodafone");
    EXPECT_EQ(list[0]["networks"], nlohmann::json::array({"262/02"}));
    EXPECT_EQ(list[0]["internet"][0]["apn"], "web.vodafone.de");
    EXPECT_EQ(list[0]["mms"][0]["mmsc"], "http://139.7.24.1/servlets/mms");
    EXPECT_EQ(list[0]["mms"][0]["mmsProxy"], "139.7.29.17:80");
    // The other German operator matches no camera preset, which is expected as null, and its list
    // of MMS entries is empty.
    EXPECT_TRUE(list[1]["preset"].is_null());
    EXPECT_TRUE(list[1]["mms"].empty());
}

TEST_F(Operators, ControlCharactersFromTheFileAreEscaped) {
    // The 17 characters replaced are the whole element <name>Nova</name>: 6 for the opening tag, 4
    // for the name, 7 for the closing tag. If the fixture no longer held that element, find would
    // give npos and replace would throw. &#27; is the XML reference for the escape character.
    const std::string text = std::string(PROVIDER_FIXTURE)
                                 .replace(std::string(PROVIDER_FIXTURE).find("<name>Nova</name>"), 17,
                                          "<name>Nova&#27;[2J</name>");
    const ProviderFixtureFile evil(text);
    const RunResult r = run({"--provider-database", evil.path().string(), "operators", "nova"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The escape character must appear as the four visible characters \x1b, and the raw byte must
    // appear nowhere in the output.
    EXPECT_TRUE(has(r.out, "Nova\\x1b[2J")) << r.out;
    EXPECT_FALSE(has(r.out, "\x1b"));
}

TEST_F(Operators, NothingFoundOrNoDatabaseSaysSo) {
    const RunResult none = cfg({"operators", "zzz"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(has(none.err, "no operator of the provider database matches \"zzz\"")) << none.err;
    const RunResult country = cfg({"operators", "--country", "Icland"});
    EXPECT_EQ(country.status, 1);
    EXPECT_TRUE(has(country.err, "nearest: \"Iceland\"")) << country.err;
    // This calls run and not cfg, so that the missing path is the only database named on the
    // command line.
    const RunResult missing = run({"--provider-database", path("none.xml"), "operators"});
    EXPECT_EQ(missing.status, 1);
    // Each system's way to get it: Debian's package, or on Windows the copy that comes with the program.
    EXPECT_TRUE(has(missing.err, windowsTool() ? "serviceproviders.xml belongs beside the program"
                                               : "install the package mobile-broadband-provider-info"))
        << missing.err;
    // Each system must also leave out the other's advice: no word of a package on Windows, none of
    // a place beside the program elsewhere.
    EXPECT_FALSE(has(missing.err, windowsTool() ? "package" : "beside the program")) << missing.err;
    EXPECT_TRUE(has(missing.err, "the built-in operator presets still work")) << missing.err;
}

TEST_F(Operators, SetStoresTheDatabaseTextsInManualModeAndCheckFlagsNothing) {
    const std::string file = freshFile("x.cfg");
    const RunResult r = cfg({"set", file, "operator=Iceland / Siminn"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A set that succeeds may still write to stderr, here to tell where the values came from. The
    // whole of stderr is compared, so an additional warning would fail the test.
    EXPECT_EQ(r.err,
              "tarnwick-cfg: operator: \"Iceland / S\\xc3\\xadminn\": the values come from the provider "
              "database " +
                  database_.path().string() + ", stored in Manual mode\n");
    const CameraSettings s = image(file);
    EXPECT_EQ(s.get(fields::apnMode), 1);
    // The MMS proxy is spread over two fields, address and port. Fields expected to be empty are
    // checked too, so a text left in one of them would be noticed.
    const std::pair<TextField, std::u16string_view> texts[] = {
        {fields::mmsApn, u"mms.simi.is"},  {fields::mmsAccount, u""},
        {fields::mmsPassword, u""},        {fields::netApn, u"internet.simi.is"},
        {fields::netAccount, u""},         {fields::netPassword, u""},
        {fields::mmsUrl, u"mmsc.simi.is"}, {fields::mmsProxyIp, u"10.1.1.1"},
        {fields::mmsProxyPort, u"80"}};
    for (const auto& [field, text] : texts)
        EXPECT_EQ(s.readText(field), text) << toUtf8(text);
    EXPECT_EQ(run({"check", file}).status, 0);
    // The stored country and operator stay, as in Manual mode of the 4G setup.
    EXPECT_EQ(s.get(fields::countryIndex), 0);
    EXPECT_EQ(s.get(fields::operatorIndex), 0);
}

TEST_F(Operators, APresetIsStillChosenInAutoModeWithoutANote) {
    const std::string file = freshFile("x.cfg");
    const RunResult r = cfg({"set", file, "operator=Germany / Vodafone"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The fixture's database lists Germany / Vodafone as well, yet the camera preset wins: mode 0
    // with a country index is stored instead of mode 1 with texts, and no note about the database
    // is printed.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(image(file).get(fields::apnMode), 0);
    EXPECT_EQ(image(file).get(fields::countryIndex), 12);
}

TEST_F(Operators, SeveralPlansAreTheUsersChoice) {
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
    // This operator has two internet APNs under different plans, so set cannot pick one by itself.
    // Its MMS plan is not among the choices offered.
    const RunResult refused = cfg({"set", file, "operator=ad / Andorra Telecom"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(has(refused.err, "choose a plan: \"Mobiland\", \"Mobiland Click!\" (give --plan NAME)"))
        << refused.err;
    EXPECT_EQ(readBytes(file), before);
    // "prepaid" is not a plan name but the kind of payment shown by the operators command. It is
    // enough here because only Mobiland Click! is prepaid, which leads to the APN internetclic.
    const RunResult chosen = cfg({"set", file, "operator=ad / Andorra Telecom", "--plan", "prepaid"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_TRUE(has(chosen.err, "plan \"Mobiland Click!\"")) << chosen.err;
    EXPECT_EQ(image(file).readText(fields::netApn), u"internetclic");
    EXPECT_EQ(image(file).readText(fields::mmsUrl), u"mms.ad/mms/wapenc");

    // A plan without an operator to choose it for is a slip, not nothing.
    const RunResult alone = cfg({"set", file, "language=French", "--plan", "prepaid"});
    // Misuse of the command line exits with 2, while a value that is refused exits with 1. The
    // language must stay 0 although language=French is a good setting by itself: the command is
    // refused as a whole.
    EXPECT_EQ(alone.status, 2);
    EXPECT_TRUE(has(alone.err, "--plan \"prepaid\" chooses among the plans of an operator")) << alone.err;
    EXPECT_EQ(image(file).get(fields::language), 0u);
}

TEST_F(Operators, RefusalsNameTheReasonAndLeaveTheFile) {
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
    // Each row fails for a different cause: a proxy of 20 characters for a field of 15, an
    // operator without an APN, a misspelt operator, and a misspelt name given without its country.
    // The last two must come with the nearest name that exists.
    const struct {
        std::string value, reason;
    } cases[] = {
        {"operator=Norway / Long Proxy Mobil",
         "the MMS proxy \"mms-proxy.telenor.no\" has 20 characters; the camera's field holds 15"},
        {"operator=United States / Verizon CDMA", "gives no APN for it"},
        {"operator=Iceland / Nove", "nearest: \"Iceland / Nova\""},
        {"operator=Vodafon", "nearest: \"Germany / Vodafone\""},
    };
    for (const auto& c : cases) {
        const RunResult r = cfg({"set", file, c.value});
        EXPECT_EQ(r.status, 1) << c.value;
        EXPECT_TRUE(has(r.err, c.reason)) << r.err;
        EXPECT_EQ(readBytes(file), before) << c.value;
    }
}

// The first character of text that would act on a terminal or hide what follows: a C0 control but line
// feed, DEL, a C1 control, a bidirectional control, or a byte that is not UTF-8; npos when none.
std::size_t firstUnescaped(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and fail the
        // range comparisons below.
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = b(i);
        if (lead < 0x80) {
            // Line feed is let through because the output consists of lines; a tab or carriage
            // return counts as a control character.
            if ((lead < 0x20 && lead != '\n') || lead == 0x7F) return i;
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence. Zero marks a byte that cannot start one:
        // a continuation byte (0x80 to 0xBF), or 0xC0 and 0xC1, which could only begin overlong
        // forms. Bytes from 0xF5 up fall through to length 3 here, which is why the next line
        // tests for them separately.
        const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        // The size test also keeps b from reading past the end when the text stops in the middle
        // of a sequence.
        if (length == 0 || lead >= 0xF5 || i + length > text.size()) return i;
        // The shift leaves the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For E2 80 AE the value grows from 0x2 to 0x80 to 0x202E, a
        // bidirectional override.
        char32_t c = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((b(i + k) & 0xC0) != 0x80) return i;
            c = (c << 6) | (b(i + k) & 0x3F);
        }
        // The smallest value that needs this many bytes. An overlong form falls below it: E0 80 9B
        // decodes to 0x1B, under 0x800, and so cannot pass as harmless text.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return i;
        // Values under 0x80 were returned as overlong above, so the first comparison catches just
        // the C1 controls, 0x80 to 0x9F.
        if (c <= 0x9F || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

// A database written to do harm, in a folder whose name would too.
class HostileDatabase : public Operators {
  protected:
    HostileDatabase() {
        // folder_ is declared at the end of the class but already has its value here, because
        // members are initialised before the constructor's body runs.
        std::filesystem::create_directories(folder_);
        // The stream is a temporary: it is closed at the end of this statement, so the database is
        // fully written before a command reads it.
        std::ofstream(database(), std::ios::binary) << HOSTILE_PROVIDER_FIXTURE;
    }
    std::string database() const { return folder_ + "/serviceproviders.xml"; }
    // The inherited cfg still points at the ordinary fixture, so tests of the harmful database
    // have to go through this method.
    RunResult hostile(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--provider-database", database()});
        return run(args);
    }
    void expectEscaped(const RunResult& r) const {
        EXPECT_EQ(firstUnescaped(r.out), std::string::npos) << r.out;
        EXPECT_EQ(firstUnescaped(r.err), std::string::npos) << r.err;
    }

    // Windows names hold no C0 control: there the folder's name is plain.
    const std::string folder_ = path(windowsTool() ? "db"
                                                   : "db\x1b]0;title\x07\xc2\x9b"
                                                     "2J\xe2\x80\xae");
};

TEST_F(HostileDatabase, NothingFromTheDatabaseOrItsPathReachesTheTerminalRaw) {
    const std::string file = freshFile("x.cfg");
    const struct {
        std::vector<std::string> args;
        std::string shown; // a part of what is printed, escaped
    } cases[] = {
        {{"operators", "--country", "jp"}, "apn ap\\x1b[2Jn"},
        {{"operators", "titled"}, "plan \"\\x1b]0;owned\\x07\""},
        {{"operators", "titled"}, "plan \"\\u009b31mred\""},
        {{"operators", "440/92"}, "Turn\\u202eed \\u2066Mobile"},
        {{"operators", "440/93"}, "Byte\\xffTel"},
        {{"set", file, "operator=Japan / Screen Clear"}, "the internet APN \"ap\\x1b[2Jn\" holds characters"},
        {{"set", file, "operator=Japan / Titled Plans"},
         "choose a plan: \"\\x1b]0;owned\\x07\", \"\\u009b31mred\""},
        {{"set", file, "operator=Japan / Titled Plans", "--plan", "\x1b[31mx"}, "no plan \"\\x1b[31mx\""},
        {{"set", file, "operator=Japan / Nothing"},
         "nor an operator of the provider database " + shownName(database())},
        {{"set", file, "operator=Japan / Second Listing"},
         "the values come from the provider database " + shownName(database())},
        {{"--provider-database", path("missing\x1b[2J"), "set", file, "operator=Japan / Mineo"},
         "nor can the provider database tell: " + shownName(path("missing\x1b[2J"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // A row that brings its own --provider-database is run as it stands; hostile would put a
        // second one in front of it.
        const RunResult r = c.args.front() == "--provider-database" ? run(c.args) : hostile(c.args);
        expectEscaped(r);
        // Listings go to stdout and refusals or notes to stderr, so the expected part is looked
        // for in both.
        EXPECT_TRUE(has(r.out + r.err, c.shown)) << r.out << r.err;
    }
}

TEST_F(HostileDatabase, EveryOperatorOfOneNameCanBeChosen) {
    // Three operators share the name Mineo, so the name alone is not enough. They are told apart
    // by APN, plan name or network code given to --plan, or by a code in place of the operator:
    // 440/10 leads to mineo-d.jp, 440/51 to mineo.jp and 440/20 to mineo-s.jp.
    const struct {
        std::vector<std::string> args;
        std::u16string netApn;
    } cases[] = {
        {{"operator=Japan / Mineo", "--plan", "mineo.jp"}, u"mineo.jp"},
        {{"operator=Japan / Mineo", "--plan", "Mineo (Aプラン)"}, u"mineo.jp"},
        {{"operator=Japan / Mineo", "--plan", "Mineo (Sプラン)"}, u"mineo-s.jp"},
        {{"operator=Japan / Mineo", "--plan", "440/10"}, u"mineo-d.jp"},
        {{"operator=440/51"}, u"mineo.jp"},
        {{"operator=Japan / 440/20"}, u"mineo-s.jp"},
        // A country the database lists twice: the operators of its second listing too.
        {{"operator=Japan / Second Listing"}, u"second.jp"},
        {{"operator=jp / Second Listing"}, u"second.jp"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Every row gets a new numbered file, so an APN stored by an earlier row cannot make a
        // later one pass.
        const std::string file = freshFile(std::to_string(++n) + ".cfg");
        std::vector<std::string> args = {"set", file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = hostile(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(image(file).readText(fields::netApn), c.netApn);
    }
    // Without a choice the command lists the plans of all three and their network codes.
    const std::string file = freshFile("y.cfg");
    const Bytes before = readBytes(file);
    const RunResult r = hostile({"set", file, "operator=Japan / Mineo"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(
        r.err, "choose a plan: \"Mineo (Dプラン)\", \"Mineo (Aプラン)\", \"Mineo (Sプラン)\" (give --plan "
               "NAME, or operator=MCC/MNC: 440/10, 440/51, 440/20)"))
        << r.err;
    EXPECT_EQ(readBytes(file), before);
    // operators lists the second listing of the country as set finds it.
    const RunResult listed = hostile({"operators", "--country", "Japan", "second"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_TRUE(has(listed.out, "Japan (jp) / Second Listing  440/99")) << listed.out;
}

TEST_F(HostileDatabase, APlanForACameraPresetIsRefused) {
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
    // A preset can be named by country and operator, by Other or by a pair of numbers. 12/3
    // resembles a network code such as 440/51 but must be taken as a preset.
    for (const char* preset : {"operator=Germany / Vodafone", "operator=Other", "operator=12/3"}) {
        const RunResult r = hostile({"set", file, preset, "--plan", "prepaid"});
        EXPECT_EQ(r.status, 1) << preset;
        EXPECT_TRUE(
            has(r.err, "has no plans: --plan \"prepaid\" is for an operator of the provider database"))
            << r.err;
        EXPECT_EQ(readBytes(file), before) << preset;
    }
}

TEST_F(HostileDatabase, AProxyIsStoredWholeOrRefusedWithTheReason) {
    // An IPv6 address is refused for its kind and not its length: the bare one has 11 characters
    // and would fit the field of 15. In the last row, taking out the spaces leaves 8 letters, a
    // dot and 7 letters, which is 16 and one too many.
    const struct {
        std::string op, reason;
    } refused[] = {
        {"Two Ports", "the MMS proxy \"10.0.0.1:80:80\" is neither HOST nor HOST:PORT"},
        {"Bracketed Six", "the MMS proxy \"[::1]:80\" is an IPv6 address; the camera's field holds an IPv4 "
                          "address or a host name"},
        {"Bare Six", "the MMS proxy \"2001:db8::1\" is an IPv6 address"},
        {"Named Port", "the MMS proxy \"proxy.named:http\" has no port after its \":\""},
        // The length told is of the text quoted: the address without its spaces, as it would be stored.
        {"Spaced Proxy", "the MMS proxy \"abcdefgh.example\" has 16 characters; the camera's field holds 15 "
                         "(the database gives \"a b c d e f g h.example\")"},
    };
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
    for (const auto& c : refused) {
        const RunResult r = hostile({"set", file, "operator=Proxyland / " + c.op});
        EXPECT_EQ(r.status, 1) << c.op;
        EXPECT_TRUE(has(r.err, c.reason)) << r.err;
        EXPECT_EQ(readBytes(file), before) << c.op;
    }
    // A server the setup's OK would clean twice is stored as the second OK leaves it.
    const RunResult r = hostile({"set", file, "operator=Proxyland / Slashed Server"});
    // The refusals above left this file unchanged, so the values checked next come from this one
    // command.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(image(file).readText(fields::mmsUrl), u"mms.slashed");
    EXPECT_EQ(image(file).readText(fields::mmsProxyIp), u"10.0.0.6");
    EXPECT_EQ(run({"check", file}).status, 0);
}

} // namespace

namespace {

TEST_F(Operators, ADatabaseThatIsNoFileIsSaidToBeWhatItIs) {
    std::filesystem::create_directories(path("folder.xml"));
    const RunResult r = run({"--provider-database", path("folder.xml"), "operators"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, "folder.xml: a folder, not a file; the built-in operator presets still work"))
        << r.err;
    // Advice to install the package belongs to a database that is missing; here the path exists
    // and is of the wrong kind.
    EXPECT_FALSE(has(r.err, "install")) << r.err;
}

TEST_F(Operators, ADatabaseThatIsAFifoIsSaidToBeOne) {
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. The command therefore has to learn what the path is before it reads from it, or
    // this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(path("fifo.xml").c_str(), 0600), 0);
    const RunResult r = run({"--provider-database", path("fifo.xml"), "operators"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has(r.err, "fifo.xml: a FIFO, not a file; the built-in operator presets still work"))
        << r.err;
    EXPECT_FALSE(has(r.err, "install")) << r.err;
}

} // namespace
