// SPDX-License-Identifier: Apache-2.0
// The dialog data exchange: values move between controls and a dialog's members, one field after
// another; the first refusal shows its message, puts the focus on the field and ends the exchange.
#pragma once

#include "language/translation.h"
#include "platform/control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CDialogEx;

class CDataExchange {
  public:
    CDataExchange(CDialogEx* dlg, bool save) : dlgWnd(dlg), saveAndValidate(save) {}
    CDialogEx* dlgWnd;
    bool saveAndValidate; // true: from the controls into the members
    bool failed() const { return failed_; }
    // Ends the exchange: message, focus on the field with its text selected.
    void Fail(int id, std::u16string message);
    int lastId = 0; // the field of the latest DDX_Text, for DDV_MaxChars

  private:
    bool failed_ = false;
};

// Messages of the exchange.
inline constexpr std::u16string_view DDX_MSG_BYTE = N_(u"请输入一个 0 至 255 之间的整数。");
inline constexpr std::u16string_view DDX_MSG_UINT = N_(u"请输入一个正整数。");
std::u16string ddxMaxCharsMessage(int n); // "输入的字符请不要多于 n 个。"

// Number reading: leading white space, an optional sign, a run of decimal digits, the rest ignored.
// Nothing when there are no digits or the value is out of range (a minus sign before the digits is out
// of range for both; above 4294967295 is refused, never wrapped).
std::optional<std::uint8_t> parseByteField(std::u16string_view text);
std::optional<std::uint32_t> parseUintField(std::u16string_view text);

void DDX_Text(CDataExchange* pDX, int id, std::uint8_t& value);
void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value);
void DDX_Text(CDataExchange* pDX, int id, std::u16string& value);
// After DDX_Text of a text: loading limits the edit to n characters; reading refuses a longer text.
void DDV_MaxChars(CDataExchange* pDX, const std::u16string& value, int n);
void DDX_Control(CDataExchange* pDX, int id, CComboBox& combo);
