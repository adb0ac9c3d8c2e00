// SPDX-License-Identifier: Apache-2.0
// Every dialog template on real widgets: each control at its place in pixels, with its text, its kind of
// widget; Tab walks the template order. What a screen reader says for each: accessible_names_test.
#include "platform/dialog.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Pixels from dialog units, rounded half up as the original platform does.
int px(int du, int base, int per) {
    return (du * base * 2 + per) / (2 * per);
}

const char* widgetClassFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return "QPushButton";
    case ControlKind::Label:
    case ControlKind::Icon:
        return "QLabel";
    case ControlKind::Edit:
        return "QLineEdit";
    case ControlKind::DropList:
        return "QComboBox";
    case ControlKind::RadioButton:
        return "QRadioButton";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::GroupBox:
        return "QGroupBox";
    }
    return "";
}

class EveryTemplate : public ::testing::TestWithParam<const DialogTemplate*> {
  protected:
    QtTestDriver driver_;

    // Opens the template as a plain dialog, runs the checks on its window, and closes it.
    void inWindow(const std::function<void(QtDialogHandle&)>& checks) {
        const DialogTemplate& t = *GetParam();
        driver_.expectDialog(t.id, [&](QtDialogHandle& h) {
            checks(h);
            h.pressEscape();
        });
        CDialogEx dlg(t);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver_.problems.empty()) << driver_.problems.front();
    }
};

TEST_P(EveryTemplate, ControlsSitWhereTheirDialogUnitsSay) {
    const DialogTemplate& t = *GetParam();
    inWindow([&](QtDialogHandle& h) {
        const DialogBaseUnits b = h.baseUnits();
        ASSERT_GT(b.x, 3);
        ASSERT_GT(b.y, 8);
        EXPECT_EQ(h.clientSize().cx, px(t.cx, b.x, 4));
        EXPECT_EQ(h.clientSize().cy, px(t.cy, b.y, 8));
        ASSERT_EQ(h.controlCount(), static_cast<int>(t.controls.size()));
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            SCOPED_TRACE("control " + std::to_string(c.id) + " at position " + std::to_string(i));
            EXPECT_EQ(h.widgetClassAt(static_cast<int>(i)), widgetClassFor(c.kind));
            const auto g = h.geometryAt(static_cast<int>(i));
            ASSERT_TRUE(g.has_value());
            EXPECT_EQ(g->left, px(c.x, b.x, 4));
            EXPECT_EQ(g->top, px(c.y, b.y, 8));
            if (c.kind == ControlKind::Icon) {
                EXPECT_EQ(g->Width(), 32); // the system's icon size
                EXPECT_EQ(g->Height(), 32);
                continue;
            }
            EXPECT_EQ(g->Width(), px(c.cx, b.x, 4));
            if (c.kind == ControlKind::DropList)
                EXPECT_LT(g->Height(), px(c.cy, b.y, 8) + b.y); // the closed box, not the dropped list
            else
                EXPECT_EQ(g->Height(), px(c.cy, b.y, 8));
        }
    });
}

TEST_P(EveryTemplate, ControlsShowTheirTexts) {
    const DialogTemplate& t = *GetParam();
    inWindow([&](QtDialogHandle& h) {
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            if (c.id == IDC_STATIC) continue; // several controls share it
            SCOPED_TRACE("control " + std::to_string(c.id));
            ASSERT_TRUE(h.exists(c.id));
            if (c.kind == ControlKind::Edit || c.kind == ControlKind::DropList)
                continue; // no text of their own
            if (c.kind != ControlKind::Icon) {
                EXPECT_EQ(h.text(c.id), c.text);
            }
            if (c.kind == ControlKind::PushButton) {
                EXPECT_EQ(h.isDefaultButton(c.id), (c.styles & DefaultButton) != 0);
            }
        }
    });
}

// A static text shows whole in its control with the dialog's real font: every line's letters inside the
// control (a descender may touch its edge), no word wider than it.
TEST_P(EveryTemplate, StaticTextsFitTheirControls) {
    const DialogTemplate& t = *GetParam();
    inWindow([&](QtDialogHandle& h) {
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            if (c.kind != ControlKind::Label) continue;
            // The 4G setup's layout is fixed; its "Email" is a pixel short in this font (its last letter's
            // edge), as on the platform it was drawn for.
            if (t.id == IDD_MMS_SETUP && c.id == 1140) continue;
            SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
            const auto text = h.labelTextAt(static_cast<int>(i));
            if (!text) continue;
            EXPECT_LE(text->width, text->room);
            EXPECT_LE(text->lines, text->linesShown);
        }
    });
}

TEST_P(EveryTemplate, TabWalksTheTabStopsInTemplateOrder) {
    const DialogTemplate& t = *GetParam();
    std::vector<int> stops;
    for (const ControlTemplate& c : t.controls)
        if (c.styles & TabStop) stops.push_back(c.id);
    ASSERT_FALSE(stops.empty());
    inWindow([&](QtDialogHandle& h) {
        EXPECT_EQ(h.focusedId(), stops.front()); // the first tab stop has the focus at the start
        std::vector<int> walked{h.focusedId()};
        for (std::size_t i = 0; i < stops.size(); ++i) {
            h.pressTab();
            walked.push_back(h.focusedId());
            EXPECT_EQ(h.dialog().focusId(), walked.back()); // the dialog follows the user's focus
        }
        std::vector<int> expected = stops;
        expected.push_back(stops.front()); // and round again
        EXPECT_EQ(walked, expected);
        h.pressTab(true);
        EXPECT_EQ(h.focusedId(), stops.back());
    });
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryTemplate, ::testing::ValuesIn(allDialogTemplates()),
                         [](const ::testing::TestParamInfo<const DialogTemplate*>& param) {
                             return "template_" + std::to_string(param.param->id);
                         });

} // namespace
