// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's commands behind its entry point: the arguments in UTF-8, output to std::cout and
// std::cerr. Returns the exit status.
#pragma once

int runCli(int argc, char** argv);
