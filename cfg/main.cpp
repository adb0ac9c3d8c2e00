// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's entry point on POSIX systems, where the arguments come in UTF-8.
#include "cfg/cli.h"

int main(int argc, char** argv) {
    return runCli(argc, argv);
}
