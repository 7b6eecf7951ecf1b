#include "runtime/qt/button_widget.h"

#include <QKeyEvent>

#include "runtime/qt/convert.h"
#include "runtime/qt/deliver.h"

namespace rf {

ButtonWidget::ButtonWidget(QWidget* parent, Button& c) : QPushButton(parent), control_(c) {
    setAutoDefault(false);
    setDefault(false);
    setFont(to_qfont(c.design().font));
    setFocusPolicy(c.design().tab_index >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    show_caption();
    setEnabled(c.enabled());
    setGeometry(to_window_rect(c, *parent));
    setVisible(c.visible());
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        Button& b = control_;
        deliver(b, [&b] { b.click(); });
    });
}

void ButtonWidget::sync(Aspect what) {
    switch (what) {
        case Aspect::Geometry: setGeometry(to_window_rect(control_, *parentWidget())); break;
        case Aspect::Visible:
            setVisible(control_.visible());
            show_caption();
            break;
        case Aspect::Caption: show_caption(); break;
        case Aspect::Enabled: setEnabled(control_.enabled()); break;
        default: break;
    }
}

// Qt tells assistive technology of every new caption, and a hidden control
// tells it nothing: a hidden button takes its caption when it is shown.
void ButtonWidget::show_caption() {
    if (control_.visible()) setText(to_qstring(control_.caption()));
}

// Return and Enter click the focused button at once, as players expect of
// every desktop; held down, they click once.
void ButtonWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return QPushButton::keyPressEvent(e);
    e->accept();
    if (!e->isAutoRepeat()) click();
}

}  // namespace rf
