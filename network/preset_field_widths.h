// Widths, in characters, of the settings-image fields that preset texts end in. The image stores one
// byte per character, so a preset text must be ASCII and no longer than its field.
#pragma once

#include <array>
#include <cstddef>

// Columns 1 to 9 of an operator preset: mmsApn, mmsAccount, mmsPassword, netApn, netAccount, netPassword,
// mmsUrl, mmsProxyIp, mmsProxyPort. Column 0 (the display name) ends in no field.
inline constexpr std::array<std::size_t, 9> OPERATOR_VALUE_WIDTHS = {32, 32, 32, 32, 32, 32, 50, 15, 5};

// smtpServer, smtpEmail and smtpPassword; smtpPort.
inline constexpr std::size_t SMTP_TEXT_WIDTH = 32;
inline constexpr std::size_t SMTP_PORT_WIDTH = 5;
