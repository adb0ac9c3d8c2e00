// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg apply with any bytes as the JSON form, over the file the window program saves after
// start-up (with some bytes after the image when the first input byte is odd, and named through a symbolic
// link when its second bit is set). The rules every run must keep are in cfg_fuzz_support.h.
#include "cfg_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CfgFuzzFile file;
    if (size == 0) return 0;
    file.reset(data[0] & 1 ? 7 : 0, (data[0] & 2) != 0);
    QuietStreams streams;
    const std::string_view form(reinterpret_cast<const char*>(data + 1), size - 1);
    file.requireKept(applyFormText(file.path(), form, streams.io()));
    return 0;
}
