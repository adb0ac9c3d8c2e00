// SPDX-License-Identifier: Apache-2.0
// What a screen reader gets for the controls of tarnwick.exe's windows, asked from outside as a reader
// asks: the accessible object of each control's window (AccessibleObjectFromWindow), its role and its name.
#include "window_driver.h"

#include <objbase.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int MAIN_WINDOW = 102, TIMER = 130, MMS_SETUP = 135;
constexpr int LOAD_BUTTON = 1116, TIMER_BUTTON = 1026, SETUP_BUTTON = 1031;
constexpr int CANCEL = 2;

struct Spoken {
    int window;
    int id;
    long role;
    const wchar_t* name;
    bool annotated; // the name is the window's own, not one the system derives
};

// clang-format off
const Spoken SPOKEN[] = {
    {MAIN_WINDOW, 1015, ROLE_SYSTEM_COMBOBOX,    L"Language",         false},
    {MAIN_WINDOW, 1035, ROLE_SYSTEM_TEXT,        L"Video Length",     false},
    {MAIN_WINDOW, 1020, ROLE_SYSTEM_COMBOBOX,    L"Interval unit",    true},
    {MAIN_WINDOW, 1103, ROLE_SYSTEM_RADIOBUTTON, L"Password: On",     true},
    {MAIN_WINDOW, 1106, ROLE_SYSTEM_RADIOBUTTON, L"Serial No.: Off",  true},
    {MAIN_WINDOW, 1109, ROLE_SYSTEM_RADIOBUTTON, L"Org. Name: On",    true},
    {MAIN_WINDOW, 1117, ROLE_SYSTEM_PUSHBUTTON,  L"Save Config File", false},
    {TIMER,       1131, ROLE_SYSTEM_CHECKBUTTON, L"Timer-1: ON",      true},
    {TIMER,       1058, ROLE_SYSTEM_TEXT,        L"Start Time hour",  true},
    {TIMER,       1067, ROLE_SYSTEM_TEXT,        L"Stop Time minute", true},
    {MMS_SETUP,   1124, ROLE_SYSTEM_COMBOBOX,    L"Country",          false},
    {MMS_SETUP,   1107, ROLE_SYSTEM_TEXT,        L"Account",          false},
};
// clang-format on

class ComApartment {
  public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    HRESULT result_;
};

struct Accessible {
    bool found = false;
    long role = 0;
    std::wstring name;
};

Accessible accessibleOf(HWND window) {
    Accessible a;
    IAccessible* object = nullptr;
    if (!window ||
        FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))) ||
        !object)
        return a;
    a.found = true;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) a.role = role.lVal;
    VariantClear(&role);
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name) a.name.assign(name, SysStringLen(name));
    SysFreeString(name);
    object->Release();
    return a;
}

// Whether this system's accessibility keeps the names a program annotates its controls with: tried on a
// window of the test's own.
bool systemKeepsAnnotatedNames() {
    HWND probe = CreateWindowExW(0, L"BUTTON", L"On", WS_POPUP | BS_AUTORADIOBUTTON, 0, 0, 40, 20, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    IAccPropServices* services = nullptr;
    bool kept = false;
    if (probe && SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        if (SUCCEEDED(services->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                               PROPID_ACC_NAME, L"Probe: On")))
            kept = accessibleOf(probe).name == L"Probe: On";
        const MSAAPROPID props[] = {PROPID_ACC_NAME};
        services->ClearHwndProps(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 1);
        services->Release();
    }
    if (probe) DestroyWindow(probe);
    return kept;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

constexpr const wchar_t* PROBE_LABEL = L"Probe label";
constexpr const wchar_t* PROBE_CAPTION = L"Probe caption";

// What this system's accessibility makes by itself of a control like this one (its class and style), in a
// window of the test's own, after a static text: the role, and the name it derives (the caption for a
// button, the static text before it for the others).
Accessible probeLike(HWND control) {
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"STATIC", PROBE_LABEL, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 60, 12, parent, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & ~WS_GROUP;
    HWND clone = CreateWindowExW(0, classOf(control).c_str(), PROBE_CAPTION, (style | WS_CHILD) & ~WS_POPUP,
                                 70, 0, 100, 14, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    const Accessible a = accessibleOf(clone);
    DestroyWindow(parent);
    return a;
}

class AccessibleNames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program_.started());
        main_ = program_.waitForDialog(LOAD_BUTTON);
        ASSERT_NE(main_, nullptr);
        annotationsKept_ = systemKeepsAnnotatedNames();
    }

    // Checks the table's rows of one window; the number of checks made. What the system does not do by
    // itself even for a control of its own (a role, a name from the label) is not asked of the program.
    int checkWindow(int window, HWND dlg) {
        int checked = 0;
        for (const Spoken& s : SPOKEN) {
            if (s.window != window) continue;
            SCOPED_TRACE("window " + std::to_string(window) + ", control " + std::to_string(s.id));
            HWND control = GetDlgItem(dlg, s.id);
            const Accessible a = accessibleOf(control);
            const Accessible probe = probeLike(control);
            EXPECT_TRUE(a.found);
            if (probe.role == s.role) {
                EXPECT_EQ(a.role, s.role);
                ++checked;
            } else {
                ++skippedRoles_;
            }
            const bool derives = probe.name == (classOf(control) == L"Button" ? PROBE_CAPTION : PROBE_LABEL);
            if (s.annotated ? annotationsKept_ : derives) {
                EXPECT_EQ(a.name, s.name);
                ++checked;
            } else {
                ++skippedNames_;
            }
        }
        return checked;
    }

    void openAndCheck(int window, int opener, int controlInside) {
        click(main_, opener);
        ASSERT_TRUE(waitUntil([&] { return !IsWindowEnabled(main_); })) << "nothing opened";
        HWND dlg = program_.waitForDialog(controlInside);
        ASSERT_NE(dlg, nullptr);
        EXPECT_GT(checkWindow(window, dlg), 0);
        click(dlg, CANCEL);
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    }

    ComApartment com_;
    RunningProgram program_;
    HWND main_ = nullptr;
    bool annotationsKept_ = false;
    int skippedRoles_ = 0;
    int skippedNames_ = 0;
};

TEST_F(AccessibleNames, EachControlSaysWhichSettingItIs) {
    EXPECT_GT(checkWindow(MAIN_WINDOW, main_), 0);
    openAndCheck(TIMER, TIMER_BUTTON, 1058);
    openAndCheck(MMS_SETUP, SETUP_BUTTON, 1124);
    // Wine 8: its IAccPropServices is a stub that keeps no annotation, its proxies give buttons and lists
    // the client role, and a list's name is its entry; Windows does all three. What Wine does do (the
    // edits' roles and names from their labels, the buttons' captions) was checked.
    if (skippedRoles_ + skippedNames_ > 0)
        GTEST_SKIP() << skippedNames_ << " names and " << skippedRoles_
                     << " roles not checked: this system's accessibility does not give them even for its own "
                        "controls (annotated names kept: "
                     << (annotationsKept_ ? "yes" : "no") << ")";
}

} // namespace
