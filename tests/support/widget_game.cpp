#include "tests/support/widget_game.h"

#include <QCoreApplication>

#include "runtime/qt/form_view.h"
#include "tests/support/startup.h"
#include "tests/support/views.h"

namespace rockfling::testing {

WidgetGame::WidgetGame() : game(std::make_unique<Game>(rt)) {}

WidgetGame::~WidgetGame() { close(); }

void WidgetGame::start_and_settle() {
    game->start();
    host.advance(settle_ms());
    QCoreApplication::processEvents();
}

void WidgetGame::close() {
    if (!game) return;
    game.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* WidgetGame::main_widget() {
    if (!game) return nullptr;
    rf::QtFormView* view = rf::qt_view_of(game->main().form);
    return view ? view->window() : nullptr;
}

}  // namespace rockfling::testing
