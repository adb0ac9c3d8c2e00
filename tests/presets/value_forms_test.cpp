// SPDX-License-Identifier: Apache-2.0
#include "presets/tools/value_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test hands expectForms one checker from value_forms.h and a table of sample texts, each
// with the verdict it must get. expectForms calls the checker on every row in turn, and because it
// uses EXPECT_EQ, a wrong verdict is reported with its text and the remaining rows still run. The
// tests share no state, so their order does not matter.
struct FormCase {
    std::string text;
    bool valid;
};

// Check is a template parameter so that a plain function and the port lambda both fit. The quotes
// around the printed text keep an empty string or a leading space visible in a failure.
template <typename Check> void expectForms(Check check, std::initializer_list<FormCase> cases) {
    for (const FormCase& c : cases)
        EXPECT_EQ(check(c.text), c.valid) << '"' << c.text << '"';
}

TEST(ValueForms, PrintableAscii) {
    // The explicit length 5 keeps the bytes from the NUL on; built from the bare literal, the
    // string would stop at "nul" and count as printable.
    expectForms(isPrintableAscii, {{"", true},
                                   {"A1 (MobilKom) ~", true},
                                   {"tab\there", false},
                                   {"caf\xC3\xA9", false},
                                   {std::string("nul\0x", 5), false},
                                   {"del\x7F", false}});
}

TEST(ValueForms, DecimalDigits) {
    // The bounds limit the number of digits, not the value: "" has too few and "123456" has six,
    // one too many.
    const auto port = [](const std::string& text) { return isDecimalDigits(text, 1, 5); };
    expectForms(port, {{"8", true},
                       {"65535", true},
                       {"", false},
                       {"123456", false},
                       {"80a", false},
                       {"-80", false},
                       {" 80", false}});
}

TEST(ValueForms, DottedIpv4KeepsZeroPaddingAsDecimal) {
    // Each part has one to three digits and is at most 255. "010" passes as padded, while "0010"
    // fails for its fourth digit although its value would fit.
    expectForms(isDottedIpv4, {{"66.209.11.32", true},
                               {"010.000.000.010", true},
                               {"255.255.255.255", true},
                               {"256.1.1.1", false},
                               {"1.2.3", false},
                               {"1.2.3.4.5", false},
                               {"1..3.4", false},
                               {"1.2.3.4.", false},
                               {"0010.1.1.1", false},
                               {"a.b.c.d", false}});
}

TEST(ValueForms, HostAndProxyAddresses) {
    // A label may start with a digit, as "3dk" shows, but a name made only of numeric labels such
    // as "1.2.3" is refused.
    expectForms(isHostName, {{"mmsproxy.tre.se", true},
                             {"VERIZON", true},
                             {"mms.3ireland.ie", true},
                             {"3dk", true},
                             {"1.2.3", false},
                             {"-bad.example", false},
                             {"bad-.example", false},
                             {"a..b", false},
                             {"under_score.se", false},
                             {"", false}});
    expectForms(isProxyAddress, {{"10.10.10.11", true},
                                 {"mmsproxy.3.dk", true},
                                 {"10.10.10.256", false},
                                 {"host:80", false},
                                 {"", false}});
}

TEST(ValueForms, ApnNames) {
    expectForms(isApnName, {{"wap.cingular", true},
                            {"TMUS", true},
                            {"internet.t-mobile", true},
                            {"3services", true},
                            {"bad apn", false},
                            {"trailing.", false},
                            {"", false}});
}

TEST(ValueForms, UrlSchemeIsToldFromHostAndPort) {
    // A colon alone does not decide it: "http:mms.example.com" has a scheme without slashes,
    // "mmsc:8002" is host and port. A "://" later in the path counts as well.
    expectForms(hasUrlScheme, {{"http://mms.example.com", true},
                               {"https://mms.example.com/mms", true},
                               {"mmsc.example.com/x://y", true},
                               {"http:mms.example.com", true},
                               {"mmsc:8002", false},
                               {"mms.natel.ch:8079", false},
                               {"10.81.0.7:8002", false},
                               {"mms.example.com/servlets/mms", false}});
}

TEST(ValueForms, MmsServerAddress) {
    // The form is a host, then optionally a port and a path. A bare "/" is path enough, but a
    // colon must be followed by one to five digits.
    expectForms(isMmsServerAddress, {{"mmsc.cingular.com", true},
                                     {"mms", true},
                                     {"mmss/", true},
                                     {"mmsc:10021/mmsc", true},
                                     {"139.7.24.1/servlets/mms", true},
                                     {"mms.um.3ireland.ie:10021/mmsc", true},
                                     {"http://mms.example.com", false},
                                     {"mmsc:", false},
                                     {"mmsc:123456", false},
                                     {"mmsc:80x", false},
                                     {"/path-only", false},
                                     {"mms.example.com/with space", false},
                                     {"bad_host/mms", false}});
}

} // namespace
