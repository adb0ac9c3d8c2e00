// SPDX-License-Identifier: Apache-2.0
// The program's start-up on real Qt widgets, offscreen: the main window opens showing the defaults, a
// changed list and number reach the saved file, and the About box opens from the window's menu.
#include "app/tarnwick_app.h"
#include "appearance/appearance.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "settings/camera_settings.h"
#include "settings/defaults.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_image.h"
#include "tests/support/whole_file.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

class MainWindowOnQt : public ::testing::Test {
  protected:
    void SetUp() override { std::ranges::fill(testImage().bytes(), std::uint8_t{0}); }

    TempFolder dir_{"app-qt"};
};

TEST_F(MainWindowOnQt, StartsChangesAListAndSavesThroughTheFileDialog) {
    QtTestDriver driver;
    const std::filesystem::path saved = dir_.path() / "camera";
    const std::filesystem::path screenshot = dir_.path() / "main_window.png";
    driver.expectDialog(IDD_TARNWICK_DIALOG, [&](QtDialogHandle& w) {
        EXPECT_EQ(w.title(), "Fernhollow-Pellador V2.10");
        EXPECT_EQ(w.text(1000), "Picture");
        EXPECT_EQ(w.text(1016), "5M  2592x1944");
        EXPECT_EQ(w.text(1035), "60");
        EXPECT_EQ(w.text(1020), "sec");
        EXPECT_TRUE(w.checked(1104));
        EXPECT_FALSE(w.checked(1103));
        EXPECT_EQ(w.focusedId(), 1116);
        // Where no control sits, the window's own colour shows.
        EXPECT_EQ(w.pixel(2, 2), MAIN_WINDOW_COLOUR);
        EXPECT_TRUE(w.saveImage(screenshot.string()));

        w.pick(1000, 1); // "Video"
        w.replaceText(1035, "30");
        driver.answerFileDialog(saved.string());
        w.click(1117);
        EXPECT_EQ(w.text(1000), "Video");

        driver.expectDialog(IDD_ABOUTBOX, [](QtDialogHandle& about) { about.click(IDOK); });
        EXPECT_TRUE(w.chooseSystemMenuItem(16));
        w.click(2); // Exit
    });
    EXPECT_FALSE(theApp.InitInstance());

    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    EXPECT_EQ(driver.opened, (std::vector<int>{IDD_TARNWICK_DIALOG, IDD_ABOUTBOX}));
    ASSERT_EQ(driver.fileDialogs.size(), 1u);
    EXPECT_FALSE(driver.fileDialogs[0].open);
    ASSERT_EQ(driver.messageBoxes.size(), 1u);
    EXPECT_EQ(driver.messageBoxes[0].text, u"Save Config File OK!");

    // The defaults with the two changes, every byte negated, ".cfg" appended to the typed name.
    CameraSettings expected;
    applyDefaults(expected);
    expected.set(fields::captureMode, 1);
    expected.set(fields::videoLength, 30);
    std::vector<std::uint8_t> want(expected.bytes().begin(), expected.bytes().end());
    for (std::uint8_t& b : want)
        b = static_cast<std::uint8_t>(256 - b);
    EXPECT_EQ(fileBytes(dir_.path() / "camera.cfg"), want);

    EXPECT_GT(std::filesystem::file_size(screenshot), 0u);
    // TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the picture for a look by eye.
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(screenshot, std::filesystem::path(keep) / "main_window.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// What a screen reader or a test robot does through the accessibility interface ends in the same saved
// bytes as typing and clicking: a text set in "Video Length", "On" of "Org. Name" toggled (its dialog
// runs once the toggle has returned), a list entry selected.
TEST_F(MainWindowOnQt, ChangesMadeThroughTheAccessibilityInterfaceAreSaved) {
    const auto accessible = [](int id) {
        QWidget* window = QApplication::activeModalWidget();
        QWidget* w = window ? window->findChild<QWidget*>(QString::number(id)) : nullptr;
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    };
    QtTestDriver driver;
    const std::filesystem::path saved = dir_.path() / "camera.cfg";
    driver.expectDialog(IDD_TARNWICK_DIALOG, [&](QtDialogHandle& w) {
        QAccessibleInterface* length = accessible(1035);
        ASSERT_TRUE(length && length->editableTextInterface());
        length->setText(QAccessible::Value, QStringLiteral("33"));
        EXPECT_EQ(w.text(1035), "33");

        QAccessibleInterface* mode = accessible(1000);
        ASSERT_TRUE(mode && mode->childCount() == 1 && mode->child(0)->tableInterface());
        EXPECT_TRUE(mode->child(0)->tableInterface()->selectRow(1)); // "Video"
        EXPECT_EQ(w.text(1000), "Video");

        // A list is named and labelled by its setting and says its entry: "Language, English".
        QAccessibleInterface* language = accessible(1015);
        ASSERT_TRUE(language && language->textInterface());
        EXPECT_EQ(language->text(QAccessible::Name).toStdString(), "Language");
        EXPECT_EQ(language->text(QAccessible::Value).toStdString(), "English");
        EXPECT_EQ(language->textInterface()->text(0, 7).toStdString(), "English");
        const auto labels = language->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.first().first->text(QAccessible::Name).toStdString(), "Language");

        driver.expectDialog(IDD_ORG_NAME, [](QtDialogHandle& org) {
            org.replaceText(1079, "ACME");
            org.click(IDOK);
        });
        QAccessibleInterface* on = accessible(1109);
        ASSERT_TRUE(on && on->actionInterface());
        EXPECT_EQ(on->role(), QAccessible::RadioButton);
        EXPECT_EQ(on->text(QAccessible::Name).toStdString(), "Org. Name: On");
        // The action returns before the dialog it starts opens, so the caller is never held by it; the
        // dialog opens as soon as the event loop runs.
        on->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(driver.opened, std::vector<int>{IDD_TARNWICK_DIALOG});
        for (int pass = 0; pass < 10 && driver.opened.size() < 2; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(driver.opened, (std::vector<int>{IDD_TARNWICK_DIALOG, IDD_ORG_NAME}));
        EXPECT_TRUE(w.checked(1109));
        EXPECT_FALSE(w.checked(1110));

        driver.answerFileDialog(saved.string());
        w.click(1117);
        w.click(2); // Exit
    });
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(driver.problems.empty()) << driver.problems.front();
    EXPECT_EQ(driver.opened, (std::vector<int>{IDD_TARNWICK_DIALOG, IDD_ORG_NAME}));

    CameraSettings expected;
    applyDefaults(expected);
    expected.set(fields::captureMode, 1);
    expected.set(fields::videoLength, 33);
    expected.set(fields::orgNameOff, 0);
    expected.writeText(fields::orgName, u"ACME");
    std::vector<std::uint8_t> want(expected.bytes().begin(), expected.bytes().end());
    for (std::uint8_t& b : want)
        b = static_cast<std::uint8_t>(256 - b);
    EXPECT_EQ(fileBytes(saved), want);
}

} // namespace
