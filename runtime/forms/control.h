// The properties every control shares. Positions and sizes are single
// precision twips relative to the window's client area; reading gives back
// exactly what was written, the toolkit only ever sees rounded pixels.
#pragma once

#include <functional>
#include <string>

#include "runtime/forms/design.h"

namespace rf {

class Form;

// What changed on a control, so a view repaints only that.
enum class Aspect { Geometry, Visible, Enabled, Caption, Picture, Value, Range };

// The toolkit side of one control (a widget, or nothing on a headless host).
class ControlView {
public:
    virtual ~ControlView() = default;
    // Brings the toolkit side in step with one aspect of the control. Not
    // `update`: the widgets are QWidgets too, whose update() repaints.
    virtual void sync(Aspect what) = 0;
};

class Control {
public:
    Control(Form& form, const ControlRow& row);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const ControlRow& design() const { return row_; }
    Form& form() const { return form_; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void set_left(float v);
    void set_top(float v);
    void set_width(float v);
    void set_height(float v);
    void move(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // Whether the point (twips, client area) lies inside the control.
    bool contains(float x, float y) const;

    // What assistive technology calls it, from the design: the current
    // caption of its labelling label without the trailing colon
    // ("Vehicle 1:" names "Vehicle 1"), else the design's explicit name;
    // empty when the design names it neither way. In the player's language,
    // as the captions are.
    std::string accessible_name() const;

    void attach(ControlView* view) { view_ = view; }
    ControlView* view() const { return view_; }

    // Brings the view up to date with every aspect changed while a handler
    // ran: a tick that hides and re-shows the same arrow, or moves a vehicle
    // along both axes, costs the widget one update or none.
    void flush_view();

protected:
    void changed(Aspect what);
    // Runs an event handler through the runtime (skipped once the program ended).
    void raise(const std::function<void()>& handler);

private:
    Form& form_;
    const ControlRow& row_;
    std::string name_;
    Kind kind_;
    float left_, top_, width_, height_;
    bool visible_;
    ControlView* view_ = nullptr;
    unsigned stale_aspects_ = 0;  // aspects changed inside a handler, not yet shown
};

}  // namespace rf
