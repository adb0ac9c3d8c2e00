// SPDX-License-Identifier: Apache-2.0
// A window moved to a monitor of another scale (WM_DPICHANGED, as Windows sends it to a per-monitor
// aware program): it takes the rectangle Windows suggests and lays its controls out again at that scale.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The suggested rectangle travels as a pointer. The same address is made to hold it in this process and
// in the program's, so that the program reads it whether or not the system copies it across.
class SharedRect {
  public:
    explicit SharedRect(DWORD process) : process_(OpenProcess(PROCESS_ALL_ACCESS, FALSE, process)) {
        for (std::uintptr_t at = 0x7A0000000000; process_ && at < 0x7B0000000000; at += 0x10000000) {
            void* here =
                VirtualAlloc(reinterpret_cast<void*>(at), 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            if (!here) continue;
            if (VirtualAllocEx(process_, here, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) == here) {
                address_ = here;
                return;
            }
            VirtualFree(here, 0, MEM_RELEASE);
        }
    }
    ~SharedRect() {
        if (address_) {
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
            VirtualFree(address_, 0, MEM_RELEASE);
        }
        if (process_) CloseHandle(process_);
    }
    SharedRect(const SharedRect&) = delete;
    SharedRect& operator=(const SharedRect&) = delete;

    bool ready() const { return address_ != nullptr; }
    LPARAM put(const RECT& r) {
        std::memcpy(address_, &r, sizeof r);
        SIZE_T written = 0;
        WriteProcessMemory(process_, address_, &r, sizeof r, &written);
        return reinterpret_cast<LPARAM>(address_);
    }

  private:
    HANDLE process_;
    void* address_ = nullptr;
};

RECT windowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

POINT clientOrigin(HWND hwnd) {
    POINT p{0, 0};
    ClientToScreen(hwnd, &p);
    return p;
}

// Sends the window to 144 dpi (150 %) with a rectangle half as large again as its own, and checks that
// the window took the rectangle and that the control grew by the same half, in place.
void expectRescaled(const RunningProgram& program, HWND window, int controlId) {
    SharedRect shared(program.id());
    ASSERT_TRUE(shared.ready());
    HWND control = GetDlgItem(window, controlId);
    ASSERT_NE(control, nullptr);
    const RECT before = windowRect(window);
    const RECT controlBefore = windowRect(control);
    const int placeBefore = controlBefore.left - clientOrigin(window).x;
    ASSERT_GT(placeBefore, 0);
    const int width = before.right - before.left, height = before.bottom - before.top;
    const RECT suggested{before.left, before.top, before.left + width * 3 / 2, before.top + height * 3 / 2};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), shared.put(suggested));
    const RECT after = windowRect(window);
    EXPECT_EQ(after.left, suggested.left);
    EXPECT_EQ(after.top, suggested.top);
    EXPECT_EQ(after.right, suggested.right);
    EXPECT_EQ(after.bottom, suggested.bottom);
    const RECT controlAfter = windowRect(control);
    // Dialog units are whole pixels of the font's base units, and each font size rounds its own way:
    // about 1.5, not exactly.
    const double grown = static_cast<double>(controlAfter.right - controlAfter.left) /
                         (controlBefore.right - controlBefore.left);
    EXPECT_GT(grown, 1.35);
    EXPECT_LT(grown, 1.65);
    const double taller = static_cast<double>(controlAfter.bottom - controlAfter.top) /
                          (controlBefore.bottom - controlBefore.top);
    EXPECT_GT(taller, 1.3);
    EXPECT_LT(taller, 1.7);
    const int placeAfter = controlAfter.left - clientOrigin(window).x;
    const double rightward = static_cast<double>(placeAfter) / placeBefore;
    EXPECT_GT(rightward, 1.35);
    EXPECT_LT(rightward, 1.65);
}

TEST(ScreenScale, TheMainWindowAndTheFourGSetupFollowAMoveToAMonitorOfAnotherScale) {
    RunningProgram program;
    ASSERT_TRUE(program.started());
    HWND main = program.waitForDialog(1117);
    ASSERT_NE(main, nullptr);
    {
        SCOPED_TRACE("main window");
        expectRescaled(program, main, 1031);
    }
    HWND setup = openFourGSetup(program, main);
    ASSERT_NE(setup, nullptr);
    {
        SCOPED_TRACE("4G setup");
        expectRescaled(program, setup, IDOK);
    }
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main) != FALSE; }));
    click(main, 2);
    EXPECT_TRUE(program.waitForExit(20000));
}

} // namespace
