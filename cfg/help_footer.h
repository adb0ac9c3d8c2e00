// SPDX-License-Identifier: Apache-2.0
// The footer every command's help ends with, so that each one states the exit statuses and the
// promise about refused commands in the same words.
//
//   helpFooter()              the shared footer
//   helpFooter(details)       details of the command, a blank line, then the shared footer
#pragma once

#include <string>
#include <string_view>

std::string helpFooter(std::string_view details = {});
