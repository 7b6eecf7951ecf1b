// Writes the game's window designs as the program builds them, for scripts
// that drive the real program and must know where its controls are:
//
//   rockfling-layout OUT.json
//
// For every window its name, caption and client size, and for every control
// in design order: name, kind, rectangle in pixels at scale 1 (as the window
// places it, a picture sized by its picture unless stretched), caption,
// accessible name, flags and place in the Tab cycle. The windows are built
// headless, with no handler bound: what the design says before Load runs.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <utility>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/convert.h"
#include "runtime/testing/test_host.h"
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
            row["rect"] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
            row["caption"] = caption_of(*c);
            row["accessible_name"] = rf::to_qstring(c->accessible_name());
            row["tab_index"] = c->design().tab_index;
        }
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
    QCoreApplication app(argc, argv);  // the pictures that size their controls are decoded by Qt
    rf::TestHost host;                 // headless: no widget is made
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
