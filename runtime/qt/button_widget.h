// A push button on the Qt side: a real QPushButton kept in step with its
// control. Space, Return and Enter click it while it has the focus; no
// button is a window's default button.
#pragma once

#include <QPushButton>

#include "runtime/forms/button.h"

namespace rf {

class ButtonWidget final : public QPushButton, public ControlView {
    Q_OBJECT

public:
    ButtonWidget(QWidget* parent, Button& c);
    void sync(Aspect what) override;
    Button& control() const { return control_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void show_caption();

    Button& control_;
};

}  // namespace rf
