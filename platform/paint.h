// SPDX-License-Identifier: Apache-2.0
// Painting and control colours: what a window's handlers ask of the device they draw on.
#pragma once

#include "platform/types.h"

#include <optional>
#include <vector>

struct Icon; // platform/icon.h

// A device context: the window system implements it over its own painter.
class CDC {
  public:
    virtual ~CDC() = default;
    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    virtual void DrawIcon(int x, int y, const Icon& icon) = 0;
};

// A device context that only records what was asked of it (headless runs and tests).
class RecordingDC : public CDC {
  public:
    struct Fill {
        CRect rect;
        COLORREF colour;
    };
    struct IconDraw {
        int x, y;
        const Icon* icon;
    };
    void FillSolidRect(const CRect& rect, COLORREF colour) override { fills.push_back({rect, colour}); }
    void DrawIcon(int x, int y, const Icon& icon) override { icons.push_back({x, y, &icon}); }
    std::vector<Fill> fills;
    std::vector<IconDraw> icons;
};

// Categories of control-colour requests.
enum class CtlColor { Dialog, Static, Edit, ListBox, Button, ScrollBar, MsgBox };

constexpr int OPAQUE = 2;
constexpr int TRANSPARENT = 1;

// The device context handed to a control-colour handler.
struct CtlColorDC {
    int bkMode = OPAQUE;
    bool textColourSet = false;
    COLORREF textColour = 0;
    void SetBkMode(int mode) { bkMode = mode; }
    void SetTextColor(COLORREF c) {
        textColour = c;
        textColourSet = true;
    }
};

// The colour of a disabled text whose control-colour answer fixed its text's colour: such an answer
// fixes a light colour behind it, on which the platforms' own greys for disabled text fade (the system's
// grey is about 2.6 : 1 on the 4G setup's blue). This grey keeps 3 : 1 on every light colour the windows
// put behind their texts, even in the thin strokes of a small ":", and still shows plainly dimmer than
// the black of enabled text. nullopt: the platform's own colours.
constexpr COLORREF DISABLED_TEXT_ON_LIGHT = RGB(80, 80, 80);
inline std::optional<COLORREF> disabledTextColour(const CtlColorDC& answer) {
    if (!answer.textColourSet) return std::nullopt;
    return DISABLED_TEXT_ON_LIGHT;
}

class CBrush;

// The answer of a control-colour handler.
struct BrushRef {
    enum class Kind { Default, Hollow, Solid } kind = Kind::Default;
    const CBrush* brush = nullptr; // for Solid
};

// A solid brush owned by a window.
class CBrush {
  public:
    explicit CBrush(COLORREF colour) : colour_(colour) {}
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    COLORREF colour() const { return colour_; }

  private:
    COLORREF colour_;
};

inline BrushRef hollowBrush() {
    return {BrushRef::Kind::Hollow, nullptr};
}
inline BrushRef solidBrush(const CBrush& b) {
    return {BrushRef::Kind::Solid, &b};
}

// The system's icon size, as the minimised-window painting asks for it.
constexpr int SM_CXICON = 32;
constexpr int SM_CYICON = 32;
