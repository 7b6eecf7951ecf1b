#include "runtime/forms/form.h"

#include "runtime/forms/button.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/forms/timer.h"

namespace rf {

namespace {
std::unique_ptr<Control> make_control(Form& form, const ControlRow& row) {
    switch (row.kind) {
        case Kind::Picture: return std::make_unique<PictureBox>(form, row);
        case Kind::Label: return std::make_unique<Label>(form, row);
        case Kind::Button: return std::make_unique<Button>(form, row);
        case Kind::ScrollBar: return std::make_unique<ScrollBar>(form, row);
        case Kind::Timer: return std::make_unique<Timer>(form, row);
    }
    throw std::logic_error("unknown control kind");
}
}  // namespace

Form::Form(Runtime& runtime, const WindowDesign& design)
    : runtime_(runtime),
      design_(design),
      name_(design.name),
      caption_(shown_text(design, design.caption)),
      client_width_(design.client_width),
      client_height_(design.client_height) {
    controls_.reserve(design.controls.size());
    for (const ControlRow& row : design.controls) controls_.push_back(make_control(*this, row));
}

Form::~Form() {
    runtime_.forget_views(*this);
    // Controls drop their views before the view (and its widgets) goes: the
    // one place where views are detached.
    for (auto& c : controls_) c->attach(nullptr);
    view_.reset();
}

Control* Form::find(std::string_view name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Control* Form::control_at(float x, float y) const {
    for (const auto& c : controls_)
        if (c->kind() != Kind::Timer && c->visible() && c->contains(x, y)) return c.get();
    return nullptr;
}

void Form::attach(std::unique_ptr<FormView> view) { view_ = std::move(view); }

void Form::resize(float outer_width, float outer_height) {
    const float w = std::max(0.0f, outer_width - kFrameWidthTwips);
    const float h = std::max(0.0f, outer_height - kFrameHeightTwips);
    if (view_) {
        // The toolkit reports its whole-pixel size back from inside; the
        // size asked for is the one that counts, and raises Resize once.
        resizing_ = true;
        view_->resize_client(w, h);
        resizing_ = false;
    }
    client_resized(w, h);
}

void Form::client_resized(float width_twips, float height_twips) {
    if (resizing_ || retired_) return;
    if (width_twips == client_width_ && height_twips == client_height_) return;
    client_width_ = width_twips;
    client_height_ = height_twips;
    if (shown_once_ && on_resize) runtime_.dispatch(on_resize);
}

void Form::show() {
    if (visible_ || retired_) return;
    visible_ = true;
    if (view_) view_->set_visible(true);
    if (!shown_once_) {
        shown_once_ = true;
        if (on_resize) runtime_.dispatch(on_resize);
    }
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    if (view_) view_->set_visible(false);
}

void Form::unload() {
    if (!retired_ && unload_request) unload_request();
}

void Form::raise_load() {
    if (!retired_ && on_load) runtime_.dispatch(on_load);
}

void Form::raise_unload() {
    if (!retired_ && on_unload) runtime_.dispatch(on_unload);
}

void Form::retire() {
    for (auto& c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c.get())) t->set_enabled(false);
    hide();
    retired_ = true;
}

FormSlot::FormSlot(Runtime& runtime, const WindowDesign& design, Binder bind)
    : runtime_(runtime), design_(design), bind_(std::move(bind)) {}

FormSlot::~FormSlot() {
    if (form_) form_->retire();
}

Form& FormSlot::get() {
    if (!form_) {
        form_ = std::make_unique<Form>(runtime_, design_);
        form_->attach(runtime_.host().make_view(*form_));
        form_->unload_request = [this] { unload(); };
        if (bind_) bind_(*form_);
        form_->raise_load();
        // A window that unloads itself from its own Load is gone before
        // anyone could use it: a programming error, as in any forms runtime.
        if (!form_) throw std::logic_error("window " + std::string(design_.name) + " unloaded itself while loading");
    }
    return *form_;
}

void FormSlot::unload() {
    if (!form_ || unloading_) return;
    unloading_ = true;
    form_->raise_unload();
    unloading_ = false;
    if (!form_) return;
    form_->retire();
    runtime_.retire(std::move(form_));
}

}  // namespace rf
