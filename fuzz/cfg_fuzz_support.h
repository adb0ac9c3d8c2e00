// SPDX-License-Identifier: Apache-2.0
// What the tarnwick-cfg fuzz targets share: a config file in a scratch folder of the process (in memory
// where /dev/shm exists, as every run saves), written afresh before each run, and the rules every run of
// set or apply must keep whatever it was given:
//   - a refused command (status 1 or 2) leaves the file byte for byte as it was;
//   - a command that succeeds writes a file of the same length, with the bytes after the image as they
//     were, and an image that check does not flag;
//   - the status is 0, 1 or 2;
//   - a command given the file through a symbolic link leaves the link a link, naming the same file.
// Writes outside the image are caught by the sanitizers the fuzz build compiles everything with.
#pragma once

#include "fuzz_support.h"

#include "cfg/commands.h"
#include "cfg/field_view.h"
#include "cfg/fresh_image.h"
#include "settings/config_file.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

class CfgFuzzFile {
  public:
    CfgFuzzFile() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        dir_ = base / ("tarnwick-cfg-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "menu.cfg").string();
        link_ = (dir_ / "link.cfg").string();
        std::error_code ec;
        std::filesystem::create_symlink("menu.cfg", link_, ec);
        Bytes image(SETTINGS_IMAGE_SIZE);
        const CameraSettings fresh = freshImage();
        std::copy(fresh.bytes().begin(), fresh.bytes().end(), image.begin());
        fresh_ = negated(image);
    }
    ~CfgFuzzFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The name the command is given: the file's own, or a link to it.
    const std::string& path() const { return viaLink_ ? link_ : path_; }

    // The file the window program saves after start-up, followed by `tail` bytes of 0xA5 (a longer file);
    // named through a link when viaLink.
    // The file is written only when it differs from what the last run's check read back (most runs are
    // refused and leave it as it was).
    void reset(std::size_t tail, bool viaLink = false) {
        viaLink_ = viaLink;
        before_ = fresh_;
        before_.insert(before_.end(), tail, 0xA5);
        if (onDisk_ == before_) return;
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(before_.data()),
                   static_cast<std::streamsize>(before_.size()));
        onDisk_ = before_;
    }

    // The whole file, in one read of its size.
    Bytes contents() const {
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        Bytes out(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        out.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return out;
    }

    // The rules above, for a command that ended with `status`; the file as the command left it, read
    // once, for further checks.
    Bytes requireKept(int status) {
        FUZZ_REQUIRE(status == EXIT_DONE || status == EXIT_REFUSED || status == EXIT_USAGE);
        std::error_code ec;
        FUZZ_REQUIRE(std::filesystem::is_symlink(link_, ec) &&
                     std::filesystem::read_symlink(link_, ec) == "menu.cfg");
        Bytes after = contents();
        onDisk_ = after;
        if (status != EXIT_DONE) {
            FUZZ_REQUIRE(after == before_);
            return after;
        }
        FUZZ_REQUIRE(after.size() == before_.size());
        FUZZ_REQUIRE(std::equal(after.begin() + SETTINGS_IMAGE_SIZE, after.end(),
                                before_.begin() + SETTINGS_IMAGE_SIZE));
        // The image as a load reads it, from the bytes already read.
        CameraSettings written;
        std::copy(after.begin(), after.begin() + SETTINGS_IMAGE_SIZE, written.bytes().begin());
        negateImage(written.bytes());
        FUZZ_REQUIRE(outOfRange(written).empty());
        return after;
    }

    // set edits fields only: the bytes that belong to no field and the aux fields stay as they were
    // (compared in the file, where negation maps equal bytes to equal bytes).
    void requireCarriedKept(const Bytes& after) const {
        FUZZ_REQUIRE(carriedBytesEqual(after, before_));
        FUZZ_REQUIRE(auxFieldsEqual(after, before_));
    }

  private:
    std::filesystem::path dir_;
    std::string path_;
    std::string link_;
    bool viaLink_ = false;
    Bytes fresh_;
    Bytes before_;
    Bytes onDisk_; // the file as last written or read
};

// Streams that keep what a command says, so that the fuzzer's output stays readable.
struct QuietStreams {
    std::ostringstream out, err;
    CommandStreams io() { return {out, err}; }
};
