// SPDX-License-Identifier: Apache-2.0
// Radio button indicators drawn once for each look and copied after: the main window shows eight, in
// two or three looks, and the style strokes and fills each as antialiased circles.
#pragma once

#include <QImage>
#include <QStyle>

#include <vector>

class QPainter;
class QStyleOption;

class RadioIndicators {
  public:
    // Draws the indicator `option` asks for, with `base` the first time a look is asked for.
    void draw(const QStyle& base, const QStyleOption& option, QPainter& painter, const QWidget* widget);

  private:
    struct Look {
        int width, height;
        QStyle::State state;
        QRgb base, windowText, window, text, highlight; // the colours the style mixes
        bool operator==(const Look&) const = default;
    };
    struct Drawn {
        Look look;
        QImage image;
    };
    std::vector<Drawn> drawn_; // a handful: the looks of one run's radio buttons
};
