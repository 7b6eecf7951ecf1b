// The controls' own rules on a headless window: scroll bar Change events,
// pictures sizing their controls, exact geometry and button clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/image.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/image.h"
#include "tests/support/designs.h"
#include "tests/support/test_host.h"

namespace {

using rf::Kind;

constexpr rf::ControlRow kRows[] = {
    rockfling::testing::level_bar(120, 3000, 3),
    {.kind = Kind::ScrollBar, .name = "hsbWide", .min = 0, .max = 5, .value = 40},
    {.kind = Kind::Picture,
     .name = "picCar",
     .left = 300,
     .top = 450,
     .width = 1000,
     .height = 700,
     .picture = "imgPix2.bmp"},
    {.kind = Kind::Picture,
     .name = "picTwin",
     .left = 2000,
     .top = 450,
     .width = 2625,
     .height = 1350,
     .picture = "imgPix2.bmp"},
    {.kind = Kind::Picture,
     .name = "picFit",
     .left = 300,
     .top = 2000,
     .width = 3000,
     .height = 2000,
     .flags = rf::kStretch},
    {.kind = Kind::Button, .name = "cmdGo", .left = 4000, .top = 120, .width = 1200, .height = 450, .caption = "Go"},
    {.kind = Kind::Label, .name = "lblScore", .left = 4000, .top = 900, .width = 1200, .height = 300, .caption = "0"},
};
constexpr rf::WindowDesign kWindow{
    .name = "frmBench", .caption = "Bench", .client_width = 6000, .client_height = 4500, .controls = kRows};

struct Bench {
    rf::TestHost host;
    rf::Runtime rt{host};
    rf::FormSlot slot{rt, kWindow};
    template <class T>
    T& get(std::string_view name) {
        return slot->get<T>(name);
    }
};

// ---- Scroll bar ---------------------------------------------------------

TEST(ScrollBarChange, RaisedOnEveryChangedValueNeverOnAnUnchangedOneAndClamped) {
    enum Op { Set, Step };
    struct Case {
        Op op;
        int arg;
        int value;    // read back afterwards
        bool change;  // whether that one operation raised Change
    };
    const Case cases[] = {
        {Set, 5, 5, true},     {Set, 5, 5, false},  {Set, 20, 10, true}, {Set, 99, 10, false},
        {Step, +1, 10, false}, {Set, -4, 1, true},  {Set, 1, 1, false},  {Step, -1, 1, false},
        {Step, +1, 2, true},   {Step, -1, 1, true}, {Set, 10, 10, true}, {Step, -1, 9, true},
    };
    Bench b;
    auto& bar = b.get<rf::ScrollBar>("hsbLevel");
    std::vector<int> seen;  // the value each Change handler read
    bar.on_change = [&] { seen.push_back(bar.value()); };
    ASSERT_EQ(bar.value(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.op == Set ? "set " : "step ") << c.arg);
        const std::size_t before = seen.size();
        c.op == Set ? bar.set_value(c.arg) : bar.step(c.arg);
        EXPECT_EQ(bar.value(), c.value);
        ASSERT_EQ(seen.size(), before + (c.change ? 1 : 0));
        if (c.change) {
            EXPECT_EQ(seen.back(), c.value);
        }
    }
}

TEST(ScrollBarChange, ADesignValueOutsideTheRangeIsClamped) {
    Bench b;
    EXPECT_EQ(b.get<rf::ScrollBar>("hsbWide").value(), 5);
}

TEST(ScrollBarChange, ADesignWhoseMinimumLiesAboveItsMaximumIsRefused) {
    static constexpr rf::ControlRow kBackwards[] = {
        {.kind = Kind::ScrollBar, .name = "hsbBackwards", .min = 6, .max = 1, .value = 3},
    };
    static constexpr rf::WindowDesign kBackwardsWindow{.name = "frmBackwards", .caption = "", .controls = kBackwards};
    static constexpr rf::ControlRow kOneStop[] = {
        {.kind = Kind::ScrollBar, .name = "hsbOneStop", .min = 4, .max = 4, .value = 9},
    };
    static constexpr rf::WindowDesign kOneStopWindow{.name = "frmOneStop", .caption = "", .controls = kOneStop};
    rf::TestHost host;
    rf::Runtime rt(host);
    try {
        rf::FormSlot slot(rt, kBackwardsWindow);
        slot.get();
        ADD_FAILURE() << "a scroll bar from 6 down to 1 was built";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("hsbBackwards"), std::string::npos) << e.what();
    }
    rf::FormSlot one_stop(rt, kOneStopWindow);  // Min equal to Max is a range of one value
    EXPECT_EQ(one_stop->get<rf::ScrollBar>("hsbOneStop").value(), 4);
}

TEST(ScrollBarChange, AnAssignmentInsideAChangeHandlerRunsTheNestedHandlerBeforeReturning) {
    Bench b;
    auto& bar = b.get<rf::ScrollBar>("hsbLevel");
    std::vector<std::string> log;
    bar.on_change = [&] {
        const int v = bar.value();
        log.push_back("enter " + std::to_string(v));
        if (v == 7) {
            bar.set_value(9);
            log.push_back("back with " + std::to_string(bar.value()));
            bar.set_value(9);  // unchanged: nothing nested
        }
        log.push_back("exit " + std::to_string(v));
    };
    bar.set_value(7);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 7", "enter 9", "exit 9", "back with 9", "exit 7"}));
    EXPECT_EQ(bar.value(), 9);
}

// ---- Pictures -----------------------------------------------------------

TEST(Pictures, WithoutStretchAControlTakesThePictureSizeOnEveryAssignment) {
    Bench b;
    auto& pic = b.get<rf::PictureBox>("picCar");
    const rf::PictureRef small = rf::load_embedded_picture("imgPix19.bmp");
    const rf::PictureRef large = rf::load_embedded_picture("imgPix2.bmp");
    ASSERT_EQ(small->width_px(), 61) << "pictures are not embedded: run cmake again once assets/ is there";
    ASSERT_EQ(large->width_px(), 175);

    pic.set_picture(small);
    EXPECT_EQ(pic.width(), 61 * 15.0f);
    EXPECT_EQ(pic.height(), 55 * 15.0f);

    // The same picture again, after the program changed the size.
    pic.move(900, 800, 4000, 10);
    pic.set_picture(small);
    EXPECT_EQ(pic.width(), 61 * 15.0f);
    EXPECT_EQ(pic.height(), 55 * 15.0f);
    EXPECT_EQ(pic.left(), 900.0f);
    EXPECT_EQ(pic.top(), 800.0f);

    pic.set_picture(large);
    EXPECT_EQ(pic.width(), 175 * 15.0f);
    EXPECT_EQ(pic.height(), 90 * 15.0f);

    // No picture: nothing to size by.
    pic.set_picture(nullptr);
    EXPECT_EQ(pic.picture(), nullptr);
    EXPECT_EQ(pic.width(), 175 * 15.0f);
}

TEST(Pictures, WithStretchTheControlKeepsItsSize) {
    Bench b;
    auto& pic = b.get<rf::PictureBox>("picFit");
    pic.set_picture(rf::load_embedded_picture("imgPix19.bmp"));
    ASSERT_NE(pic.picture(), nullptr);
    EXPECT_EQ(pic.width(), 3000.0f);
    EXPECT_EQ(pic.height(), 2000.0f);
}

TEST(Pictures, AssigningSharesThePictureObject) {
    Bench b;
    auto& car = b.get<rf::PictureBox>("picCar");
    auto& twin = b.get<rf::PictureBox>("picTwin");
    auto& fit = b.get<rf::PictureBox>("picFit");
    ASSERT_NE(car.picture(), nullptr);
    // Two rows naming the same picture show one object.
    EXPECT_EQ(car.picture().get(), twin.picture().get());

    fit.set_picture(twin.picture());
    EXPECT_EQ(fit.picture().get(), twin.picture().get());
    EXPECT_EQ(rf::load_embedded_picture("imgPix2.bmp").get(), car.picture().get());
}

TEST(Pictures, LoadingANameAgainReturnsTheSameObjectWhileItIsAlive) {
    rf::PictureRef first = rf::load_embedded_picture("imgPix19.bmp");
    rf::PictureRef second = rf::load_embedded_picture("imgPix19.bmp");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->name(), "imgPix19.bmp");
    EXPECT_NE(rf::load_embedded_picture("imgPix2.bmp").get(), first.get());

    // The cache keeps nobody alive: once the last user lets go, the picture goes.
    std::weak_ptr<const rf::Image> watch = first;
    first.reset();
    EXPECT_FALSE(watch.expired());
    second.reset();
    EXPECT_TRUE(watch.expired());
}

// The model has no pictures of its own: a design's picture is what the
// window's host hands out for its name, asked once for each control that
// names one.
class PictureHost final : public rf::Host {
public:
    std::unique_ptr<rf::TimerEngine> make_timer(rf::Timer& timer) override { return inner.make_timer(timer); }
    std::unique_ptr<rf::FormView> make_view(rf::Form& form) override { return inner.make_view(form); }
    void message_box(std::string_view title, std::string_view text) override { inner.message_box(title, text); }
    rf::PictureRef load_picture(std::string_view name) override {
        asked.emplace_back(name);
        return handed;
    }
    void announce(std::string_view text) override { inner.announce(text); }
    rf::Random& random() override { return inner.random(); }
    void end() override { inner.end(); }

    rf::TestHost inner;
    rf::PictureRef handed = rf::load_embedded_picture("imgPix19.bmp");  // 61 x 55 px
    std::vector<std::string> asked;
};

TEST(Pictures, ADesignsPictureIsTheOneItsHostHandsOut) {
    PictureHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kWindow);
    auto& car = slot->get<rf::PictureBox>("picCar");
    EXPECT_EQ(host.asked, (std::vector<std::string>{"imgPix2.bmp", "imgPix2.bmp"}));
    EXPECT_EQ(car.picture().get(), host.handed.get());
    EXPECT_EQ(slot->get<rf::PictureBox>("picFit").picture(), nullptr) << "a row naming no picture asks for none";
}

// ---- Geometry -----------------------------------------------------------

TEST(Geometry, EveryCoordinateReadsBackExactlyWhatWasWritten) {
    const float values[] = {0.1f, -480.5f, 1e7f, 1007.0f, 0.0f, 7.4999f, 16777215.0f, 3.4e38f};
    Bench b;
    auto& lbl = b.get<rf::Label>("lblScore");
    for (float v : values) {
        SCOPED_TRACE(v);
        lbl.move(1, 2, 3, 4);
        lbl.set_left(v);
        EXPECT_EQ(lbl.left(), v);
        lbl.set_top(v);
        EXPECT_EQ(lbl.top(), v);
        lbl.set_width(v);
        EXPECT_EQ(lbl.width(), v);
        lbl.set_height(v);
        EXPECT_EQ(lbl.height(), v);

        // Each setter touches its own coordinate only.
        lbl.move(1, 2, 3, 4);
        lbl.set_width(v);
        EXPECT_EQ(lbl.left(), 1.0f);
        EXPECT_EQ(lbl.top(), 2.0f);
        EXPECT_EQ(lbl.width(), v);
        EXPECT_EQ(lbl.height(), 4.0f);
    }
}

// ---- Buttons ------------------------------------------------------------

TEST(Buttons, AClickRunsTheHandlerOnlyWhileVisibleAndEnabled) {
    struct Case {
        bool visible, enabled, runs;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    Bench b;
    auto& go = b.get<rf::Button>("cmdGo");
    int clicks = 0;
    go.on_click = [&] { ++clicks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "visible " << c.visible << " enabled " << c.enabled);
        go.set_visible(c.visible);
        go.set_enabled(c.enabled);
        clicks = 0;
        go.click();
        EXPECT_EQ(clicks, c.runs ? 1 : 0);
    }
}

// A picture hidden between the press and the release (say, a vehicle that
// left the field meanwhile) takes no click.
TEST(Pictures, AClickRunsTheHandlerOnlyWhileVisible) {
    Bench b;
    auto& car = b.get<rf::PictureBox>("picCar");
    int clicks = 0;
    car.on_click = [&] { ++clicks; };
    car.show();
    car.click();
    EXPECT_EQ(clicks, 1);
    car.hide();
    car.click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
