// On a screen with device pixel ratio 2 a picture is drawn from its sharp
// 2x version, at the same logical size: twips and click areas do not change.
#include <gtest/gtest.h>

#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/image.h"
#include "runtime/qt/pixels.h"
#include "tests/support/test_host.h"

namespace {

const rf::ControlRow kRows[] = {
    {.kind = rf::Kind::Picture, .name = "imgVehicle", .left = 0, .top = 0, .width = 15, .height = 15},
};
const rf::WindowDesign kDesign = {
    .name = "frmDensity", .caption = "", .client_width = 3000, .client_height = 3000, .controls = kRows};

TEST(PictureDensity, ADenseScreenDrawsTheSharpVersionAtTheSameSize) {
    rf::TestHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kDesign);
    auto& vehicle = slot->get<rf::PictureBox>("imgVehicle");

    const rf::PictureRef picture = rf::load_embedded_picture("imgPix19.bmp");  // 61 x 55 px, 122 x 110 at 2x
    vehicle.set_picture(picture);
    const QPixmap& drawn = picture->pixels().for_screen(2.0);

    EXPECT_EQ(vehicle.width(), 61 * 15);
    EXPECT_EQ(vehicle.height(), 55 * 15);
    EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
    EXPECT_EQ(drawn.size(), QSize(122, 110)) << "the 2x pixels, not the 1x picture scaled up";
    EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(61, 55));
    EXPECT_EQ(picture->width_px(), 61);
}

TEST(PictureDensity, AnOrdinaryScreenDrawsThePictureAsItIs) {
    const rf::PictureRef picture = rf::load_embedded_picture("imgPix21.bmp");  // 62 x 61 px
    const QPixmap& drawn = picture->pixels().for_screen(1.0);
    EXPECT_EQ(drawn.devicePixelRatio(), 1.0);
    EXPECT_EQ(drawn.size(), QSize(62, 61));
}

TEST(PictureDensity, AWindowMovedBetweenDensitiesDrawsFromEachScreensOwnSource) {
    const rf::PictureRef picture = rf::load_embedded_picture("imgPix3.bmp");  // 112 x 72 px, 224 x 144 at 2x
    struct Step {
        qreal ratio;
        QSize pixels;
    };
    for (const Step& s : {Step{1.0, {112, 72}}, Step{2.0, {224, 144}}, Step{1.5, {224, 144}}, Step{1.0, {112, 72}}}) {
        SCOPED_TRACE(s.ratio);
        const QPixmap& drawn = picture->pixels().for_screen(s.ratio);
        EXPECT_EQ(drawn.size(), s.pixels);
        EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(112, 72));
    }
}

// A picture is decoded when first drawn, so that the splash's window shows
// before its picture is decoded; its size, which lays out its control, comes
// from the file's header meanwhile. One picture of each kind the game has.
class PictureSize : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureSize, ComesFromTheHeaderBeforeDecodingAndIsTheDecodedSize) {
    const rf::PictureRef picture = rf::load_embedded_picture(GetParam());
    EXPECT_TRUE(picture->pixels().one.isNull()) << "decoded before it was drawn";
    const QSize decoded = picture->pixels().picture().size();
    ASSERT_FALSE(decoded.isEmpty());
    EXPECT_EQ(QSize(picture->width_px(), picture->height_px()), decoded);
    EXPECT_EQ(picture->pixels().for_screen(1.0).size(), decoded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureSize,
                         ::testing::Values("splash.bmp",      // 24 bits
                                           "imgPix7.bmp",     // 8 bits, a palette
                                           "arrow_up.bmp"));  // 32 bits with alpha

}  // namespace
