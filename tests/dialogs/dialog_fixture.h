// SPDX-License-Identifier: Apache-2.0
// A default image and a headless window system for every test of the feature dialogs, with helpers to
// run one dialog under a script and to check the messages it showed.
#pragma once

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/scripted/scripted_window_system.h"
#include "platform/window_system.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "system/text.h"
#include "tests/support/test_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

class DialogTest : public ::testing::Test {
  protected:
    DialogTest() {
        auto bytes = testImage().bytes();
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        applyDefaults(testImage());
    }

    CameraSettings& image() { return testImage(); }

    // Runs a fresh D modally; the script sees the dialog after its initialisation.
    template <class D> int run(std::function<void(D&)> script) {
        D dlg(testImage());
        ws_.expectDialog(dlg.templ().id, [&](CDialogEx& d) { script(static_cast<D&>(d)); });
        return dlg.DoModal();
    }

    // The texts shown so far, as UTF-8 for readable failures.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : ws_.messages)
            texts.push_back(toUtf8(m.text));
        return texts;
    }

    // The system's own refusal: caption " ", warning icon, OK, no owner.
    void expectOwnMessage(std::size_t index, std::u16string_view text) const {
        ASSERT_LT(index, ws_.messages.size());
        const auto& m = ws_.messages[index];
        EXPECT_EQ(toUtf8(m.text), toUtf8(text));
        EXPECT_EQ(toUtf8(m.caption), " ");
        EXPECT_EQ(m.icon, MbIcon::Warning);
        EXPECT_EQ(m.buttons, MbButtons::Ok);
        EXPECT_EQ(m.ownerTemplate, 0);
    }

    // A refusal of the data exchange: the program's name as caption, warning icon, the dialog as owner.
    void expectExchangeMessage(std::size_t index, std::u16string_view text, int ownerTemplate) const {
        ASSERT_LT(index, ws_.messages.size());
        const auto& m = ws_.messages[index];
        EXPECT_EQ(toUtf8(m.text), toUtf8(text));
        EXPECT_EQ(toUtf8(m.caption), toUtf8(programName()));
        EXPECT_EQ(m.icon, MbIcon::Warning);
        EXPECT_EQ(m.ownerTemplate, ownerTemplate);
    }

    ScriptedWindowSystem ws_;
    ScopedWindowSystem use_{ws_};
};
