#include "runtime/qt/window_retirement.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace rf {

namespace {
constexpr int kRetiredWindowMs = 2000;
std::vector<QPointer<QWidget>>& retired_windows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}
}  // namespace

void retire_window(QWidget* window) {
    window->hide();
    auto& retired = retired_windows();
    std::erase_if(retired, [](const QPointer<QWidget>& w) { return w.isNull(); });
    retired.emplace_back(window);
    QTimer::singleShot(kRetiredWindowMs, window, &QObject::deleteLater);
}

void delete_retired_windows() {
    for (const QPointer<QWidget>& w : std::exchange(retired_windows(), {}))
        if (w) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace rf
