// A window built from its design table. Width and Height are the outer size
// in twips (client area plus a fixed frame). Events: Load after creation and
// before first display, Resize when first shown and after every size change,
// Unload when closed by the player or unloaded by the program.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/design.h"

namespace rf {

class Runtime;

// The toolkit side of a window.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void set_visible(bool on) = 0;
    // The client size changed from code (never used by the game itself).
    virtual void resize_client(float width_twips, float height_twips) = 0;
};

class Form {
public:
    Form(Runtime& runtime, const WindowDesign& design);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const WindowDesign& design() const { return design_; }
    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }
    // The title bar's text, in the player's language.
    const std::string& caption() const { return caption_; }

    // A control by its design name; a wrong name or kind is a programming error.
    template <class T>
    T& get(std::string_view name) const {
        auto* c = dynamic_cast<T*>(find(name));
        if (!c) throw std::logic_error("no control " + std::string(name) + " of that kind on " + name_);
        return *c;
    }
    Control* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // The topmost visible control at a client point (twips), or null.
    Control* control_at(float x, float y) const;

    float width() const { return client_width_ + kFrameWidthTwips; }
    float height() const { return client_height_ + kFrameHeightTwips; }
    float client_width() const { return client_width_; }
    float client_height() const { return client_height_; }
    // Sets the outer size, as the player does by dragging the frame; raises Resize if it changed.
    void resize(float outer_width, float outer_height);
    // The toolkit reports a new client size.
    void client_resized(float width_twips, float height_twips);

    bool visible() const { return visible_; }
    void show();  // the first Show raises Resize
    void hide();

    // Asks the slot that owns this window to unload it (the Unload event runs first).
    void unload();

    std::function<void()> on_load;
    std::function<void()> on_resize;
    std::function<void()> on_unload;

    // Wiring used by the runtime.
    void attach(std::unique_ptr<FormView> view);
    FormView* view() const { return view_.get(); }
    std::function<void()> unload_request;
    void raise_load();
    void raise_unload();
    // Stops every timer and hides the window: nothing of it runs again. The
    // handlers stay in place (one of them may be running) until the window
    // is destroyed after the outermost event.
    void retire();

private:
    Runtime& runtime_;
    const WindowDesign& design_;
    std::string name_;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<FormView> view_;
    float client_width_, client_height_;
    bool visible_ = false;
    bool shown_once_ = false;
    bool resizing_ = false;  // inside resize(): the view's own report is not news
    bool retired_ = false;   // unloaded: waits for destruction, raises nothing more
};

// Holds a window that is created on first reference and destroyed when
// unloaded; a reference after an unload creates it afresh.
class FormSlot {
public:
    using Binder = std::function<void(Form&)>;
    FormSlot(Runtime& runtime, const WindowDesign& design, Binder bind = {});
    ~FormSlot();

    Form& get();  // loads it if needed: create, bind handlers, Load
    Form* operator->() { return &get(); }
    Form& operator*() { return get(); }
    bool loaded() const { return form_ != nullptr; }
    void show() { get().show(); }
    void unload();  // Unload event, then the window is gone

private:
    Runtime& runtime_;
    const WindowDesign& design_;
    Binder bind_;
    std::unique_ptr<Form> form_;
    bool unloading_ = false;
};

}  // namespace rf
