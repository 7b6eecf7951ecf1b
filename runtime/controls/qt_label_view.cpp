/*
 * Paints a label's caption in the design's font and colours, with the label's background filled
 * first. It takes each new caption when the control reports Aspect::Caption, and passes the change
 * to assistive technology. LabelAccessible shows the label to that side as read-only static text.
 * Its name falls back to the caption, and the text interface serves the caption as shown.
 */
#include "runtime/controls/qt_label_view.h"

#include <QAccessibleTextInterface>
#include <QPainter>
#include <QStyle>
#include <utility>

#include "runtime/controls/qt_convert.h"

namespace rf {

// back_ and fore_ stay invalid when the design asks for kDefaultColor. paint() then skips the fill
// and takes the pen colour from the window's palette.
LabelView::LabelView(FormWidget& window, Label& c)
    : PaintedView(window, c), text_(QString::fromStdString(c.caption())), font_(to_qfont(c.design().font)) {
    const ControlRow& row = c.design();
    if (row.back != kDefaultColor) back_ = to_qcolor(row.back);
    if (row.fore != kDefaultColor) fore_ = to_qcolor(row.fore);
    if (row.flags & kWordWrap) flags_ |= Qt::TextWordWrap;
}

void LabelView::paint(QPainter& p) const {
    const QRect& r = rect();
    if (back_.isValid()) p.fillRect(r, back_);
    // A label with empty text shows only its background.
    if (text_.isEmpty()) return;
    const QPalette& pal = window_.palette();  // in the window's current colour group
    p.setFont(font_);
    p.setPen(fore_.isValid() ? fore_ : pal.color(QPalette::WindowText));
    // With QPalette::NoRole the style draws with the painter's pen set above. The text is drawn
    // greyed while the window is disabled.
    window_.style()->drawItemText(&p, r, flags_, pal, window_.isEnabled(), text_, QPalette::NoRole);
}

// Returning true lets sync() repaint a shown label. The old caption is swapped out, so
// announce_caption can compare it with the new one. The caption is still taken when nobody
// listens.
bool LabelView::take_content(Aspect what) {
    if (what != Aspect::Caption) return false;
    const QString old = std::exchange(text_, QString::fromStdString(static_cast<const Label&>(c_).caption()));
    if (accessibility_active()) announce_caption(old);
    return true;
}

// Assistive technology --------------------------------------------------

namespace {

// A label for assistive technology: static text named by its caption
// (blanks run together), whose text is the caption as shown.
class LabelAccessible final : public PaintedAccessible, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(LabelView& view) : PaintedAccessible(view), label_(view) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // A name from the design wins. Otherwise the caption is used with blanks trimmed and run
    // together, so "Hits:  3\n" is read as "Hits: 3".
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const QString named = PaintedAccessible::text(t);
        return named.isEmpty() ? label_.text().simplified() : named;
    }
    QAccessible::State state() const override {
        QAccessible::State s = PaintedAccessible::state();
        s.readOnly = true;
        return s;
    }
    // Only the text interface is offered, and every other interface type yields null.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Read-only text: no caret to speak of, no selection.
    QString text(int start, int end) const override { return label_.text().mid(start, end - start); }
    int characterCount() const override { return int(label_.text().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole caption is one run, offsets 0 to its length, with no attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const LabelView& label_;
};

}  // namespace

// Called once, from PaintedView::accessible() on the first request.
QAccessibleInterface* LabelView::make_accessible() { return new LabelAccessible(*this); }

// A new caption (a hit count, the level number) changes the label's text
// and, unless the design names it otherwise, its name.
void LabelView::announce_caption(const QString& old) {
    // NameChanged is raised only when the design gives no name, because only then does the name
    // follow the caption.
    if (!in_tree_on_screen() || old == text_) return;
    if (c_.accessible_name().empty()) announce(QAccessible::NameChanged);
    // Reports the whole old text, from offset 0, replaced by the new text.
    QAccessibleTextUpdateEvent changed(accessible(), 0, old, text_);
    announce(changed);
}

}  // namespace rf
