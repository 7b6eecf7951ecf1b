// What assistive technology is offered of a control: whether a Press is on
// offer now.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace rockfling::testing {

// Whether assistive technology is offered a Press on it now.
inline bool offers_press(QAccessibleInterface* a) {
    QAccessibleActionInterface* action = a->actionInterface();
    return action && action->actionNames().contains(QAccessibleActionInterface::pressAction());
}

}  // namespace rockfling::testing
