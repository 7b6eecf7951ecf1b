// Pictures and labels, windowless and painted by their window beneath its
// widgets, on the offscreen platform: stacking, visibility, clicks (a press
// and its release, double clicks), pixel geometry and drawing. Input goes
// through the window's QWindow, as the platform delivers it; what the window
// shows is read back from its backing store ("on screen") after Qt has run
// the repaints that the changes asked for.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>

#include "tests/runtime/qt_window_fixture.h"

namespace {

using namespace rockfling::testing;

// ---- Stacking and clicks ------------------------------------------------

TEST_F(QtWindow, TheFirstRowIsOnTopAndTakesTheClickWhereControlsOverlap) {
    control<rf::PictureBox>("picFront").set_picture(solid(kRed, {100, 100}));
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    ASSERT_EQ(rect_of("picFront"), QRect(100, 100, 100, 100));
    ASSERT_EQ(rect_of("picBack"), QRect(150, 150, 100, 100));
    struct Case {
        QPoint at;
        QColor colour;
        Events clicks;
    };
    const Case cases[] = {
        {{175, 175}, kRed, {"picFront"}},  // the overlap
        {{125, 125}, kRed, {"picFront"}},
        {{225, 225}, kBlue, {"picBack"}},
        {{225, 125}, background(), {}},  // beside both
    };
    const QImage drawn = window()->grab().toImage();
    const QImage screen = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        EXPECT_EQ(drawn.pixelColor(c.at), c.colour);
        EXPECT_EQ(screen.pixelColor(c.at), c.colour);
        events.clear();
        click_at(c.at);
        EXPECT_EQ(events, c.clicks);
    }
}

TEST_F(QtWindow, AHiddenPictureTakesNoClickAndTheOneBelowDoes) {
    control<rf::PictureBox>("picFront").set_picture(solid(kRed, {100, 100}));
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    control<rf::PictureBox>("picFront").hide();
    QImage screen = shown();
    EXPECT_EQ(screen.pixelColor(175, 175), kBlue);
    EXPECT_EQ(screen.pixelColor(125, 125), background());
    EXPECT_EQ(count_colour(screen, kRed), 0);

    click_at({175, 175});  // the overlap: the picture below
    click_at({125, 125});  // picFront alone: nothing there now
    EXPECT_EQ(events, Events{"picBack"});

    control<rf::PictureBox>("picFront").show();
    screen = shown();
    EXPECT_EQ(screen.pixelColor(175, 175), kRed);
    EXPECT_EQ(count_colour(screen, kRed), 100 * 100);
    click_at({175, 175});
    EXPECT_EQ(events, (Events{"picBack", "picFront"}));
}

TEST_F(QtWindow, StackingAndVisibilityFollowTheModelAfterChanges) {
    auto& front = control<rf::PictureBox>("picFront");
    auto& back = control<rf::PictureBox>("picBack");
    front.set_picture(solid(kRed, {100, 100}));
    back.set_picture(solid(kBlue, {100, 100}));
    shown();
    // Showing or moving the lower control does not lift it.
    back.hide();
    back.show();
    back.move(1500, 1500, 1500, 1500);  // exactly under picFront
    front.set_left(1515);
    EXPECT_EQ(rect_of("picBack"), QRect(100, 100, 100, 100));
    EXPECT_EQ(rect_of("picFront"), QRect(101, 100, 100, 100));
    const QImage screen = shown();
    EXPECT_EQ(screen.pixelColor(150, 150), kRed);
    EXPECT_EQ(screen.pixelColor(100, 150), kBlue);  // the column picFront left
    // Nothing is left where picBack was before.
    EXPECT_EQ(count_colour(screen, kBlue), 100);
    EXPECT_EQ(count_colour(screen, kRed), 100 * 100);

    click_at({150, 150});
    click_at({100, 150});
    EXPECT_EQ(events, (Events{"picFront", "picBack"}));
}

TEST_F(QtWindow, ALabelShowsItsCaptionInsideItsRectangleWhileVisible) {
    auto& info = control<rf::Label>("lblInfo");
    const QRect inside = rect_of("lblInfo");
    ASSERT_EQ(inside, QRect(20, 20, 100, 20));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ink;
    };
    const Step steps[] = {
        {"as designed", [] {}, true},
        {"no caption", [&] { info.set_caption(""); }, false},
        {"caption back", [&] { info.set_caption("Level"); }, true},
        {"hidden", [&] { info.hide(); }, false},
        {"shown", [&] { info.show(); }, true},
        {"too long to fit", [&] { info.set_caption("Level one hundred and twenty-three thousand"); }, true},
        {"moved", [&] { info.move(300, 1200, 1500, 300); }, true},  // to (20,80)
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const QImage screen = shown();
        const QRect now = rect_of("lblInfo");
        EXPECT_EQ(count_pixels(screen, is_ink, now) > 0, step.ink);
        // Nothing drawn around it, where it was, or past its edge.
        const QRect around = inside.united(now).adjusted(-10, -10, 10, 10);
        EXPECT_EQ(count_pixels(screen, is_ink, around) - count_pixels(screen, is_ink, now), 0);
    }
}

TEST_F(QtWindow, ALabelTakesTheClickAndDoesNothing) {
    // lblInfo (20,20 100x20) lies on picBelowLabel (10,10 120x40).
    click_at({30, 30});
    EXPECT_TRUE(events.empty());
    click_at({30, 45});  // below the label, on the picture
    EXPECT_EQ(events, Events{"picBelowLabel"});
    control<rf::Label>("lblInfo").hide();
    click_at({30, 30});
    EXPECT_EQ(events, (Events{"picBelowLabel", "picBelowLabel"}));
}

TEST_F(QtWindow, APressAndItsReleaseAreOneClickWhereverThePictureWentMeanwhile) {
    struct Case {
        const char* what;
        QPoint release_at;
        bool move_away;  // the program moves the picture between press and release
    };
    const Case cases[] = {
        {"same place", {125, 125}, false},
        {"picture moved away", {125, 125}, true},
        {"released over another picture", {225, 225}, false},
        {"released outside every control", {390, 290}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& front = control<rf::PictureBox>("picFront");
        front.move(1500, 1500, 1500, 1500);
        events.clear();
        QTest::mousePress(handle(), Qt::LeftButton, {}, {125, 125});
        EXPECT_TRUE(events.empty());  // nothing on the press
        if (c.move_away) front.move(4500, 3000, 1500, 1500);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, c.release_at);
        EXPECT_EQ(events, Events{"picFront"});
    }
}

TEST_F(QtWindow, ADoubleClickOnAPictureIsTwoClicks) {
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, {125, 125});
    EXPECT_EQ(events, (Events{"picFront", "picFront"}));

    // The same sequence as separate events to the window: press, release,
    // double click, release.
    events.clear();
    QTest::mousePress(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseRelease(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseDClick(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseRelease(window(), Qt::LeftButton, {}, {125, 125});
    EXPECT_EQ(events, (Events{"picFront", "picFront"}));

    // Only the left button clicks.
    events.clear();
    QTest::mouseClick(handle(), Qt::RightButton, {}, {125, 125});
    QTest::mouseDClick(handle(), Qt::RightButton, {}, {125, 125});
    EXPECT_TRUE(events.empty());
}

// ---- Geometry and drawing ----------------------------------------------

TEST_F(QtWindow, APaintedRectangleIsTheModelsTwipsRoundedToPixels) {
    struct Case {
        float left, top, width, height;
        QRect px;
    };
    const Case cases[] = {
        {1007, 0, 1500, 300, {67, 0, 100, 20}},
        {1012.5f, 7.5f, 22.4f, 22.6f, {68, 1, 1, 2}},  // halves round away from zero
        {-480.5f, -7.4f, 15, 0, {-32, 0, 1, 0}},
        {0.1f, 14.9f, -300, 100000, {0, 1, 0, 6667}},        // no negative size
        {-480.5f, 4492.6f, 1500, 300, {-32, 300, 100, 20}},  // past the window's corner
        {5999.4f, 4485, 60, 60, {400, 299, 4, 4}},
    };
    // Larger than any case: the picture fills the whole rectangle.
    auto& back = control<rf::PictureBox>("picBack");
    back.set_picture(solid(kBlue, {200, 200}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << ", " << c.height);
        back.move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(rect_of("picBack"), c.px);
        EXPECT_EQ(back.left(), c.left);  // the model keeps what was written
        // Exactly those pixels show it, and nothing is left where it was.
        const QImage screen = shown();
        const QRect visible = c.px & screen.rect();
        EXPECT_EQ(count_colour(screen, kBlue), visible.width() * visible.height());
        EXPECT_EQ(count_colour(screen, kBlue, visible), visible.width() * visible.height());
    }
}

TEST_F(QtWindow, AssigningAPictureResizesTheControlToThePicture) {
    control<rf::PictureBox>("picBack").set_picture(rf::load_embedded_picture("imgPix19.bmp"));
    ASSERT_EQ(control<rf::PictureBox>("picBack").width(), 61 * 15.0f) << "pictures not embedded";
    EXPECT_EQ(rect_of("picBack"), QRect(150, 150, 61, 55));
}

TEST_F(QtWindow, APictureShowsAtItsOwnSizeInTheWindowsColourOrStretchedToTheControl) {
    // picFront (on top of the blue picBack) gets a smaller picture, then
    // its old size back; picStretched scales its picture to the control.
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    auto& front = control<rf::PictureBox>("picFront");
    front.set_picture(solid(kRed, {10, 10}));
    EXPECT_EQ(rect_of("picFront"), QRect(100, 100, 10, 10));
    front.move(front.left(), front.top(), 1500, 1500);
    auto& stretched = control<rf::PictureBox>("picStretched");
    stretched.show();
    stretched.set_picture(solid(kGreen, {10, 10}));
    EXPECT_EQ(rect_of("picStretched"), QRect(20, 200, 60, 40));

    const QImage screen = shown();
    EXPECT_EQ(count_colour(screen, kRed, {100, 100, 100, 100}), 10 * 10);
    EXPECT_EQ(count_colour(screen, kRed, {100, 100, 10, 10}), 10 * 10);  // top left
    // The rest is the window's colour, over the picture below too.
    EXPECT_EQ(count_colour(screen, background(), {100, 100, 100, 100}), 100 * 100 - 10 * 10);
    EXPECT_EQ(count_colour(screen, kBlue), 100 * 100 - 50 * 50);
    EXPECT_EQ(count_colour(screen, kGreen), 60 * 40);
    EXPECT_EQ(count_colour(screen, kGreen, {20, 200, 60, 40}), 60 * 40);
}

}  // namespace
