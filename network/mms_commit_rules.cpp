/*
 * Carries the setup's texts and list positions between the settings image and plain values. The
 * texts are read into an MmsTexts, cleaned in place by normaliseMmsTexts and written back; writing
 * does no cleaning itself, so the clean-up has to run first. List positions take a separate path,
 * and the carrier choice is kept apart from the other lists because it depends on the mode.
 */
#include "network/mms_commit_rules.h"

#include <algorithm>

MmsTexts readMmsTexts(const CameraSettings& s) {
    using namespace fields;
    MmsTexts t;
    t.mmsApn = s.readText(mmsApn);
    t.mmsAccount = s.readText(mmsAccount);
    t.mmsPassword = s.readText(mmsPassword);
    t.netApn = s.readText(netApn);
    t.netAccount = s.readText(netAccount);
    t.netPassword = s.readText(netPassword);
    t.mmsUrl = s.readText(mmsUrl);
    t.mmsProxyIp = s.readText(mmsProxyIp);
    t.mmsProxyPort = s.readText(mmsProxyPort);
    t.smtpServer = s.readText(smtpServer);
    t.smtpPort = s.readText(smtpPort);
    t.smtpEmail = s.readText(smtpEmail);
    t.smtpPassword = s.readText(smtpPassword);
    // The three phones, and likewise the three mailboxes, share one field descriptor and are told
    // apart by an index from 0; writeMmsTexts must use the same pairing.
    t.phone1 = s.readText(phone, 0);
    t.phone2 = s.readText(phone, 1);
    t.phone3 = s.readText(phone, 2);
    t.mailbox1 = s.readText(mailbox, 0);
    t.mailbox2 = s.readText(mailbox, 1);
    t.mailbox3 = s.readText(mailbox, 2);
    return t;
}

std::u16string removeAll(std::u16string_view text, char16_t c) {
    std::u16string out(text);
    out.erase(std::remove(out.begin(), out.end(), c), out.end());
    return out;
}

std::u16string withoutSpaces(std::u16string_view text) {
    return removeAll(text, u' ');
}

std::u16string normaliseMmsUrl(std::u16string_view url) {
    std::u16string out = withoutSpaces(url);
    out.erase(0, out.find_first_not_of(u'/')); // npos erases everything: a URL of slashes only
    constexpr std::u16string_view scheme = u"http://";
    if (out.starts_with(scheme)) out.erase(0, scheme.size());
    return out;
}

std::u16string normaliseProxyIp(std::u16string_view ip) {
    return removeAll(withoutSpaces(ip), u':');
}

std::u16string normaliseMailbox(std::u16string_view mailbox) {
    return removeAll(removeAll(withoutSpaces(mailbox), u';'), u',');
}

void normaliseMmsTexts(MmsTexts& t) {
    // Passwords lose their inner spaces too. Each text is in just one of the two lists or has its
    // own call, so a new member of MmsTexts needs a place here as well as in the read and write
    // functions.
    for (std::u16string* s :
         {&t.mmsApn, &t.netApn, &t.mmsAccount, &t.netAccount, &t.mmsPassword, &t.netPassword, &t.mmsProxyPort,
          &t.smtpServer, &t.smtpPort, &t.smtpEmail, &t.smtpPassword, &t.phone1, &t.phone2, &t.phone3})
        *s = withoutSpaces(*s);
    t.mmsUrl = normaliseMmsUrl(t.mmsUrl);
    t.mmsProxyIp = normaliseProxyIp(t.mmsProxyIp);
    for (std::u16string* s : {&t.mailbox1, &t.mailbox2, &t.mailbox3})
        *s = normaliseMailbox(*s);
}

void writeMmsTexts(CameraSettings& s, const MmsTexts& t) {
    using namespace fields;
    s.writeText(mmsApn, t.mmsApn);
    s.writeText(netApn, t.netApn);
    s.writeText(mmsAccount, t.mmsAccount);
    s.writeText(netAccount, t.netAccount);
    s.writeText(mmsPassword, t.mmsPassword);
    s.writeText(netPassword, t.netPassword);
    s.writeText(mmsUrl, t.mmsUrl);
    s.writeText(mmsProxyIp, t.mmsProxyIp);
    s.writeText(mmsProxyPort, t.mmsProxyPort);
    s.writeText(smtpServer, t.smtpServer);
    s.writeText(smtpPort, t.smtpPort);
    s.writeText(smtpEmail, t.smtpEmail);
    s.writeText(smtpPassword, t.smtpPassword);
    s.writeText(phone, 0, t.phone1);
    s.writeText(phone, 1, t.phone2);
    s.writeText(phone, 2, t.phone3);
    s.writeText(mailbox, 0, t.mailbox1);
    s.writeText(mailbox, 1, t.mailbox2);
    s.writeText(mailbox, 2, t.mailbox3);
}

// Keeps the low eight bits: 2 stays 2, -1 becomes 255, and 256 would wrap to 0, so a list stored
// this way must stay below 255 entries to keep "no selection" distinct.
std::uint8_t selectionByte(int position) {
    return static_cast<std::uint8_t>(position);
}

std::uint32_t selectionUint32(int position) {
    return static_cast<std::uint32_t>(position);
}

void storeListSelections(CameraSettings& s, const MmsListSelections& sel) {
    s.set(fields::smtpEncrypt, selectionByte(sel.smtpEncrypt));
    s.set(fields::smtpType, selectionByte(sel.smtpType));
    s.set(fields::apnMode, selectionByte(sel.apnMode));
    s.set(fields::sendVia, selectionByte(sel.sendVia));
    // These two fields are 32 bits wide, so no selection is stored as 0xFFFFFFFF here and not as
    // 255.
    s.set(fields::mmsStatus, selectionUint32(sel.mmsStatus));
    s.set(fields::netStatus, selectionUint32(sel.netStatus));
}

void storeCarrierChoice(CameraSettings& s, int apnMode, int country, int op) {
    // A mode list without a selection (-1) also returns here and leaves both stored positions
    // alone. In Auto mode an unselected country or operator is stored as 255.
    if (apnMode != APN_MODE_AUTO) return;
    s.set(fields::countryIndex, selectionByte(country));
    s.set(fields::operatorIndex, selectionByte(op));
}
