// What the accessibility bridge writes to stderr, and the one message the
// program keeps from it.
#include <gtest/gtest.h>

#include <QString>

#include "runtime/qt/accessible.h"

namespace {

// Of Qt's messages only the bridge's word that it offers no bus of the
// program's own is dropped: whatever else the bridge says reaches stderr.
TEST(AccessibleMessages, OnlyTheBusAddressWarningIsDropped) {
    const QString asked = QStringLiteral(
        R"(AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root")");
    struct Case {
        QtMsgType type;
        const char* category;
        QString message;
        bool dropped;
    };
    const Case cases[] = {
        {QtWarningMsg, "qt.accessibility.atspi", asked, true},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(R"(Could not find accessible on path: "/org/a11y/atspi/accessible/2147483650")"), false},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(
             R"(AtSpiAdaptor::applicationInterface does not implement "SetId" "/org/a11y/atspi/accessible/root")"),
         false},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(
             R"(Could not find application interface for: "/org/a11y/atspi/accessible/1" "GetApplicationBusAddress")"),
         false},
        {QtWarningMsg, "default", asked, false},
        {QtWarningMsg, nullptr, asked, false},
        {QtCriticalMsg, "qt.accessibility.atspi", asked, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rf::is_bus_address_warning(c.type, c.category, c.message), c.dropped)
            << (c.category ? c.category : "(none)") << ": " << c.message.toStdString();
}

}  // namespace
