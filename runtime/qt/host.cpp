#include "runtime/qt/host.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <chrono>

#include "runtime/qt/accessible.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/window_retirement.h"

namespace rf {

std::uint64_t SystemClock::now_ns() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

namespace {

class QtTimerEngine final : public TimerEngine {
public:
    explicit QtTimerEngine(Timer& t) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [&t] { t.tick(); });
    }
    void start(int period_ms) override { timer_.start(period_ms); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

std::unique_ptr<TimerEngine> QtHost::make_timer(Timer& timer) { return std::make_unique<QtTimerEngine>(timer); }

std::unique_ptr<FormView> QtHost::make_view(Form& form) { return std::make_unique<QtFormView>(form); }

void QtHost::message_box(std::string_view title, std::string_view text) {
    // A box opened from inside a press on the scroll bar would leave the
    // bar pressed behind it, auto-repeating; release it as the player will.
    if (QScrollBar* bar = QtFormView::pressed_scroll_bar()) {
        const QPointF inside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }
    // Over the game's window: when a box follows a box, a box (or no
    // window) is active for a moment, and the box opens over the game's
    // window that shows.
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, to_qstring(title), to_qstring(text), QMessageBox::Ok, game_window());
    box->setEscapeButton(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->exec();
    retire_window(box);
}

void QtHost::announce(std::string_view text) {
    if (!accessibility_active()) return;  // nobody to tell: not even the text is made
    announce_to_assistive_technology(to_qstring(text));
}

void QtHost::end() {
    // Leaves every event loop, a modal box's included; the runtime lets no
    // handler run from here on.
    QCoreApplication::exit(0);
}

}  // namespace rf
