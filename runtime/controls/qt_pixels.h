// The toolkit data behind an Image (inside the runtime only).
#pragma once

#include <QImage>
#include <QPixmap>

#include "runtime/controls/image.h"

namespace rf {

struct Image::Pixels {
    QImage one;        // the picture at its own size
    QString two_path;  // the 2x version's resource, decoded only for a dense screen
    // Converted for the screen on first use, then kept.
    mutable QPixmap pixmap;

    const QPixmap& for_screen(qreal device_pixel_ratio) const;
};

}  // namespace rf
