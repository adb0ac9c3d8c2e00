// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg's entry point on POSIX systems, where the arguments come in UTF-8.
#include "cfg/cli.h"
#include "cfg/commands.h"
#include "cfg/output_text.h"
#include "cfg/process_guard.h"

#include <iostream>
#include <new>

int main(int argc, char** argv) {
    const ProcessGuard guard;
    int status = EXIT_REFUSED;
    try {
        status = runCli(argc, argv);
    } catch (const std::bad_alloc&) {
        // A memory limit (ulimit -v): what was made on the way has been undone by the unwinding.
        errorLine(std::cerr) << "out of memory\n";
    }
    return guard.finish(status, std::cerr);
}
