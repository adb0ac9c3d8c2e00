// SPDX-License-Identifier: Apache-2.0
// The program icon as it is drawn: a trail camera seen from the front, camouflage body strapped to a
// tree, IR LED panel on top, lens in the middle, PIR sensor window below. Every pixel is 4 x 4
// supersampled, which gives anti-aliased edges for free at this size. The drawing runs at build time
// (tools/write_icon_table.cpp); the program starts with its pixels as data.
#include "resources/icon_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SIZE = APP_ICON_SIZE;
constexpr int SUBSAMPLES = 4;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // premultiplied
};

struct Colour {
    float r, g, b;
};

void paint(Rgba& dst, Colour c, float alpha = 1.0f) {
    const float keep = 1.0f - alpha;
    dst.r = c.r * alpha + dst.r * keep;
    dst.g = c.g * alpha + dst.g * keep;
    dst.b = c.b * alpha + dst.b * keep;
    dst.a = alpha + dst.a * keep;
}

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scale(Colour c, float f) {
    return {std::min(255.0f, c.r * f), std::min(255.0f, c.g * f), std::min(255.0f, c.b * f)};
}

// Signed distances: negative inside.
float roundRect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float qx = std::abs(x - cx) - ((x1 - x0) / 2 - radius);
    const float qy = std::abs(y - cy) - ((y1 - y0) / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// Three-tone woodland camouflage from a few overlapping waves.
Colour camo(float x, float y) {
    const float f = std::sin(x * 0.33f + 1.3f) * std::cos(y * 0.27f - 0.7f) +
                    0.6f * std::sin((x + y) * 0.21f + 2.1f) + 0.5f * std::cos(x * 0.47f - y * 0.19f);
    if (f > 0.75f) return {52, 66, 34};
    if (f < -0.7f) return {122, 104, 66};
    return {92, 110, 54};
}

constexpr float BODY_X0 = 10, BODY_Y0 = 3, BODY_X1 = 54, BODY_Y1 = 61, BODY_R = 9;

Rgba sample(float x, float y) {
    Rgba px;

    // Soft shadow to the lower right, so the shape holds on light and dark backgrounds.
    const float shadow = roundRect(x - 1.5f, y - 2.0f, BODY_X0, BODY_Y0, BODY_X1, BODY_Y1, BODY_R);
    if (shadow < 2.5f) paint(px, {0, 0, 0}, 0.28f * std::clamp((2.5f - shadow) / 3.0f, 0.0f, 1.0f));

    // Strap behind the body.
    const float strap = roundRect(x, y, 2, 27, 62, 36, 1.5f);
    if (strap <= 0) {
        const bool edge = strap > -1.0f || std::fmod(y - 27.0f, 3.0f) < 0.7f;
        paint(px, edge ? Colour{44, 40, 32} : Colour{92, 84, 64});
    }

    const float body = roundRect(x, y, BODY_X0, BODY_Y0, BODY_X1, BODY_Y1, BODY_R);
    if (body <= 0) {
        // Light from the upper left, a darker rim all round.
        const float light =
            1.12f - 0.22f * ((x - BODY_X0) / (BODY_X1 - BODY_X0) + (y - BODY_Y0) / (BODY_Y1 - BODY_Y0)) / 2;
        Colour c = scale(camo(x, y), light);
        if (body > -1.6f)
            c = {34, 42, 22};
        else if (body > -3.0f && x + y < 50)
            c = scale(c, 1.18f);
        paint(px, c);
    }

    // IR LED panel with two rows of seven LEDs.
    const float panel = roundRect(x, y, 16, 8, 48, 22, 4);
    if (panel <= 0) {
        paint(px, panel > -1.0f ? Colour{70, 74, 70} : Colour{26, 28, 30});
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 7; ++col) {
                const float lx = 19.6f + static_cast<float>(col) * 4.13f;
                const float ly = 12.5f + static_cast<float>(row) * 5.0f;
                const float led = circle(x, y, lx, ly, 1.65f);
                if (led <= 0)
                    paint(px,
                          mix({176, 56, 76}, {92, 18, 34}, std::clamp((led + 1.65f) / 1.65f, 0.0f, 1.0f)));
            }
    }

    // Lens: dark housing, metal ring, blue-black glass with reflections.
    const float lx = 32, ly = 35;
    if (circle(x, y, lx, ly, 10.0f) <= 0) paint(px, {38, 40, 42});
    if (circle(x, y, lx, ly, 8.0f) <= 0) {
        const float t = std::clamp((x - lx + y - ly) / 16.0f + 0.5f, 0.0f, 1.0f);
        paint(px, mix({190, 196, 200}, {90, 95, 100}, t));
    }
    if (circle(x, y, lx, ly, 6.3f) <= 0) {
        const float t = std::clamp(std::hypot(x - lx, y - ly) / 6.3f, 0.0f, 1.0f);
        paint(px, mix({40, 60, 110}, {10, 14, 26}, t));
    }
    if (circle(x, y, lx - 2.4f, ly - 2.4f, 1.9f) <= 0) paint(px, {255, 255, 255}, 0.85f);
    if (circle(x, y, lx + 2.6f, ly + 2.6f, 0.9f) <= 0) paint(px, {255, 255, 255}, 0.45f);

    // PIR sensor: a frosted window with the ridges of its Fresnel lens.
    const float pir = roundRect(x, y, 21, 48, 43, 57, 4);
    if (pir <= 0) {
        Colour c = mix({238, 240, 232}, {196, 200, 190}, std::clamp((y - 48) / 9.0f, 0.0f, 1.0f));
        if (std::fmod(x - 21.0f, 3.7f) < 0.8f) c = scale(c, 0.9f);
        if (pir > -1.0f) c = {60, 66, 56};
        paint(px, c);
    }
    return px;
}

std::uint32_t channel(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

} // namespace

Icon drawAppIconPixels() {
    return drawAppIcon(SIZE);
}

Icon drawAppIcon(int size) {
    Icon icon;
    icon.width = size;
    icon.height = size;
    icon.argb.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float unit = static_cast<float>(SIZE) / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba sum;
            for (int j = 0; j < SUBSAMPLES; ++j)
                for (int i = 0; i < SUBSAMPLES; ++i) {
                    const Rgba s =
                        sample((static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / SUBSAMPLES) * unit,
                               (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / SUBSAMPLES) * unit);
                    sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
                }
            const float n = SUBSAMPLES * SUBSAMPLES;
            const float a = sum.a / n;
            std::uint32_t pixel = 0;
            if (a > 0) {
                pixel = channel(a * 255.0f) << 24 | channel(sum.r / n / a) << 16 |
                        channel(sum.g / n / a) << 8 | channel(sum.b / n / a);
            }
            icon.argb.push_back(pixel);
        }
    return icon;
}
