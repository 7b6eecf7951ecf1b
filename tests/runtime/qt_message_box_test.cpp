// The real program's message box: modal, under the game's title, one OK
// button, and it returns when the player dismisses it. The box is answered
// from inside its own event loop, as the player would, without waiting.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/host.h"
#include "tests/support/designs.h"
#include "tests/support/test_host.h"
#include "tests/support/views.h"

namespace {

// What the player saw in the box before pressing a key on it.
struct Seen {
    bool answered = false;
    bool is_message_box = false;
    bool modal = false;
    std::string title, text;
    int buttons = -1;
    bool ok_button = false;
};

// Answers the next modal box with `key`; closes it regardless if it is not
// what was expected, so a failing test never hangs on an open box.
void answer_next_box(Qt::Key key, Seen& seen) {
    QTimer::singleShot(0, [key, &seen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen.answered = true;
        seen.is_message_box = box != nullptr;
        if (!box) {
            if (modal) modal->close();
            return;
        }
        seen.modal = box->isModal();
        seen.title = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.ok_button = box->button(QMessageBox::Ok) != nullptr;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        if (box->isVisible()) box->done(QMessageBox::Cancel);  // the key did not close it
    });
}

TEST(QtMessageBox, IsModalWithTheGameTitleTheTextAndOneOkButtonAndReturnsWhenDismissed) {
    struct Case {
        Qt::Key key;
        const char* text;
    };
    const Case cases[] = {{Qt::Key_Return, "You haven't completed the first level yet."},
                          {Qt::Key_Escape, "Well done!"}};
    rf::QtHost host;
    rf::Runtime rt(host, "Rockfling");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Seen seen;
        bool closed_by_key = false;
        answer_next_box(c.key, seen);
        // Find out whether the key itself closed the box (not the fallback).
        QTimer::singleShot(0, [&] { closed_by_key = QApplication::activeModalWidget() == nullptr; });
        rt.message_box(c.text);
        EXPECT_TRUE(seen.answered);
        EXPECT_TRUE(seen.is_message_box);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.title, "Rockfling");
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.ok_button);
        EXPECT_TRUE(closed_by_key);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window a box belongs to, and the box's text; the box is closed.
struct Owned {
    QWidget* owner = nullptr;
    std::string text;
};
Owned close_next_box() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return {};
    Owned out{box->parentWidget(), box->text().toStdString()};
    box->done(QMessageBox::Ok);
    return out;
}

// A window whose name says nothing of what it is.
constexpr rf::ControlRow kButtonRows[] = {
    {.kind = rf::Kind::Button, .name = "cmdOk", .left = 300, .top = 300, .width = 1200, .height = 450, .caption = "Ok"},
};
constexpr rf::WindowDesign kPlainWindow{
    .name = "Scores", .caption = "Scores", .client_width = 4500, .client_height = 1500, .controls = kButtonRows};

TEST(QtMessageBox, ABoxBelongsToTheGamesWindowWhateverItIsCalledAlsoWhenItFollowsABox) {
    rf::QtHost host;
    rf::Runtime rt(host);
    {
        rf::FormSlot slot(rt, kPlainWindow);
        slot.show();
        QCoreApplication::processEvents();
        QWidget* window = rf::qt_view_of(*slot)->window();

        Owned first;
        QTimer::singleShot(0, [&] { first = close_next_box(); });
        rt.message_box("first");
        EXPECT_EQ(first.text, "first");
        EXPECT_EQ(first.owner, window);

        // A box that is closing is still the active window when the next
        // one opens: the next belongs to the game's window all the same.
        QMessageBox closing(QMessageBox::NoIcon, "Rockfling", "closing");
        closing.show();
        closing.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &closing);
        Owned second;
        QTimer::singleShot(0, [&] { second = close_next_box(); });
        rt.message_box("second");
        EXPECT_EQ(second.text, "second");
        EXPECT_EQ(second.owner, window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr rf::ControlRow kRows[] = {
    rockfling::testing::level_bar(300, 300, 5, 0),
};
constexpr rf::WindowDesign kWindow{
    .name = "frmLevels", .caption = "Levels", .client_width = 4500, .client_height = 1500, .controls = kRows};

int repeat_timers(QScrollBar* bar) {
    return static_cast<int>(QAbstractEventDispatcher::instance()->registeredTimers(bar).size());
}

TEST(QtMessageBox, ABoxOpenedWhileTheScrollBarIsPressedReleasesTheBarFirst) {
    rf::TestHost widgets(/*widgets=*/true);
    rf::Runtime rt(widgets);
    rf::FormSlot slot(rt, kWindow);
    slot.show();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<rf::QtFormView*>(slot->view());
    ASSERT_NE(view, nullptr);
    auto* bar = qobject_cast<QScrollBar*>(rf::widget_of(slot->get<rf::ScrollBar>("hsbLevel")));
    ASSERT_NE(bar, nullptr);

    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = opt.sliderValue = bar->value();
    opt.singleStep = opt.pageStep = 1;
    const QRect add = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
    const QPoint at = bar->mapTo(view->window(), add.center());

    // The press steps the bar once and leaves its arrow pressed: the bar's
    // auto-repeat timer runs until a release stops it.
    int changes = 0;
    slot->get<rf::ScrollBar>("hsbLevel").on_change = [&] { ++changes; };
    QWindow* handle = view->window()->windowHandle();
    ASSERT_EQ(repeat_timers(bar), 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    ASSERT_EQ(rf::QtFormView::pressed_scroll_bar(), bar);
    ASSERT_EQ(repeat_timers(bar), 1);
    EXPECT_EQ(changes, 1);

    rf::QtHost host;
    Seen seen;
    answer_next_box(Qt::Key_Return, seen);
    host.message_box("Rockfling", "Level 6 is locked.");
    EXPECT_TRUE(seen.is_message_box);
    EXPECT_EQ(rf::QtFormView::pressed_scroll_bar(), nullptr);
    EXPECT_EQ(repeat_timers(bar), 0) << "the bar is still pressed behind the box";
    EXPECT_EQ(slot->get<rf::ScrollBar>("hsbLevel").value(), 6);
    EXPECT_EQ(changes, 1);

    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);  // the player lets go later
    EXPECT_EQ(changes, 1);
    slot.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
