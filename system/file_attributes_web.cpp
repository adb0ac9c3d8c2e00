// SPDX-License-Identifier: Apache-2.0
// The browser's in-memory file system keeps no extended attributes, and its C library has no calls for
// them: these answer as a file system without them does, which the file layer takes as nothing to keep.
#include <cerrno>
#include <cstddef>
#include <sys/types.h>

extern "C" {

ssize_t flistxattr(int, char*, size_t) {
    errno = ENOTSUP;
    return -1;
}

ssize_t fgetxattr(int, const char*, void*, size_t) {
    errno = ENOTSUP;
    return -1;
}

int fsetxattr(int, const char*, const void*, size_t, int) {
    errno = ENOTSUP;
    return -1;
}

int fremovexattr(int, const char*) {
    errno = ENOTSUP;
    return -1;
}
}
