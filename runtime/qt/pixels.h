// The toolkit data behind an Image (inside the runtime only).
#pragma once

#include <QImage>
#include <QPixmap>

#include "runtime/forms/image.h"

namespace rf {

struct Image::Pixels {
    // The picture at its own size: from its resource, decoded when first
    // drawn (or set here directly).
    QString one_path;
    mutable QImage one;
    QString two_path;  // the 2x version's resource, decoded only for a dense screen
    // Converted on first use for each kind of screen, then kept: a window
    // moved between screens of different densities draws from each its own.
    mutable QPixmap plain;  // from the 1x picture, for ordinary screens
    mutable QPixmap sharp;  // from the 2x version, for dense screens

    // The picture at its own size, decoded on first use.
    const QImage& picture() const;
    // The pixmap to draw on a screen of this device pixel ratio.
    const QPixmap& for_screen(qreal device_pixel_ratio) const;
};

}  // namespace rf
