// What assistive technology finds of the game: the one factory that Qt asks
// for the interface of a window, a button or a scroll bar (keyed by their
// class), and the game's short announcements. Beneath the windows and their
// views, accessible_tree.h holds the interfaces of the windowless pictures
// and labels and the one way every change is told.
//
// Every way in meets the rules of the mouse: a press or a value asked for
// through assistive technology runs from the event loop, through the same
// gate as a click (deliver), which refuses it while a message box is open;
// and a picture is pressed only where a click on it could land.
#pragma once

#include <QString>
#include <QtGlobal>

#include "runtime/qt/accessible_tree.h"

namespace rf {

// Installs the factory, once; every window's view does so before it builds
// its window. With it goes a filter of Qt's messages that drops the one
// below.
void install_accessibility();
// Whether a message is Qt's AT-SPI bridge (Qt 6.11) warning that it has no
// bus of the program's own to offer (GetApplicationBusAddress): every
// client of at-spi2-core asks that once on meeting the program, and uses
// the shared bus, as always, when told there is none. Nothing is amiss, so
// the program does not pass it on; every other message of the bridge goes
// on to stderr as before.
// Upstream: we found no Qt bug report for this warning (looked for by its
// text and by the method's name). No version fence: Qt 6.11, the newest Qt
// the game builds with, still writes it, and we do not know the release
// that began to; a Qt that never writes it loses nothing to the filter.
bool is_bus_address_warning(QtMsgType type, const char* category, const QString& message);
// Says one short sentence to assistive technology, once, from the game's
// window: Qt's announcement where Qt has one, else a notification object of
// the window whose name becomes the sentence and which shows anew.
void announce_to_assistive_technology(const QString& text);

}  // namespace rf
