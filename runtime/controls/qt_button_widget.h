// A push button on the Qt side: a real QPushButton kept in step with its
// control.
#pragma once

#include <QPushButton>

#include "runtime/controls/button.h"

namespace rf {

class ButtonWidget final : public QPushButton, public ControlView {
public:
    ButtonWidget(QWidget* parent, Button& c);
    void update(Aspect what) override;

private:
    Button& c_;
};

}  // namespace rf
