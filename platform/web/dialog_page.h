// SPDX-License-Identifier: Apache-2.0
// One dialog in the browser: a modal <dialog> element made from the dialog's template, its controls the
// page's own form elements placed in dialog units, its face a canvas the dialog paints. It mirrors the
// dialog's state into the elements and hands the user's input back to the dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/mirror_guard.h"
#include "platform/web/web_page.h"

#include <string>
#include <vector>

class DialogPage {
  public:
    explicit DialogPage(CDialogEx& dlg);
    ~DialogPage();
    DialogPage(const DialogPage&) = delete;
    DialogPage& operator=(const DialogPage&) = delete;

    CDialogEx& dialog() const { return dlg_; }
    int token() const { return token_; }

    // Into the page as the modal window on top, its first mirror shown.
    void show();
    void mirrorAll();
    void mirrorControl(Control& c);
    void mirrorDialog();
    // After another window had the keyboard: the control that had it takes it back.
    void takeKeyboardBack();
    // Scaled down whole where the page is smaller than the window.
    void fit();
    void handle(const WebEvent& event);
    CSize clientSize() const { return {client_.Width(), client_.Height()}; }

  private:
    struct Entry {
        Control* control = nullptr;
        val outer = val::undefined(); // the positioned element
        val input = val::undefined(); // the element that takes the keyboard and the input
        unsigned listResets = 0;
        int listCount = 0;
        std::u16string shownText;
        bool textShown = false;
        std::string shownColour;
    };

    void buildFrame();
    void buildControls();
    Entry makeEntry(Control& c, std::size_t index);
    // The control's text into the element that shows it, when it changed.
    void mirrorText(Entry& e, val node);
    void applyColour(Entry& e);
    void applyFocus();
    void applySelection(Entry& e);
    void paint();
    // The input goes to the dialog, then every control shows the dialog's truth again.
    template <class Input> void deliver(Input&& input);
    void showSystemMenu(const WebEvent& event);

    CDialogEx& dlg_;
    MirrorGuard guard_;
    int token_;
    DialogBaseUnits base_;
    std::string font_;
    CRect client_;
    val window_ = val::undefined();
    val title_ = val::undefined();
    val face_ = val::undefined();
    val body_ = val::undefined();
    std::vector<Entry> entries_;
    std::u16string shownTitle_;
    int shownFocus_ = 0;
    std::string shownZoom_;
};

// The dialog font's CSS and base units, measured once for each face and size.
struct WebDialogFont {
    std::string css;
    DialogBaseUnits base;
};
WebDialogFont webDialogFont(const DialogTemplate& t);
