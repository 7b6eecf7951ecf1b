// What assistive technology finds of the game, in one place: the one factory
// that Qt asks for the interface of a window, a button or a scroll bar (keyed
// by their class), the interfaces of the windowless pictures and labels, the
// one way every change is told, and the game's short announcements.
//
// Every way in meets the rules of the mouse: a press or a value asked for
// through assistive technology runs from the event loop, through the same
// gate as a click (deliver), which refuses it while a message box is open;
// and a picture is pressed only where a click on it could land.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <functional>

namespace rf {

class LabelView;
class PaintedView;

// Installs the factory, once; every window does so when it is built. With
// it goes a filter of Qt's messages that drops the one below.
void install_accessibility();
// Whether a message is Qt's AT-SPI bridge (Qt 6.11) warning that it has no
// bus of the program's own to offer (GetApplicationBusAddress): every
// client of at-spi2-core asks that once on meeting the program, and uses
// the shared bus, as always, when told there is none. Nothing is amiss, so
// the program does not pass it on; every other message of the bridge goes
// on to stderr as before.
bool is_bus_address_warning(QtMsgType type, const char* category, const QString& message);

// Whether anything reads accessibility events: assistive technology through
// the platform's bridge, or a listener in the program. Checked before any
// event is built, so that with nobody listening the accessible side costs
// nothing.
bool accessibility_active();
// Hands an event to assistive technology, and to the listener if one is set.
void notify_accessibility(QAccessibleEvent& event);
// A listener in the program gets every event the windows raise (tests use
// one: the offscreen platform has no bridge, and Qt drops events there).
void set_accessibility_listener(std::function<void(QAccessibleEvent&)> listener);

// The interface of a picture or label, made for its view (which owns it).
QAccessibleInterface* make_painted_accessible(PaintedView& view);
// Its view goes with its window's form, while the window stays a moment,
// hidden (window_retirement.h): the interface stays with the window, out of
// its tree, answering as it last did, so that a client still asking about
// it gets an answer; the window deletes it when it goes itself.
void leave_painted_accessible(QAccessibleInterface* a);
// Deletes such an interface without telling anyone: clients heard that its
// window closed, and a word of its going now (Qt 6.11 sends one for every
// interface deleted) would only bring questions nothing is left to answer.
void delete_painted_accessible(QAccessible::Id id);
// A painted control was shown or hidden: it joins or leaves the window's
// tree, and the showing state changes with it.
void tell_visibility(PaintedView& view);
// A label's caption changed from `old`: its text and (unless the design
// names it otherwise) its name.
void tell_caption(LabelView& view, const QString& old);
// Says one short sentence to assistive technology, once, from the game's
// window: Qt's announcement where Qt has one, else a notification object of
// the window whose name becomes the sentence and which shows anew.
void announce_to_assistive_technology(const QString& text);

}  // namespace rf
