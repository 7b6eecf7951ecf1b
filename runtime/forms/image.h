// A picture loaded once from the embedded assets, through the host
// (Host::load_picture), and shared by every control that shows it. The pixel
// size is that of the 1x picture; a 2x version, when present, is only used to
// draw sharply on high-density screens.
#pragma once

#include <memory>
#include <string>

namespace rf {

class Image {
public:
    struct Pixels;  // toolkit data, defined by the toolkit's side

    // Of pixels already decoded, or (with a size) decoded when first drawn.
    Image(std::string name, std::unique_ptr<Pixels> pixels);
    Image(std::string name, std::unique_ptr<Pixels> pixels, int width_px, int height_px);
    ~Image();

    const std::string& name() const { return name_; }
    int width_px() const { return width_px_; }
    int height_px() const { return height_px_; }
    const Pixels& pixels() const { return *pixels_; }

private:
    std::string name_;
    std::unique_ptr<Pixels> pixels_;
    int width_px_ = 0;
    int height_px_ = 0;
};

using PictureRef = std::shared_ptr<const Image>;

}  // namespace rf
