// The main window laid out right to left, as Arabic, Persian and Hebrew (and
// Qt's -reverse) lay it out: the bottom row and the top band mirrored, the
// level bar's values growing leftwards, captions from the right edge; the
// field, where the vehicles walk, as it was. Hit testing, Tab and what
// assistive technology reads follow the mirror.
#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/qt/accessible_tree.h"
#include "runtime/qt/convert.h"
#include "screen_fixture.h"

namespace rockfling::testing {
namespace {

class Mirrored : public OnScreenTest {
protected:
    void SetUp() override {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);  // what -reverse or an RTL catalogue does
        OnScreenTest::SetUp();
    }
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    rf::Control& control(const char* name) { return *w().form.find(name); }
    // Where the window shows a control, in logical pixels.
    QRect place(const rf::Control& c) {
        const QWidget* wd = widget(c);
        return wd ? wd->geometry() : rf::painted_rect(c);
    }
    QScrollBar* bar() { return qobject_cast<QScrollBar*>(widget(w().hsbSpeed)); }
    QRect bar_part(QStyle::SubControl part) { return rf::scroll_bar_part(*bar(), part); }
};

// The design's window is 612 pixels wide (9180 twips); right to left a
// control stands where 612 - left - width puts it. A compass moves as one
// box (vehicle 1's spans 104..135, vehicle 2's 400..431) with its arrows
// where they point; the vehicles stay on the field.
TEST_F(Mirrored, EveryControlStandsAtItsMirroredPlace) {
    ASSERT_EQ(window()->width(), 612);
    struct Case {
        const char* name;
        int left, width;
    };
    const Case cases[] = {
        // The bottom row: the buttons at the left, the logo at the right.
        {"cmdExit", 11, 57},
        {"cmdStop", 75, 57},
        {"cmdGo", 139, 57},
        {"hsbSpeed", 203, 113},
        {"lblValueDesc", 203, 105},
        {"lblSpeed", 299, 33},
        {"lblSpeedDesc", 331, 41},
        {"imgPelkorLogo", 385, 219},
        {"imgStripBottom", -521, 1133},
        {"lblInstructions", 0, 606},
        // The top band: each vehicle's title, read-out and compass.
        {"lblCitadisTitle", 531, 73},
        {"lblHitsDescCitadis", 403, 57},
        {"lblHitsCitadis", 411, 17},
        {"lblTotalHitsCitadis", 380, 17},
        {"lblCoverup1", 467, 65},
        {"imgGoCitadis1", 477, 15},  // left arrow, at the compass's left
        {"imgGoCitadis0", 493, 15},  // right arrow, at its right
        {"imgGoCitadis3", 485, 12},
        {"lblSiemensTitle", 235, 73},
        {"lblHitsDescSiemens", 107, 57},
        {"lblHitsSiemens", 115, 17},
        {"lblTotalHitsSiemens", 84, 17},
        {"lblCoverup2", 171, 65},
        {"imgGoSiemens1", 181, 15},
        {"imgGoSiemens0", 197, 15},
        {"imgGoSiemens7", 181, 11},
        {"imgStripTop", -395, 1007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rf::Control& ctl = control(c.name);
        const QRect r = place(ctl);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r.width(), c.width);
        EXPECT_EQ(r.top(), rf::to_px_rect(ctl).top()) << "only the horizontal place is mirrored";
    }
    // The field's vehicles stand where the rules put them (the mix phase
    // has scattered them).
    for (const rf::PictureBox* vehicle : {&w().imgCitadis, &w().imgSiemens}) {
        SCOPED_TRACE(vehicle->name());
        EXPECT_EQ(place(*vehicle), rf::to_px_rect(*vehicle));
        EXPECT_NE(place(*vehicle), QStyle::visualRect(Qt::RightToLeft, window()->rect(), place(*vehicle)));
    }
}

TEST_F(Mirrored, AWiderWindowKeepsTheControlsByTheRightEdge) {
    const QRect exit = place(w().cmdExit), title = place(w().lblCitadisTitle), arrow = place(*w().imgGoCitadis[0]);
    const QRect logo = place(w().imgPelkorLogo);
    window()->resize(window()->width() + 100, window()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(place(w().cmdExit), exit.translated(100, 0));
    EXPECT_EQ(place(w().lblCitadisTitle), title.translated(100, 0));
    EXPECT_EQ(place(*w().imgGoCitadis[0]), arrow.translated(100, 0));
    EXPECT_EQ(place(w().imgPelkorLogo).topRight(), QPoint(window()->width() - 9, logo.top()));
    EXPECT_EQ(place(w().imgCitadis), rf::to_px_rect(w().imgCitadis)) << "the field does not move";
}

TEST_F(Mirrored, TheLevelBarsValuesGrowLeftwardsUnderTheirDigits) {
    game->modVariablesPelkor.intLevelsOpen = 6;
    QScrollBar* b = bar();
    ASSERT_EQ(b->value(), 1);
    EXPECT_EQ(bar_part(QStyle::SC_ScrollBarSlider).right(), bar_part(QStyle::SC_ScrollBarSubLine).left() - 1)
        << "at level 1 the thumb stands at the right end";
    const QRect left_arrow = bar_part(QStyle::SC_ScrollBarAddLine), right_arrow = bar_part(QStyle::SC_ScrollBarSubLine);
    ASSERT_LT(left_arrow.right(), right_arrow.left());

    // The left arrow raises the level, the right one lowers it.
    QTest::mouseClick(b, Qt::LeftButton, {}, left_arrow.center());
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    QTest::mouseClick(b, Qt::LeftButton, {}, right_arrow.center());
    EXPECT_EQ(w().hsbSpeed.value(), 1);

    // The ruler's digits read 6 to 1 from the left, each over the thumb at
    // its level.
    const QRect ruler = device_rect(w().lblValueDesc);
    double last_centre = 1e9;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level << " at scale " << scale());
        act([&] { w().hsbSpeed.set_value(level); });
        const QImage now = shot();
        std::vector<std::pair<int, int>> digits;
        int start = -1;
        for (int x = ruler.left(); x <= ruler.right() + 1; ++x) {
            bool ink = false;
            if (x <= ruler.right())
                for (int y = ruler.top(); y <= ruler.bottom() && !ink; ++y) ink = qGray(now.pixel(x, y)) > 64;
            if (ink && start < 0) start = x;
            if (!ink && start >= 0) digits.emplace_back(std::exchange(start, -1), x);
        }
        ASSERT_EQ(digits.size(), 6u);
        const auto [from, to] = digits[std::size_t(6 - level)];
        const double thumb = QRectF(bar_part(QStyle::SC_ScrollBarSlider).translated(b->pos())).center().x() * scale();
        EXPECT_LE(std::abs((from + to) / 2.0 - thumb), 1.0)
            << "digit at " << (from + to) / 2.0 << ", thumb at " << thumb;
        EXPECT_LT(thumb, last_centre) << "the thumb moves leftwards";
        last_centre = thumb;
    }

    // Dragged to the left end, the thumb takes the highest level.
    act([&] { w().hsbSpeed.set_value(1); });
    QWindow* handle = window()->windowHandle();
    const QPoint from = b->mapTo(window(), bar_part(QStyle::SC_ScrollBarSlider).center());
    const QPoint to = b->mapTo(window(), QPoint(1, from.y() - b->y()));
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from - QPoint(10, 0));
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    EXPECT_EQ(w().hsbSpeed.value(), 6);
}

// Keys keep their meaning on a mirrored bar, as on Qt's own: the game's bar
// answers each key as a QScrollBar laid out right to left does.
TEST_F(Mirrored, TheArrowKeysStepTheBarAsQtsOwnMirroredBarDoes) {
    game->modVariablesPelkor.intLevelsOpen = 6;
    QScrollBar plain(Qt::Horizontal);
    plain.setLayoutDirection(Qt::RightToLeft);
    plain.setRange(1, 6);
    plain.setSingleStep(1);
    plain.setPageStep(1);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                              Qt::Key_Home, Qt::Key_End}) {
        const std::unique_ptr<char[]> name(QTest::toString(key));  // Qt's copy, ours to free
        SCOPED_TRACE(name.get());
        act([&] { w().hsbSpeed.set_value(3); });
        plain.setValue(3);
        QTest::keyClick(bar(), key);
        QTest::keyClick(&plain, key);
        EXPECT_NE(plain.value(), 3) << "Qt's bar takes the key";
        EXPECT_EQ(w().hsbSpeed.value(), plain.value());
    }
}

TEST_F(Mirrored, CaptionsStartAtTheRightEdgeAndTheSlashStandsBetweenTargetAndCount) {
    const QImage now = shot();
    // The ink of a label: its leftmost and rightmost columns (device pixels).
    auto ink = [&](const rf::Control& c, const QRect& skip1 = {}, const QRect& skip2 = {}) {
        const QRect r = device_rect(c);
        int left = r.right() + 1, right = r.left() - 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(now.pixel(x, y)) > 96 && !skip1.contains(x, y) && !skip2.contains(x, y))
                    left = std::min(left, x), right = std::max(right, x);
        return std::pair{left, right};
    };
    for (const rf::Label* c : {&w().lblCitadisTitle, &w().lblSiemensTitle}) {
        SCOPED_TRACE(c->name());
        const QRect r = device_rect(*c);
        const auto [left, right] = ink(*c);
        ASSERT_LE(left, right) << "no caption";
        EXPECT_LE(r.right() - right, int(3 * scale())) << "the caption ends short of the right edge";
        EXPECT_GT(left - r.left(), r.right() - right) << "the caption hugs the left edge";
    }
    // Right to left the read-out is "Hits: count / target": the slash in
    // the gap between the target (left) and the count (right).
    for (const auto& [desc, count, target] :
         {std::tuple{&w().lblHitsDescCitadis, &w().lblHitsCitadis, &w().lblTotalHitsCitadis},
          std::tuple{&w().lblHitsDescSiemens, &w().lblHitsSiemens, &w().lblTotalHitsSiemens}}) {
        SCOPED_TRACE(desc->name());
        const QRect c = device_rect(*count), t = device_rect(*target), d = device_rect(*desc);
        ASSERT_LT(t.right(), c.left());
        // Ink of the description left of the count: the slash alone.
        const QRect gap(d.left(), d.top(), c.left() - d.left(), d.height());
        int slash_left = 1 << 30, slash_right = -1;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x)
                if (qGray(now.pixel(x, y)) > 96)
                    slash_left = std::min(slash_left, x), slash_right = std::max(slash_right, x);
        ASSERT_GE(slash_right, 0) << "no slash";
        EXPECT_GT(slash_left, t.right());
        EXPECT_LT(slash_right, c.left());
        EXPECT_LE(slash_right - slash_left, int(4 * scale())) << "more than the slash left of the count";
        const auto [word_left, word_right] = ink(*desc, c, gap);
        ASSERT_LE(word_left, word_right) << "no word";
        EXPECT_LE(d.right() - word_right, int(3 * scale())) << "the word ends short of the right edge";
    }
}

TEST_F(Mirrored, AClickOnAVehicleScoresWhereItStandsOnTheField) {
    act([&] { w().cmdGo.click(); });
    ASSERT_TRUE(w().imgCitadis.visible());
    act([&] { w().imgCitadis.move(1500, 2000, w().imgCitadis.width(), w().imgCitadis.height()); });
    const QRect at = place(w().imgCitadis);
    ASSERT_EQ(at, rf::to_px_rect(w().imgCitadis)) << "the vehicle stands where the rules put it";
    const QRect mirror = QStyle::visualRect(Qt::RightToLeft, window()->rect(), at);
    ASSERT_FALSE(mirror.intersects(at));
    QTest::mouseClick(window(), Qt::LeftButton, {}, mirror.center());
    EXPECT_EQ(game->modVariablesPelkor.intHitsCitadis, 0) << "a click where its mirror image would be scores";
    QTest::mouseClick(window(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(game->modVariablesPelkor.intHitsCitadis, 1);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "1");
}

// The Tab cycle is the design's (Exit, level, Start, Stop); mirrored, it
// runs right to left along the bottom row after Exit at the far left.
TEST_F(Mirrored, TabRunsRightToLeftAlongTheBottomRow) {
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    ASSERT_EQ(QApplication::focusWidget(), widget(w().cmdExit));
    std::vector<int> lefts;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(window()->windowHandle(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        lefts.push_back(focused->geometry().left());
    }
    EXPECT_EQ(QApplication::focusWidget(), widget(w().cmdExit)) << "the cycle closes on Exit";
    // The bar, Start, Stop: each left of the one before; then Exit, the leftmost.
    for (std::size_t i = 1; i < lefts.size(); ++i) EXPECT_LT(lefts[i], lefts[i - 1]) << "Tab number " << i + 1;
}

TEST_F(Mirrored, AssistiveTechnologyReadsTheMirroredPlaces) {
    act([&] { w().cmdGo.click(); });
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window());
    ASSERT_NE(root, nullptr);
    const QPoint origin = window()->mapToGlobal(QPoint(0, 0));
    struct Case {
        const char* name;
        int left;  // mirrored, as the first test has them
    };
    for (const Case c : {Case{"cmdExit", 11}, Case{"cmdStop", 75}, Case{"cmdGo", 139}, Case{"hsbSpeed", 203},
                         Case{"lblCitadisTitle", 531}, Case{"lblHitsDescSiemens", 107}, Case{"lblSpeed", 299}}) {
        SCOPED_TRACE(c.name);
        const rf::Control& ctl = control(c.name);
        QAccessibleInterface* a = widget(ctl) ? QAccessible::queryAccessibleInterface(widget(ctl))
                                              : dynamic_cast<rf::AccessiblePainted&>(*ctl.view()).accessible();
        ASSERT_NE(a, nullptr);
        EXPECT_GE(root->indexOfChild(a), 0) << "in the window's tree";
        const QRect r = a->rect().translated(-origin);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r, place(ctl));
        if (widget(ctl)) {
            EXPECT_EQ(root->childAt(a->rect().center().x(), a->rect().center().y()), a) << "found at its place";
        }
    }
    // The vehicle, on the field, is found at its own place.
    const QRect vehicle = rf::to_px_rect(w().imgCitadis).translated(origin);
    QAccessibleInterface* found = root->childAt(vehicle.center().x(), vehicle.center().y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name), QStringLiteral("Vehicle 1"));
    EXPECT_EQ(found->rect(), vehicle);
}

}  // namespace
}  // namespace rockfling::testing
