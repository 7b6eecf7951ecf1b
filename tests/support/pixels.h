// Reading back what a window shows: pixels of a colour or passing a test,
// counted over an area, and the window as flushed to the (offscreen) screen.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace rockfling::testing {

// How many pixels of `image` inside `area` (all of it if null) pass `test`.
template <class Test>
inline int count_pixels(const QImage& image, Test&& test, QRect area = {}) {
    area = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
inline int count_colour(const QImage& image, const QColor& colour, QRect area = {}) {
    const auto same = [&](const QColor& c) { return c == colour; };
    return count_pixels(image, same, area);
}
inline bool is_ink(const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 128; }

// What a window shows once Qt has run the repaints that changes asked for:
// its backing store, as flushed to the (offscreen) screen.
inline QImage on_screen(QWidget* window) {
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

}  // namespace rockfling::testing
