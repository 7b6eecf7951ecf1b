// The toolkit data behind an Image (inside the runtime only).
#pragma once

#include <QImage>
#include <QPixmap>

#include "runtime/controls/image.h"

namespace rf {

struct Image::Pixels {
    QImage one;        // the picture at its own size
    QString two_path;  // the 2x version's resource, decoded only for a dense screen
    // Converted on first use for each kind of screen, then kept: a window
    // moved between screens of different densities draws from each its own.
    mutable QPixmap plain;  // from the 1x picture, for ordinary screens
    mutable QPixmap sharp;  // from the 2x version, for dense screens

    // The pixmap to draw on a screen of this device pixel ratio.
    const QPixmap& for_screen(qreal device_pixel_ratio) const;
};

}  // namespace rf
