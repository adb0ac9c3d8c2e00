// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg operators, and set operator=COUNTRY / OPERATOR for an operator of the provider database.
#include "cfg_fixture.h"

#include "../support/provider_fixture.h"
#include "system/text.h"

#include <nlohmann/json.hpp>

namespace {

class Operators : public CfgTest {
  protected:
    RunResult cfg(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--provider-database", database_.path().string()});
        return run(args);
    }
    bool has(const std::string& text, std::string_view part) const {
        return text.find(part) != std::string::npos;
    }

    ProviderFixtureFile database_;
};

TEST_F(Operators, FindsOperatorsByPartOfTheirNameOrNetworkCode) {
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
    const RunResult cdma = cfg({"operators", "verizon"});
    EXPECT_TRUE(has(cdma.out, "    no APN (CDMA only)\n")) << cdma.out;
}

TEST_F(Operators, JsonListsInternetAndMmsApartAndThePreset) {
    const RunResult r = cfg({"operators", "--json", "--country", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json list = nlohmann::json::parse(r.out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["operator"], "Vodafone");
    EXPECT_EQ(list[0]["code"], "de");
    EXPECT_EQ(list[0]["preset"], "Germany / Vodafone");
    EXPECT_EQ(list[0]["networks"], nlohmann::json::array({"262/02"}));
    EXPECT_EQ(list[0]["internet"][0]["apn"], "web.vodafone.de");
    EXPECT_EQ(list[0]["mms"][0]["mmsc"], "http://139.7.24.1/servlets/mms");
    EXPECT_EQ(list[0]["mms"][0]["mmsProxy"], "139.7.29.17:80");
    EXPECT_TRUE(list[1]["preset"].is_null());
    EXPECT_TRUE(list[1]["mms"].empty());
}

TEST_F(Operators, ControlCharactersFromTheFileAreEscaped) {
    const std::string text = std::string(PROVIDER_FIXTURE)
                                 .replace(std::string(PROVIDER_FIXTURE).find("<name>Nova</name>"), 17,
                                          "<name>Nova&#27;[2J</name>");
    const ProviderFixtureFile evil(text);
    const RunResult r = run({"--provider-database", evil.path().string(), "operators", "nova"});
    EXPECT_EQ(r.status, 0) << r.err;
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
    const RunResult missing = run({"--provider-database", path("none.xml"), "operators"});
    EXPECT_EQ(missing.status, 1);
    // Each system's way to get it: Debian's package, or on Windows the copy that comes with the program.
    EXPECT_TRUE(has(missing.err, windowsTool() ? "serviceproviders.xml belongs beside the program"
                                               : "install the package mobile-broadband-provider-info"))
        << missing.err;
    EXPECT_FALSE(has(missing.err, windowsTool() ? "package" : "beside the program")) << missing.err;
    EXPECT_TRUE(has(missing.err, "the built-in operator presets still work")) << missing.err;
}

TEST_F(Operators, SetStoresTheDatabaseTextsInManualModeAndCheckFlagsNothing) {
    const std::string file = freshFile("x.cfg");
    const RunResult r = cfg({"set", file, "operator=Iceland / Siminn"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "tarnwick-cfg: operator: \"Iceland / S\\xc3\\xadminn\": the values come from the provider "
              "database " +
                  database_.path().string() + ", stored in Manual mode\n");
    const CameraSettings s = image(file);
    EXPECT_EQ(s.get(fields::apnMode), 1);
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
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(image(file).get(fields::apnMode), 0);
    EXPECT_EQ(image(file).get(fields::countryIndex), 12);
}

TEST_F(Operators, SeveralPlansAreTheUsersChoice) {
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
    const RunResult refused = cfg({"set", file, "operator=ad / Andorra Telecom"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(has(refused.err, "choose a plan: \"Mobiland\", \"Mobiland Click!\" (give --plan NAME)"))
        << refused.err;
    EXPECT_EQ(readBytes(file), before);
    const RunResult chosen = cfg({"set", file, "operator=ad / Andorra Telecom", "--plan", "prepaid"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_TRUE(has(chosen.err, "plan \"Mobiland Click!\"")) << chosen.err;
    EXPECT_EQ(image(file).readText(fields::netApn), u"internetclic");
    EXPECT_EQ(image(file).readText(fields::mmsUrl), u"mms.ad/mms/wapenc");
}

TEST_F(Operators, RefusalsNameTheReasonAndLeaveTheFile) {
    const std::string file = freshFile("x.cfg");
    const Bytes before = readBytes(file);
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

} // namespace
