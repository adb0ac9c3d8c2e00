// SPDX-License-Identifier: Apache-2.0
// `new` against the window program itself: the main window, run headless, saving right after start-up.
#include "cfg_fixture.h"
#include "tests/support/test_image.h"

#include "app/tarnwick_dlg.h"
#include "platform/scripted/scripted_window_system.h"
#include "resources/dialog_templates.h"

namespace {

// Takes the image the main window saves as the reference and compares the tool's file with it byte
// for byte. The second test covers a target that already exists: it keeps its bytes unless --force
// is given.
constexpr int SAVE_CONFIG_BUTTON = 1117;

TEST_F(CfgTest, NewWritesTheBytesTheMainWindowSavesRightAfterStartUp) {
    std::ranges::fill(testImage().bytes(), std::uint8_t{0}); // as at process start
    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    const std::string saved = path("window.cfg");
    ws.expectDialog(IDD_TARNWICK_DIALOG, [&](CDialogEx& d) {
        // The answer has to be in place before the click, because the save asks for its file name
        // while the click is being handled.
        ws.answerFileDialog(saved);
        d.userClick(SAVE_CONFIG_BUTTON);
    });
    CTarnwickDlg dlg(testImage());
    dlg.DoModal();
    // Stops the test here if no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(ws.messages.empty());
    ASSERT_EQ(ws.messages.back().text, u"Save Config File OK!");

    const RunResult r = run({"new", path("tool.cfg")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const Bytes window = readBytes(saved);
    ASSERT_EQ(window.size(), SETTINGS_IMAGE_SIZE);
    EXPECT_EQ(readBytes(path("tool.cfg")), window);
}

TEST_F(CfgTest, NewLeavesAnExistingFileAloneUnlessForced) {
    // Arbitrary content of the right size, so that even a partial rewrite by the refused command
    // would show.
    const Bytes other = randomBytes(SETTINGS_IMAGE_SIZE, 7);
    writeBytes(path("x.cfg"), other);
    const RunResult refused = run({"new", path("x.cfg")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("exists"), std::string::npos) << refused.err;
    EXPECT_EQ(readBytes(path("x.cfg")), other);

    EXPECT_EQ(run({"new", "--force", path("x.cfg")}).status, 0);
    EXPECT_EQ(readBytes(path("x.cfg")), readBytes(freshFile("fresh.cfg")));
}

} // namespace
