// SPDX-License-Identifier: Apache-2.0
// Load, save and load-then-save of a config file against plain reads and writes of 1660 bytes, side by
// side. Like is compared with like: our save writes a new file, flushes it to the disk, renames it over
// the old one and flushes the folder, so its yardstick does exactly that with bare system calls. The
// same pair is measured once more with every flush skipped, which shows what the disk's sync costs and
// what is left of our own work.
//
// The files go to $TARNWICK_BENCH_DIR when it is set (pick the disk to measure), else to the temporary
// folder.
#include "paired.h"
#include "tests/support/test_image.h"

#include "settings/config_file.h"
#include "settings/defaults.h"
#include "system/file.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Image = std::array<std::uint8_t, SETTINGS_IMAGE_SIZE>;

class Folder {
  public:
    Folder() {
        const char* base = std::getenv("TARNWICK_BENCH_DIR");
        std::string name = std::string(base ? base : std::filesystem::temp_directory_path().c_str()) +
                           "/tarnwick-bench-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const char* name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

void rawRead(const std::string& path, Image& into) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "open");
    check(::read(fd, into.data(), into.size()) == static_cast<ssize_t>(into.size()), "read");
    ::close(fd);
}

// What a load needs beyond a plain read, in bare system calls: a name that is no regular file refused
// before it is opened (a FIFO or a device could block or never end), checked again once open, the
// file held without sharing, its length known.
void rawReadHeld(const std::string& path, Image& into) {
    struct stat st {};
    check(::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode), "stat");
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    check(fd >= 0, "open");
    check(::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(into.size()),
          "fstat");
    check(::flock(fd, LOCK_EX | LOCK_NB) == 0, "flock");
    check(::read(fd, into.data(), into.size()) == static_cast<ssize_t>(into.size()), "read");
    ::close(fd);
}

// A new file beside the target, written, flushed, renamed over it, and the folder flushed: the least a
// save must do so that a crash leaves either the old file or the new one.
void rawReplace(const Folder& folder, const std::string& path, const Image& bytes, bool sync) {
    const std::string temp = path + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    check(fd >= 0, "create");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
    if (sync) check(::fsync(fd) == 0, "fsync");
    check(::close(fd) == 0, "close");
    check(::rename(temp.c_str(), path.c_str()) == 0, "rename");
    if (sync) {
        int dir = ::open(folder.path().c_str(), O_RDONLY | O_CLOEXEC);
        check(dir >= 0 && ::fsync(dir) == 0, "folder fsync");
        ::close(dir);
    }
}

// Our file layer with every flush to the disk skipped.
struct WithoutSync : FileOps {
    int flush(int) override { return 0; }
};

class Setup {
  public:
    explicit Setup(bool sync) : previous_(sync ? nullptr : setFileOps(&withoutSync_)), sync_(sync) {
        applyDefaults(testImage());
        image_ = {};
        std::copy(testImage().bytes().begin(), testImage().bytes().end(), image_.begin());
        check(saveConfigFile(ours(), testImage()).outcome == SaveOutcome::Saved, "first save");
        rawReplace(folder_, raw(), image_, true);
    }
    ~Setup() {
        if (!sync_) setFileOps(previous_);
    }
    std::string ours() const { return folder_.file("menu.cfg"); }
    std::string raw() const { return folder_.file("raw.cfg"); }
    const Folder& folder() const { return folder_; }
    Image& image() { return image_; }
    bool sync() const { return sync_; }

  private:
    WithoutSync withoutSync_;
    FileOps* previous_;
    bool sync_;
    Folder folder_;
    Image image_;
};

void loadCompared(benchmark::State& state) {
    Setup s(true);
    Paired p;
    for (auto _ : state)
        p.add(secondsOf([&] {
                  check(loadConfigFile(s.ours(), testImage()).outcome == LoadOutcome::Loaded, "load");
              }),
              secondsOf([&] { rawRead(s.raw(), s.image()); }));
    p.report(state, "load", "raw_read");
}

void loadComparedHeld(benchmark::State& state) {
    Setup s(true);
    Paired p;
    for (auto _ : state)
        p.add(secondsOf([&] {
                  check(loadConfigFile(s.ours(), testImage()).outcome == LoadOutcome::Loaded, "load");
              }),
              secondsOf([&] { rawReadHeld(s.raw(), s.image()); }));
    p.report(state, "load", "raw_read_held");
}

void saveCompared(benchmark::State& state) {
    Setup s(state.range(0) != 0);
    Paired p;
    for (auto _ : state)
        p.add(secondsOf([&] {
                  check(saveConfigFile(s.ours(), testImage()).outcome == SaveOutcome::Saved, "save");
              }),
              secondsOf([&] { rawReplace(s.folder(), s.raw(), s.image(), s.sync()); }));
    p.report(state, "save", "raw_replace");
}

void loadThenSaveCompared(benchmark::State& state) {
    Setup s(state.range(0) != 0);
    Paired p;
    for (auto _ : state)
        p.add(secondsOf([&] {
                  check(loadConfigFile(s.ours(), testImage()).outcome == LoadOutcome::Loaded, "load");
                  check(saveConfigFile(s.ours(), testImage()).outcome == SaveOutcome::Saved, "save");
              }),
              secondsOf([&] {
                  rawRead(s.raw(), s.image());
                  rawReplace(s.folder(), s.raw(), s.image(), s.sync());
              }));
    p.report(state, "load_save", "raw_read_replace");
}

} // namespace

BENCHMARK(loadCompared)->Name("file/load_vs_raw_read")->MinTime(1.0);
BENCHMARK(loadComparedHeld)->Name("file/load_vs_raw_read_held")->MinTime(1.0);
BENCHMARK(saveCompared)->Name("file/save_vs_raw_replace/sync")->Arg(1)->MinTime(1.0);
BENCHMARK(saveCompared)->Name("file/save_vs_raw_replace/no_sync")->Arg(0)->MinTime(1.0);
BENCHMARK(loadThenSaveCompared)->Name("file/load_save_vs_raw/sync")->Arg(1)->MinTime(1.0);
BENCHMARK(loadThenSaveCompared)->Name("file/load_save_vs_raw/no_sync")->Arg(0)->MinTime(1.0);

BENCHMARK_MAIN();
