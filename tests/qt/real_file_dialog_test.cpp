// SPDX-License-Identifier: Apache-2.0
// The real Qt file dialog, operated as a user operates it: the folder shown, a filter chosen in its
// list, a name typed into its name box and Enter.
#include "platform/file_dialog.h"
#include "platform/file_dialog_places.h"
#include "system/file.h"
#include "system/removable_volumes.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qt_fixture;

// Operates Qt's own file dialog with synthetic key events and checks the path that CFileDialog
// returns. A test passes its steps to run, which schedules them before the modal call so that they
// execute inside the dialog's event loop. The base fixture makes a temporary folder with three
// files the working folder; the derived one adds a made-up mount table and device tree for a card.
// The working folder and the volume sources are shared by the whole process, so each fixture
// restores what it changed.
constexpr const char16_t* FILTER = u"Config file(*.cfg)|*.cfg|All files(*.*)|*.*||";

// sendEvent delivers both events before it returns, so a caller can check the widget's state
// straight away.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// Waits (bounded) for the folder's listing, which Qt reads in the background.
std::vector<std::string> listed(QFileDialog& dialog, std::size_t expected) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    std::vector<std::string> names;
    QElapsedTimer t;
    t.start();
    // Reads the list at least once and again until the expected number of names is there or three
    // seconds have passed. On a timeout the names found so far are returned, and the caller's
    // comparison fails with them.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Starts afresh on each pass, or names from an earlier, partial listing would be counted
        // twice.
        names.clear();
        if (!view) break;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.push_back(view->model()->index(row, 0, root).data().toString().toStdString());
    } while (names.size() != expected && t.elapsed() < 3000);
    // Sorted so that the expected lists do not depend on the view's order.
    std::sort(names.begin(), names.end());
    return names;
}

// Keyboard focus exists only in the active window, as when the user works in the dialog.
void activate(QFileDialog& dialog) {
    dialog.activateWindow();
    // Activation arrives through the event loop; the limit of ten passes keeps a window that never
    // becomes active from hanging the test.
    for (int pass = 0; pass < 10 && !dialog.isActiveWindow(); ++pass)
        QCoreApplication::processEvents();
}

// Steps down from the current entry, so from 0 to 1 is one key press; an index at or before the
// current entry changes nothing.
void chooseFilter(QFileDialog& dialog, int index) {
    activate(dialog);
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus(Qt::MouseFocusReason);
    while (types->currentIndex() < index) {
        const int before = types->currentIndex();
        key(types, Qt::Key_Down);
        // Without this check, a key press that had no effect would repeat the loop forever.
        ASSERT_NE(types->currentIndex(), before);
    }
}

// Types into the name box, replacing what it holds; Enter when asked to.
void typeName(QFileDialog& dialog, const std::string& name, bool enter = true) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    activate(dialog);
    box->setFocus(Qt::MouseFocusReason);
    // A failed ASSERT leaves this helper, not the test; the dialog then stays open, and run
    // reports and closes it.
    ASSERT_TRUE(box->hasFocus());
    // The box starts out holding the suggested name, which would otherwise be mixed with the typed
    // one.
    key(box, Qt::Key_A, Qt::ControlModifier);
    key(box, Qt::Key_Delete);
    for (const QChar ch : QString::fromStdString(name))
        key(box, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    // Typing may have opened a completion list; it is closed before Enter is sent. The box may
    // also have no completer.
    if (QCompleter* c = box->completer(); c && c->popup() && c->popup()->isVisible()) c->popup()->hide();
    if (enter) key(box, Qt::Key_Return);
}

class RealFileDialog : public RealWindows {
  protected:
    void SetUp() override {
        driver_.windows().setFileDialogAnswer({}); // the real dialog
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            std::filesystem::remove_all(entry.path());
        for (const char* name : {"menu.cfg", "noext", "photo.jpg"})
            std::ofstream(dir_.path() / name) << "x";
        forgetFileDialogFolder(); // no folder learnt from another case
        // The program leaves the dialog's first folder to the platform: the working folder.
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder_);
        EXPECT_TRUE(driver_.messageBoxes.empty()) << "the toolkit showed a message of its own";
        RealWindows::TearDown();
    }

    // Runs the dialog, which opens in the test's folder; act operates it. The chosen path, or "" when
    // cancelled.
    std::string run(bool open, const std::function<void(QFileDialog&)>& act) {
        // Queued before DoModal blocks: the timer fires once the dialog's event loop runs. The
        // captured references stay valid because run does not return before the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog shown";
                return;
            }
            act(*dialog);
            // The steps have to close the dialog themselves. One left open is rejected here, or
            // DoModal would never return.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        CFileDialog dialog(open, u"cfg", u"menu", FILTER, nullptr);
        return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
    }

    std::string in(const char* name) const { return (dir_.path() / name).string(); }

    // One folder for every case of the process, emptied for each: a dialog the program gives no folder
    // starts in the last folder Qt visited in this process, and a folder of each case's own would leave
    // the next case's dialog in one that is gone.
    static const TempFolder& processFolder() {
        static const TempFolder folder{"file-dialog"};
        return folder;
    }
    const TempFolder& dir_ = processFolder();
    std::filesystem::path previousFolder_;
};

TEST_F(RealFileDialog, AllFilesListsEveryFileNamesWithoutADotIncluded) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "save");
        run(open, [](QFileDialog& d) {
            EXPECT_EQ(d.selectedNameFilter(), QStringLiteral("Config file(*.cfg)"));
            // Of the three files, just menu.cfg matches the first filter.
            EXPECT_EQ(listed(d, 1), std::vector<std::string>{"menu.cfg"});
            chooseFilter(d, 1);
            EXPECT_EQ(d.selectedNameFilter(), QStringLiteral("All files(*.*)"));
            EXPECT_EQ(listed(d, 3), (std::vector<std::string>{"menu.cfg", "noext", "photo.jpg"}));
            chooseFilter(d, 0);
            // Closes the dialog as cancelled; the path from run is not needed here.
            d.reject();
        });
    }
}

TEST_F(RealFileDialog, OpenHandsATypedNameThatDoesNotExistToTheProgram) {
    EXPECT_EQ(run(true, [](QFileDialog& d) { typeName(d, "missing.cfg"); }), in("missing.cfg"));
    // This file exists but does not match the chosen filter; its name still comes back without
    // ".cfg" added.
    EXPECT_EQ(run(true, [](QFileDialog& d) { typeName(d, "noext"); }), in("noext"));
}

TEST_F(RealFileDialog, SaveReplacesWithoutAQuestionAndKeepsTheProgramsExtensionRule) {
    // A negative filter means that the name is typed first, without Enter, and All files is chosen
    // afterwards. The chosen name is relative to the test's folder.
    struct Case {
        const char* name;
        int filter;
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"an existing file", 0, "menu.cfg", "menu.cfg"},
        {"a name without an extension", 0, "camera", "camera.cfg"},
        {"a name with another extension", 0, "camera.bin", "camera.bin"},
        {"all files chosen after typing", -1, "backup.cfg", "backup.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(false,
                      [&](QFileDialog& d) {
                          if (c.filter < 0) {
                              typeName(d, c.typed, false);
                              chooseFilter(d, 1);
                              auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                              // Changing the filter must leave the typed name as it was.
                              EXPECT_EQ(box->text().toStdString(), c.typed);
                              key(box, Qt::Key_Return);
                              return;
                          }
                          typeName(d, c.typed);
                      }),
                  in(c.chosen));
    }
}

// A save whose path is typed in whole, in another folder: the next Open and Save start there, as
// Windows' common dialog does, not in the working folder again.
TEST_F(RealFileDialog, TheNextDialogStartsInTheFolderOfAPathTypedInWhole) {
    const std::filesystem::path other = dir_.path() / "other";
    std::filesystem::create_directories(other);
    EXPECT_EQ(run(false, [&](QFileDialog& d) { typeName(d, (other / "typed").string()); }),
              (other / "typed.cfg").string());
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "save");
        run(open, [&](QFileDialog& d) {
            EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()), other);
            d.reject();
        });
    }
}

// The camera's card: a fixture mount table and device tree that name a temporary folder as the mounted
// root of an SD card, read by the dialog entry point as it reads the system's own.
class CardFileDialog : public RealFileDialog {
  protected:
    void SetUp() override {
        RealFileDialog::SetUp();
        card_ = fixture_.path() / "media" / "3A21-0F7C";
        std::filesystem::create_directories(card_);
        std::filesystem::create_directories(fixture_.path() / "sys" / "block" / "mmcblk0" / "mmcblk0p1");
        std::ofstream(fixture_.path() / "sys" / "block" / "mmcblk0" / "removable") << "0\n";
        saved_ = fileDialogVolumeSources();
        setFileDialogVolumeSources(
            {fixture_.path() / "mountinfo", fixture_.path() / "sys" / "block", fixture_.path() / "by-label"});
    }
    void TearDown() override {
        setFileDialogVolumeSources(saved_);
        RealFileDialog::TearDown();
    }
    void mountCard(bool mounted) {
        std::ofstream table(fixture_.path() / "mountinfo");
        table << "21 1 8:2 / / rw - ext4 /dev/sda2 rw\n";
        if (mounted) table << "40 21 179:1 / " << card_.string() << " rw,nosuid - vfat /dev/mmcblk0p1 rw\n";
    }
    // The side panel's folders.
    static std::vector<std::string> sidePanel(const QFileDialog& d) {
        std::vector<std::string> folders;
        for (const QUrl& url : d.sidebarUrls())
            folders.push_back(url.toLocalFile().toStdString());
        return folders;
    }
    static bool contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    TempFolder fixture_{"card"};
    std::filesystem::path card_;
    VolumeSources saved_;
};

// Runs before the card's own test: a dialog the program gives no folder starts in the last folder Qt
// visited in this process, which after the card's test would be the card.
TEST_F(CardFileDialog, WithoutACardSaveStartsInTheWorkingFolder) {
    mountCard(false);
    const std::string chosen = run(false, [&](QFileDialog& d) {
        EXPECT_EQ(d.directory().absolutePath().toStdString(), dir_.path().string());
        EXPECT_FALSE(contains(sidePanel(d), card_.string()));
        typeName(d, "menu");
    });
    EXPECT_EQ(chosen, in("menu.cfg"));
    EXPECT_FALSE(std::filesystem::exists(card_ / "menu.cfg"));
}

TEST_F(CardFileDialog, SaveStartsInTheCardsRootAndTheFileLandsThere) {
    mountCard(true);
    const std::string chosen = run(false, [&](QFileDialog& d) {
        EXPECT_EQ(d.directory().absolutePath().toStdString(), card_.string());
        EXPECT_TRUE(contains(sidePanel(d), card_.string())) << "the card is missing from the side panel";
        typeName(d, "menu");
    });
    // Stops here on a wrong path, so that the write below cannot land outside the card's folder.
    ASSERT_EQ(chosen, (card_ / "menu.cfg").string());
    const std::vector<std::uint8_t> image(1660, 0xff);
    // A result that converts to true means that the write failed.
    ASSERT_FALSE(replaceFileContent(chosen, image));
    EXPECT_EQ(std::filesystem::file_size(card_ / "menu.cfg"), image.size());
    EXPECT_TRUE(holdsCameraConfig(card_));
}

} // namespace
