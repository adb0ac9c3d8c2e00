// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg set with any list of assignments: the input's lines, at most 16, over the file the window
// program saves after start-up (with some bytes after the image when the first input byte is odd, and named
// through a symbolic link when its second bit is set). The rules every run must keep are in
// cfg_fuzz_support.h.
#include "cfg_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CfgFuzzFile file;
    if (size == 0) return 0;
    file.reset(data[0] & 1 ? 7 : 0, (data[0] & 2) != 0);
    std::vector<std::string> assignments;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty() && assignments.size() < 16) {
        const std::size_t end = rest.find('\n');
        assignments.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (assignments.empty()) return 0; // the command line needs one
    QuietStreams streams;
    file.requireCarriedKept(file.requireKept(runSet(file.path(), assignments, streams.io())));
    return 0;
}
