// Writes the game's window designs as the program builds them, for scripts
// that drive the real program and must know where its controls are:
//
//   rockfling-layout OUT.json
//
// For every window its name, caption and client size, and for every control
// in design order: name, kind, rectangle in pixels at scale 1 (as the window
// places it, a picture sized by its picture unless stretched), caption,
// accessible name, flags and place in the Tab cycle; for a scroll bar also its
// parts as its widget places them at the design's value, in the same client
// pixels: "sub_line" and "add_line" (the arrow buttons), "groove" and
// "thumb". The windows are built headless, with no handler bound: what the
// design says before Load runs; a scroll bar's widget is made (off screen)
// only to ask it for its parts.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/scroll_bar_widget.h"
#include "tests/support/test_host.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

const char* kind_name(rf::Kind k) {
    switch (k) {
        case rf::Kind::Picture: return "picture";
        case rf::Kind::Label: return "label";
        case rf::Kind::Button: return "button";
        case rf::Kind::ScrollBar: return "scroll_bar";
        case rf::Kind::Timer: return "timer";
    }
    return "unknown";
}

QJsonArray flag_names(unsigned flags) {
    static const std::pair<unsigned, const char*> kNames[] = {
        {rf::kHidden, "hidden"},      {rf::kDisabled, "disabled"},          {rf::kStretch, "stretch"},
        {rf::kWordWrap, "word_wrap"}, {rf::kCrossPointer, "cross_pointer"}, {rf::kDecorative, "decorative"},
    };
    QJsonArray out;
    for (const auto& [bit, name] : kNames)
        if (flags & bit) out.append(QString::fromLatin1(name));
    return out;
}

QString caption_of(const rf::Control& c) {
    if (const auto* l = dynamic_cast<const rf::Label*>(&c)) return rf::to_qstring(l->caption());
    if (const auto* b = dynamic_cast<const rf::Button*>(&c)) return rf::to_qstring(b->caption());
    return {};
}

QJsonArray json_rect(const QRect& r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; }

// The bar's parts as the game's own scroll bar widget lays them out, moved
// into the window's client pixels.
QJsonObject scroll_bar_parts(rf::ScrollBar& control) {
    QWidget window;  // never shown
    rf::ScrollBarWidget bar(&window, control);
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    auto part = [&](QStyle::SubControl sc) {
        return json_rect(bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, &bar).translated(bar.pos()));
    };
    return QJsonObject{
        {"sub_line", part(QStyle::SC_ScrollBarSubLine)},
        {"add_line", part(QStyle::SC_ScrollBarAddLine)},
        {"groove", part(QStyle::SC_ScrollBarGroove)},
        {"thumb", part(QStyle::SC_ScrollBarSlider)},
    };
}

QJsonObject window_of(rf::Runtime& rt, const rf::WindowDesign& design) {
    rf::FormSlot slot(rt, design);
    const rf::Form& form = slot.get();
    QJsonArray controls;
    for (const auto& c : form.controls()) {
        const QRect r = rf::to_px_rect(*c);
        QJsonObject row{
            {"name", rf::to_qstring(c->name())},
            {"kind", QString::fromLatin1(kind_name(c->kind()))},
            {"flags", flag_names(c->design().flags)},
        };
        if (c->kind() != rf::Kind::Timer) {
            row["rect"] = json_rect(r);
            row["caption"] = caption_of(*c);
            row["accessible_name"] = rf::to_qstring(c->accessible_name());
            row["tab_index"] = c->design().tab_index;
        }
        if (auto* bar = dynamic_cast<rf::ScrollBar*>(c.get())) row["parts"] = scroll_bar_parts(*bar);
        controls.append(row);
    }
    return QJsonObject{
        {"name", rf::to_qstring(design.name)},
        {"caption", rf::to_qstring(design.caption)},
        {"client", QJsonArray{rf::to_px(design.client_width), rf::to_px(design.client_height)}},
        {"controls", controls},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.json\n", argv[0]);
        return 2;
    }
    // Qt decodes the pictures that size their controls; the scroll bars'
    // widgets need a platform, and none with a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime_dir;  // which Qt asks for, and a build need not have
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime_dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    rf::TestHost host;  // headless: the windows make no widget
    rf::Runtime rt(host);
    QJsonObject windows;
    for (const rf::WindowDesign* d :
         {&rockfling::kSplashDesign, &rockfling::kMainWindowDesign, &rockfling::kVehiclesLibraryDesign})
        windows[rf::to_qstring(d->name)] = window_of(rt, *d);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QJsonDocument(QJsonObject{{"windows", windows}}).toJson(QJsonDocument::Indented)) < 0) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
