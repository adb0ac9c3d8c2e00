// SPDX-License-Identifier: Apache-2.0
// A file another process holds while it reads it (every tarnwick-cfg command reads the accounts file at
// its start): a save that may wait takes its turn once the reader lets go; one that may not is refused
// as in use and leaves the file as it was.
#include "hostile_fixture.h"
#include "system/file.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

using HeldFile = HostileTest;

TEST_F(HeldFile, ASaveThatMayWaitTakesItsTurnAfterTheReader) {
    const std::string file = path("mail-providers.conf");
    const Bytes old = pattern(300, 1), fresh = pattern(200, 2);
    writeFile(file, old);
    auto reader = std::make_unique<OtherProcessHolds>(file);
    ASSERT_TRUE(reader->held());

    const auto refused = replaceFileContent(file, fresh);
    ASSERT_TRUE(refused) << "the window program never waits";
    EXPECT_EQ(refused->cause, "The file is in use by another program");
    EXPECT_EQ(readFile(file), old);

    // The reader lets go while the save waits (the pause only orders the two; the patience is far longer).
    std::thread lettingGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader.reset();
    });
    const auto failed =
        replaceFileContent(file, fresh, {.held = nullptr, .permissions = std::nullopt, .patience = {60000}});
    lettingGo.join();
    EXPECT_FALSE(failed) << failed->cause;
    EXPECT_EQ(readFile(file), fresh);
    EXPECT_EQ(listing(), (std::set<std::string>{"mail-providers.conf"}));
}

} // namespace
