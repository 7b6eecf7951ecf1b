// The real program's message box, modal over a window of the runtime's own
// design: its event loop runs the work that assistive technology posted
// (presses, a value set), and refuses it; once the box is gone the window
// is open again.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "runtime/forms/button.h"
#include "runtime/forms/design.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/host.h"
#include "runtime/qt/painted_view.h"
#include "tests/support/accessible_press.h"
#include "tests/support/views.h"

namespace {

using namespace rockfling::testing;

constexpr rf::ControlRow kBehindRows[] = {
    {.kind = rf::Kind::Button,
     .name = "cmdGo",
     .left = 300,
     .top = 1500,
     .width = 855,
     .height = 615,
     .caption = "Go",
     .tab_index = 0},
    {.kind = rf::Kind::ScrollBar,
     .name = "hsbLevel",
     .left = 1500,
     .top = 1500,
     .width = 1695,
     .height = 255,
     .min = 1,
     .max = 6,
     .value = 1,
     .tab_index = 1,
     .accessible_name = "Level"},
    {.kind = rf::Kind::Picture,
     .name = "imgTarget",
     .left = 300,
     .top = 300,
     .width = 900,
     .height = 900,
     .accessible_name = "Target"},
};
constexpr rf::WindowDesign kBehindWindow{
    .name = "frmBehind", .caption = "Behind", .client_width = 4500, .client_height = 2500, .controls = kBehindRows};

TEST(AccessibleBehindARealBox, NothingAskedForThroughAssistiveTechnologyRunsWhileTheBoxIsOpen) {
    rf::QtHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kBehindWindow);
    int pictures = 0, buttons = 0, changes = 0;
    slot->get<rf::PictureBox>("imgTarget").on_click = [&] { ++pictures; };
    slot->get<rf::Button>("cmdGo").on_click = [&] { ++buttons; };
    slot->get<rf::ScrollBar>("hsbLevel").on_change = [&] { ++changes; };
    slot.show();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<rf::QtFormView*>(slot->view());
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* picture =
        dynamic_cast<rf::PaintedView*>(slot->get<rf::PictureBox>("imgTarget").view())->accessible();
    QWidget* button_widget = rf::widget_of(slot->get<rf::Button>("cmdGo"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(button_widget);
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(rf::widget_of(slot->get<rf::ScrollBar>("hsbLevel")));
    ASSERT_TRUE(offers_press(picture));
    ASSERT_TRUE(offers_press(button));

    // Asked for before the box opens; run by its loop.
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bar->valueInterface()->setCurrentValue(4);
    bool tried = false, offered = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        tried = box != nullptr;
        // Asked for while it is open.
        offered = offers_press(picture) || offers_press(button);
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        bar->valueInterface()->setCurrentValue(5);
        qobject_cast<QPushButton*>(button_widget)->click();  // how a press's animation ends
        // Closed once the loop has run all of that.
        QTimer::singleShot(0, [box] {
            if (box) box->done(QMessageBox::Ok);
        });
    });
    rt.message_box("Level 6 is locked.");
    QCoreApplication::processEvents();

    EXPECT_TRUE(tried);
    EXPECT_FALSE(offered);
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(slot->get<rf::ScrollBar>("hsbLevel").value(), 1);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 1);

    // Open again once it is gone.
    EXPECT_TRUE(offers_press(picture));
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(pictures, 1);
    slot.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
