// SPDX-License-Identifier: Apache-2.0
// How a real window (platform/qt, platform/win32) tells the user's input from the changes it makes
// itself. Mirroring the dialog's state into a control raises the same signals or notifications as the
// user's change of it; those must not come back to the dialog as input.
//
//   MirrorGuard guard(dlg)
//   guard.mirroring()        a scope while which the window changes its controls itself (scopes nest)
//   guard.takesInput()       whether a control's report is the user's input: no change of the window's
//                            own is under way and the dialog has not ended
//   guard.isMirroring()      a change of the window's own is under way
//   guard.shutInput()        nothing is input from now on (the window is being taken down)
//   guard.mirrorAll(eachControl, dialog)
//                            every control, then the window itself, in one scope; the first call lets
//                            changes through from then on
//   guard.positionOf(c)      where a mirror of c goes: its position in template order, or -1 while
//                            changes are held back or when c is not the dialog's control there
#pragma once

#include "platform/dialog.h"

class MirrorGuard {
  public:
    class Scope {
      public:
        explicit Scope(int& depth) : depth_(depth) { ++depth_; }
        ~Scope() { --depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        int& depth_;
    };

    explicit MirrorGuard(const CDialogEx& dlg) : dlg_(dlg) {}

    [[nodiscard]] Scope mirroring() { return Scope(depth_); }
    bool isMirroring() const { return depth_ > 0; }
    bool takesInput() const { return depth_ == 0 && !dlg_.isEnded(); }
    void shutInput() { ++depth_; }

    // Changes are held back until then: while the dialog initialises, before the window is shown, the
    // lists are filled an entry at a time, and the first mirror of everything shows what it set at once.
    bool showsChanges() const { return showing_; }
    template <class EachControl, class Dialog> void mirrorAll(EachControl&& eachControl, Dialog&& dialog) {
        const Scope scope = mirroring();
        showing_ = true;
        for (Control* c : dlg_.controls())
            eachControl(*c);
        dialog();
    }

    int positionOf(const Control& c) const;

  private:
    const CDialogEx& dlg_;
    int depth_ = 0;
    bool showing_ = false;
};
