// SPDX-License-Identifier: Apache-2.0
// String resources by id.
#pragma once

#include <string>

inline constexpr int IDS_ABOUTBOX = 101;

// Empty for ids without a string.
std::u16string loadString(int id);
