// The scroll bar widget on the offscreen platform: keys, clicks on its
// arrows, dragging its thumb, and assignments from the program, each with
// the Change events they raise.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "tests/runtime/qt_window_fixture.h"

namespace {

using namespace rockfling::testing;

TEST_F(QtWindow, ScrollBarKeysStepByOneAndJumpToTheEnds) {
    struct Case {
        int start;
        Qt::Key key;
        int value;
    };
    const Case cases[] = {
        {5, Qt::Key_Right, 6},   {5, Qt::Key_Down, 6},   {5, Qt::Key_PageDown, 6}, {5, Qt::Key_Left, 4},
        {5, Qt::Key_Up, 4},      {5, Qt::Key_PageUp, 4}, {5, Qt::Key_Home, 1},     {5, Qt::Key_End, 10},
        {10, Qt::Key_Right, 10}, {1, Qt::Key_Left, 1},   {1, Qt::Key_Home, 1},     {10, Qt::Key_End, 10},
    };
    ASSERT_EQ(window()->focusWidget(), bar());
    auto& level = control<rf::ScrollBar>("hsbLevel");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key "
                                        << QKeySequence(c.key).toString().toStdString());
        level.set_value(c.start);
        events.clear();
        QTest::keyClick(window()->focusWidget(), c.key);
        EXPECT_EQ(level.value(), c.value);
        EXPECT_EQ(bar()->value(), c.value);
        EXPECT_EQ(events, c.value == c.start ? Events{} : Events{"hsbLevel=" + std::to_string(c.value)});
    }
}

// The middle of an arrow of the bar, in window pixels.
QPoint arrow_of(QScrollBar* bar, QStyle::SubControl arrow) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, arrow, bar);
    return bar->mapTo(bar->window(), r.center());
}

TEST_F(QtWindow, EachClickOnAScrollBarArrowStepsOnceAndRaisesOneChange) {
    const QPoint add = arrow_of(bar(), QStyle::SC_ScrollBarAddLine);
    const QPoint sub = arrow_of(bar(), QStyle::SC_ScrollBarSubLine);
    ASSERT_LT(sub.x(), add.x());
    click_at(add);
    click_at(add);
    click_at(sub);
    EXPECT_EQ(events, (Events{"hsbLevel=6", "hsbLevel=7", "hsbLevel=6"}));
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 6);
    EXPECT_EQ(bar()->value(), 6);

    control<rf::ScrollBar>("hsbLevel").set_value(10);
    events.clear();
    click_at(add);  // already at the end
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 10);
}

TEST_F(QtWindow, AnAssignmentMovesTheBarWithoutASecondChange) {
    auto& level = control<rf::ScrollBar>("hsbLevel");
    level.set_value(8);
    EXPECT_EQ(bar()->value(), 8);
    level.set_value(80);
    EXPECT_EQ(bar()->value(), 10);
    EXPECT_EQ(events, (Events{"hsbLevel=8", "hsbLevel=10"}));

    // Assigning from inside the Change handler nests once, no echo from the widget.
    level.on_change = [&] {
        events.push_back("hsbLevel=" + std::to_string(level.value()));
        if (level.value() == 3) level.set_value(2);
    };
    events.clear();
    level.set_value(3);
    EXPECT_EQ(events, (Events{"hsbLevel=3", "hsbLevel=2"}));
    EXPECT_EQ(bar()->value(), 2);
}

TEST_F(QtWindow, DraggingTheScrollBarThumbRaisesOneChangeOnRelease) {
    QStyleOptionSlider opt;
    opt.initFrom(bar());
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar()->minimum();
    opt.maximum = bar()->maximum();
    opt.sliderPosition = opt.sliderValue = bar()->value();
    opt.singleStep = opt.pageStep = 1;
    const QRect thumb = bar()->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar());
    ASSERT_FALSE(thumb.isEmpty());
    const QPoint from = bar()->mapTo(window(), thumb.center());
    const QPoint to = bar()->mapTo(window(), QPoint(bar()->width() - 2, thumb.center().y()));

    QTest::mousePress(handle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(handle(), from + QPoint(10, 0));
    QTest::mouseMove(handle(), to);
    EXPECT_TRUE(events.empty());
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(events, Events{"hsbLevel=10"});
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 10);
}

}  // namespace
