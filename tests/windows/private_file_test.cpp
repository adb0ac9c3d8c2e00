// SPDX-License-Identifier: Apache-2.0
// The accounts file replaced while something else has it open: Windows moves nothing over an open name,
// so the writer waits for a reader (the file layer's, or another program's handle) as long as its
// patience lasts, and otherwise leaves the old file whole with the cause said.
#include "windows_fixture.h"

#include "system/file.h"
#include "system/private_file.h"

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace {

enum class Holder { FileLayerReader, OtherProgram };

std::string holderName(Holder h) {
    return h == Holder::FileLayerReader ? "FileLayerReader" : "OtherProgram";
}

// The file held open by another thread until letGo(): a thread of its own, as the file layer's turn is a
// mutex that the thread holding it would take again at once.
class HeldByAnotherThread {
  public:
    HeldByAnotherThread(Holder kind, const std::string& path)
        : thread_([this, kind, path, letGo = letGo_.get_future()] {
              std::optional<InputFile> reader;
              HANDLE handle = INVALID_HANDLE_VALUE;
              if (kind == Holder::FileLayerReader)
                  reader = InputFile::open(path);
              else
                  handle = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
              held_.set_value(reader.has_value() || handle != INVALID_HANDLE_VALUE);
              letGo.wait();
              if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
          }) {}
    HeldByAnotherThread(const HeldByAnotherThread&) = delete;
    HeldByAnotherThread& operator=(const HeldByAnotherThread&) = delete;
    ~HeldByAnotherThread() { letGo(); }
    bool held() { return heldResult_.get(); }
    // Returns once the file is let go.
    void letGo() {
        if (!thread_.joinable()) return;
        letGo_.set_value();
        thread_.join();
    }

  private:
    std::promise<bool> held_;
    std::future<bool> heldResult_ = held_.get_future();
    std::promise<void> letGo_;
    std::thread thread_;
};

class WindowsPrivateFile : public WindowsFolderTest, public ::testing::WithParamInterface<Holder> {
  protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        writeBytes(path(NAME), Bytes(OLD.begin(), OLD.end()));
    }
    std::filesystem::path file() const { return dir_ / wideFromUtf8(NAME); }
    static std::string text(const Bytes& b) { return {b.begin(), b.end()}; }

    static constexpr const char* NAME = "mail-providers.conf";
    static constexpr std::string_view OLD = "[Gmail]\naccount = old@example.com\n";
    static constexpr std::string_view NEW = "[Gmail]\naccount = new@example.com\n";
};

TEST_P(WindowsPrivateFile, AHolderThatStaysKeepsTheOldFileAndTheCauseIsInUse) {
    HeldByAnotherThread other(GetParam(), path(NAME));
    ASSERT_TRUE(other.held());
    const std::optional<std::string> failed = writePrivateFile(file(), NEW, LockPatience{0});
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(*failed, "cannot replace " + path(NAME) + ": The file is in use by another program");
    other.letGo();
    EXPECT_EQ(text(readBytes(path(NAME))), OLD);
    EXPECT_EQ(names(), std::vector<std::string>{NAME}) << "the new file is removed again";
}

TEST_P(WindowsPrivateFile, AHolderThatLetsGoWithinThePatienceIsWaitedFor) {
    HeldByAnotherThread other(GetParam(), path(NAME));
    ASSERT_TRUE(other.held());
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.letGo();
    });
    const std::optional<std::string> failed = writePrivateFile(file(), NEW, LockPatience{60000});
    later.join();
    EXPECT_EQ(failed, std::nullopt);
    EXPECT_EQ(text(readBytes(path(NAME))), NEW);
    EXPECT_EQ(names(), std::vector<std::string>{NAME});
}

INSTANTIATE_TEST_SUITE_P(Holders, WindowsPrivateFile,
                         ::testing::Values(Holder::FileLayerReader, Holder::OtherProgram),
                         [](const auto& holder) { return holderName(holder.param); });

using WindowsPrivateFileRefusal = WindowsFolderTest;

// A folder where the file should be refuses the move for good: said at once with the system's own
// cause, not waited for as if something held it.
TEST_F(WindowsPrivateFileRefusal, AFolderInThePlaceOfTheFileIsNotTakenForAHolder) {
    const std::filesystem::path target = dir_ / L"mail-providers.conf";
    std::filesystem::create_directory(target);
    const std::optional<std::string> failed = writePrivateFile(target, "[Gmail]\n", LockPatience{60000});
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->find("in use"), std::string::npos) << *failed;
    EXPECT_EQ(names(), std::vector<std::string>{"mail-providers.conf"});
}

} // namespace
