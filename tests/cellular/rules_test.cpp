// SPDX-License-Identifier: Apache-2.0
// The window-free rules of the 4G setup: normalisation, list positions as stored, writing the texts.
#include "presets/carrier_catalogue.h"
#include "presets/mail_providers.h"
#include "rules/mms_commit_rules.h"
#include "settings/camera_settings.h"
#include "system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The functions are held as std::function so that lambdas of different types fit in one table. The
// rule's name serves only the failure message, and the result is given in UTF-8 to compare and
// print as plain text.
struct NormaliseCase {
    const char* rule;
    std::function<std::u16string(std::u16string_view)> normalise;
    std::u16string_view in;
    std::string_view out;
};

TEST(MmsCommitRules, NormalisesEachKindOfText) {
    const auto url = [](std::u16string_view s) { return normaliseMmsUrl(s); };
    const auto ip = [](std::u16string_view s) { return normaliseProxyIp(s); };
    const auto mailbox = [](std::u16string_view s) { return normaliseMailbox(s); };
    const auto plain = [](std::u16string_view s) { return withoutSpaces(s); };
    const NormaliseCase cases[] = {
        {"url", url, u"http://a/b", "a/b"},
        {"url", url, u"//http://a", "a"},
        {"url", url, u"HTTP://a", "HTTP://a"},
        {"url", url, u"http://", ""},
        {"url", url, u"http:///x", "/x"},
        {"url", url, u"http://http://a", "http://a"}, // one prefix only
        {"url", url, u" h t t p :// mms.example /x ", "mms.example/x"},
        {"url", url, u"a/http://b", "a/http://b"}, // only a leading scheme
        {"url", url, u"///", ""},
        {"url", url, u"Http://a", "Http://a"},
        {"ip", ip, u"10.0.0.1:8080", "10.0.0.18080"},
        {"ip", ip, u" 10.0.0.1 : 80 :", "10.0.0.180"},
        {"mailbox", mailbox, u"a@x.com; b@y.com", "a@x.comb@y.com"},
        {"mailbox", mailbox, u"a@x.com,b@y.com;,c", "a@x.comb@y.comc"},
        {"mailbox", mailbox, u"a : b", "a:b"},
        {"plain", plain, u" my pass word ", "mypassword"},
        {"plain", plain, u"a;b,c:d/e", "a;b,c:d/e"},   // separators belong to mailboxes and the IP only
        {"plain", plain, u"\ta\u00A0b", "\ta\u00A0b"}, // only the space character itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(c.normalise(c.in)), c.out)
            << c.rule << " of \"" << toUtf8(std::u16string(c.in)) << "\"";
}

// The sample holds a semicolon, a comma, a colon, a slash and spaces, so the three rules leave
// different results: "a;b,c:d/" for plain texts, "a;b,cd/" for the proxy IP and "abc:d/" for
// mailboxes. A field sent through the wrong rule therefore shows.
TEST(MmsCommitRules, NormalisesEveryHeldTextByItsRule) {
    MmsTexts t;
    for (std::u16string* s :
         {&t.mmsApn, &t.mmsAccount, &t.mmsPassword, &t.netApn, &t.netAccount, &t.netPassword, &t.mmsProxyPort,
          &t.smtpServer, &t.smtpPort, &t.smtpEmail, &t.smtpPassword, &t.phone1, &t.phone2, &t.phone3})
        *s = u" a;b,c: d/ ";
    // The URL gets a sample of its own with slashes and a scheme in front. Both go, while the
    // colon and the slash further on stay, which leaves the same text as for a plain field.
    t.mmsUrl = u" //http://a;b,c: d/ ";
    t.mmsProxyIp = u" a;b,c: d/ ";
    t.mailbox1 = t.mailbox2 = t.mailbox3 = u" a;b,c: d/ ";
    normaliseMmsTexts(t);

    MmsTexts want;
    for (std::u16string* s :
         {&want.mmsApn, &want.mmsAccount, &want.mmsPassword, &want.netApn, &want.netAccount,
          &want.netPassword, &want.mmsProxyPort, &want.smtpServer, &want.smtpPort, &want.smtpEmail,
          &want.smtpPassword, &want.phone1, &want.phone2, &want.phone3})
        *s = u"a;b,c:d/";
    want.mmsUrl = u"a;b,c:d/";
    want.mmsProxyIp = u"a;b,cd/";
    want.mailbox1 = want.mailbox2 = want.mailbox3 = u"abc:d/";
    // Compares the whole struct, so the fourteen plain texts, the URL, the IP and the three
    // mailboxes must all be right at once.
    EXPECT_TRUE(t == want);
}

// A list without a selection is stored with all bits set, which is 255 in one byte and 0xFFFFFFFF
// in four. Real positions are stored unchanged.
TEST(MmsCommitRules, ListPositionsStoreTwosComplement) {
    EXPECT_EQ(selectionByte(0), 0);
    EXPECT_EQ(selectionByte(4), 4);
    EXPECT_EQ(selectionByte(NO_SELECTION), 255);
    EXPECT_EQ(selectionUint32(2), 2u);
    EXPECT_EQ(selectionUint32(NO_SELECTION), 0xFFFFFFFFu);

    CameraSettings s;
    // Set beforehand to a value that none of the selections below use, so that an unwanted write
    // to it would show.
    s.set(fields::smtpType, 3);
    MmsListSelections sel{};
    sel[listIndex(MmsList::Encrypt)] = 2;
    sel[listIndex(MmsList::Mode)] = 1;
    sel[listIndex(MmsList::SendVia)] = NO_SELECTION;
    sel[listIndex(MmsList::MmsStatus)] = NO_SELECTION;
    sel[listIndex(MmsList::NetStatus)] = 1;
    storeListSelections(s, sel);
    EXPECT_EQ(s.get(fields::smtpEncrypt), 2);
    EXPECT_EQ(s.get(fields::smtpType), 3); // not one of the fixed lists
    EXPECT_EQ(s.get(fields::apnMode), 1);
    EXPECT_EQ(s.get(fields::sendVia), 255);
    // The two status fields are 32 bits wide, so the same missing selection that reads 255 in
    // sendVia reads 0xFFFFFFFF here.
    EXPECT_EQ(s.get(fields::mmsStatus), 0xFFFFFFFFu);
    EXPECT_EQ(s.get(fields::netStatus), 1u);
}

// In Manual mode, or with no mode selected, the stored 7 and 3 survive. In Auto both are replaced,
// and a missing operator is written as 255 rather than leaving the old 3 beside a new country.
TEST(MmsCommitRules, CarrierChoiceIsStoredOnlyInAuto) {
    CameraSettings s;
    s.set(fields::countryIndex, 7);
    s.set(fields::operatorIndex, 3);
    storeCarrierChoice(s, APN_MODE_MANUAL, 1, 2);
    storeCarrierChoice(s, NO_SELECTION, 1, 2);
    EXPECT_EQ(s.get(fields::countryIndex), 7);
    EXPECT_EQ(s.get(fields::operatorIndex), 3);
    storeCarrierChoice(s, APN_MODE_AUTO, 31, NO_SELECTION);
    EXPECT_EQ(s.get(fields::countryIndex), 31);
    EXPECT_EQ(s.get(fields::operatorIndex), 255);
}

// Each text lands in its own field: distinct markers read back from the right places, and no byte
// outside the nineteen text fields changes.
TEST(MmsCommitRules, WritesEachTextIntoItsFieldOnly) {
    MmsTexts t;
    // Pointers to the nineteen texts, so that one loop can mark them. The order does not matter,
    // as long as each text is listed once.
    std::u16string* all[] = {&t.mmsApn,       &t.mmsAccount, &t.mmsPassword, &t.netApn,   &t.netAccount,
                             &t.netPassword,  &t.mmsUrl,     &t.mmsProxyIp,  &t.phone1,   &t.mailbox1,
                             &t.mmsProxyPort, &t.phone2,     &t.phone3,      &t.mailbox2, &t.mailbox3,
                             &t.smtpPassword, &t.smtpPort,   &t.smtpServer,  &t.smtpEmail};
    // The markers run from "Ax" to "Sx". Since they all differ, two swapped fields cannot pass the
    // comparison after reading back.
    char16_t mark = u'A';
    for (std::u16string* s : all)
        *s = std::u16string(1, mark++) + u"x";

    CameraSettings s;
    auto bytes = s.bytes();
    // Filled with 0xEE rather than zero, so that a zero byte written past the end of a field shows
    // as a change.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0xEE});
    // The copy must be taken after the fill and before the write, since it is what the untouched
    // bytes are compared with.
    CameraSettings before = s;
    writeMmsTexts(s, t);
    EXPECT_TRUE(readMmsTexts(s) == t);

    // Marks the bytes that may change, from the offset of each text field up to its end. orgName
    // is a text field too, but not one of the setup's texts, so it is left out and its bytes must
    // stay as they were.
    std::vector<bool> inText(SETTINGS_IMAGE_SIZE, false);
    for (const FieldInfo& f : fieldTable())
        if (f.kind == FieldKind::Text && f.name != "orgName")
            for (std::size_t i = f.offset; i < f.end(); ++i)
                inText[i] = true;
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        if (!inText[i]) {
            EXPECT_EQ(s.bytes()[i], before.bytes()[i]) << "byte " << i;
        }
}

// A text that fills its field gets no zero byte behind it, and a longer one loses its tail:
// "123456" is stored as "12345" in the port's five bytes.
TEST(MmsCommitRules, ExactWidthFillsTheFieldAndLongerIsCut) {
    CameraSettings s;
    MmsTexts t;
    t.mmsProxyIp = u"100.100.100.100"; // 15, the whole field
    t.mmsUrl = std::u16string(50, u'u');
    t.mmsProxyPort = u"123456"; // one too many
    t.phone1 = std::u16string(16, u'7');
    writeMmsTexts(s, t);
    // Read as raw bytes, to show the stored characters without the help of readText.
    const std::uint8_t* ip = s.field(fields::mmsProxyIp);
    EXPECT_EQ(std::string(ip, ip + 15), "100.100.100.100");
    // Byte 15 counted from the start of the IP is already the first digit of the port, so a
    // terminator after the IP would damage the port.
    EXPECT_EQ(s.bytes()[fields::mmsProxyIp.offset + 15], '1'); // the port follows at once, no zero byte
    EXPECT_EQ(toUtf8(s.readText(fields::mmsUrl)), std::string(50, 'u'));
    EXPECT_EQ(toUtf8(s.readText(fields::mmsProxyPort)), "12345");
    // An uncut port would put its sixth character, '6' or 54, into this byte.
    EXPECT_EQ(s.get(fields::smtpType), 0); // the byte after the port is untouched
    EXPECT_EQ(toUtf8(s.readText(fields::phone, 0)), std::string(16, '7'));
}

} // namespace

// A preset fills the texts its rows name and no others.
TEST(MmsCommitRules, PresetsFillOnlyTheirOwnTexts) {
    MmsTexts t;
    // Filled through the table of rows, so each text there starts with the marker, and one that a
    // preset overwrites by mistake loses it.
    for (const MmsTextRow& row : MMS_TEXTS)
        t.*row.held = u"kept";
    // Dereferenced without a check, so the catalogue must hold an operator at this pair of
    // positions. The values are compared with the preset itself, so the test does not depend on
    // its wording.
    const OperatorPreset& preset = *operatorPreset(12, 3);
    setNetworkTextsFrom(t, preset);
    EXPECT_EQ(t.mmsApn, preset.mmsApn);
    EXPECT_EQ(t.netPassword, preset.netPassword);
    EXPECT_EQ(t.mmsProxyPort, preset.mmsProxyPort);
    EXPECT_EQ(t.phone1, u"kept");
    EXPECT_EQ(t.smtpServer, u"kept");

    // Each value by name, so that one the preset gains since stays empty here.
    MailProviderPreset provider;
    provider.name = u"Row";
    provider.encryption = ENCRYPTION_SSL;
    provider.server = u"smtp.example";
    provider.port = u"465";
    provider.account = u"me@example";
    provider.password = u"pw";
    // Name and encryption of the preset are not held texts, so four SMTP texts change. The network
    // texts set before must survive, which the check of mmsApn below shows.
    setSmtpTextsFrom(t, provider);
    EXPECT_EQ(t.smtpServer, u"smtp.example");
    EXPECT_EQ(t.smtpPort, u"465");
    EXPECT_EQ(t.smtpEmail, u"me@example");
    EXPECT_EQ(t.smtpPassword, u"pw");
    EXPECT_EQ(t.mmsApn, preset.mmsApn);
    EXPECT_EQ(t.mailbox3, u"kept");
}

// What OK stores: the password box counts only for "Other", the carrier choice only in Auto, and the
// held texts are cleaned up in place before they are written.
TEST(MmsCommitRules, CommitStoresTheChoicesAndTheCleanedTexts) {
    // Three provider choices times two modes make six runs. The provider decides which password is
    // stored and the mode decides whether the carrier is, so each rule is tried against both sides
    // of the other.
    for (int type : {OTHER_PROVIDER_INDEX, 0, NO_SELECTION})
        for (int mode : {APN_MODE_AUTO, APN_MODE_MANUAL}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", mode " + std::to_string(mode));
            CameraSettings s;
            // The stored 7 and 1 differ from the chosen 3 and 2, so keeping and replacing cannot
            // be mistaken for each other.
            s.set(fields::countryIndex, 7);
            s.set(fields::operatorIndex, 1);
            MmsTexts t;
            // The held password and the one in the box differ, and both contain a space. "Other"
            // must give "boxpw" and the other choices "heldpw", which shows both the source and
            // the clean-up.
            t.smtpPassword = u"held pw";
            t.mailbox1 = u"a@x; b@y";
            MmsChoices choices{.smtpType = type, .country = 3, .op = 2, .passwordBox = u"box pw"};
            choices.lists[listIndex(MmsList::Encrypt)] = 1;
            choices.lists[listIndex(MmsList::Mode)] = mode;
            choices.lists[listIndex(MmsList::SendVia)] = SEND_VIA_BOTH;
            choices.lists[listIndex(MmsList::MmsStatus)] = 0;
            choices.lists[listIndex(MmsList::NetStatus)] = NO_SELECTION;
            commitMmsSetup(s, t, choices);
            const std::u16string password = type == OTHER_PROVIDER_INDEX ? u"boxpw" : u"heldpw";
            // The held texts are checked as well as the image, because the commit changes both.
            EXPECT_EQ(t.smtpPassword, password);
            EXPECT_EQ(s.readText(fields::smtpPassword), password);
            EXPECT_EQ(t.mailbox1, u"a@xb@y");
            EXPECT_EQ(s.readText(fields::mailbox, 0), u"a@xb@y");
            // With no provider selected this is 255, and the password still comes from the held
            // text, as for a built-in provider.
            EXPECT_EQ(s.get(fields::smtpType), selectionByte(type));
            EXPECT_EQ(s.get(fields::netStatus), 0xFFFFFFFFu);
            EXPECT_EQ(s.get(fields::countryIndex), mode == APN_MODE_AUTO ? 3 : 7);
            EXPECT_EQ(s.get(fields::operatorIndex), mode == APN_MODE_AUTO ? 2 : 1);
        }
}
