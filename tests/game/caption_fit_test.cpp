// The design's fonts are mapped onto fonts that Debian ships; every caption
// the game shows must still fit its label, in width (one line) or in height
// (word-wrapped), and the longest counts the game writes must fit too.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "runtime/qt/form_view.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

struct Caption {
    const rf::ControlRow* row;
    std::string text;
};

std::vector<Caption> every_caption() {
    std::vector<Caption> out;
    for (const rf::WindowDesign* d :
         {&rockfling::kSplashDesign, &rockfling::kMainWindowDesign, &rockfling::kVehiclesLibraryDesign})
        for (const rf::ControlRow& row : d->controls)
            if (row.kind == rf::Kind::Label || row.kind == rf::Kind::Button)
                out.push_back({&row, std::string(row.caption)});
    // What play writes: two-digit hit counts and targets, the level number.
    for (const rf::ControlRow& row : rockfling::kMainWindowDesign.controls) {
        const std::string name(row.name);
        if (name.rfind("lblHits", 0) == 0 && name.find("Desc") == std::string::npos) out.push_back({&row, "10"});
        if (name.rfind("lblTotalHits", 0) == 0) out.push_back({&row, "10"});
    }
    return out;
}

TEST(Captions, TheMappedFontsAreInstalled) {
    struct Face {
        const char* design_name;
        bool bold;
    };
    for (const Face face : {Face{"MS Sans Serif", false}, Face{"MS Sans Serif", true}, Face{"Arial", false},
                            Face{"Small Fonts", false}}) {
        const QFont f = rf::to_qfont({.name = face.design_name, .size_pt = 8.25f, .bold = face.bold});
        const QFontInfo got(f);
        EXPECT_TRUE(got.exactMatch() && got.bold() == face.bold)
            << face.design_name << (face.bold ? " bold" : "") << " maps to " << f.family().toStdString()
            << ", which is not installed (got " << got.family().toStdString() << ")";
    }
}

TEST(Captions, EveryCaptionFitsItsLabel) {
    for (const Caption& c : every_caption()) {
        const rf::ControlRow& row = *c.row;
        const QFont font = rf::to_qfont(row.font);
        const QFontMetrics m(font);
        const int width = rf::to_px(row.width), height = rf::to_px(row.height);
        const QString text = QString::fromStdString(c.text);
        if (row.flags & rf::kWordWrap) {
            const QRect r = m.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
            EXPECT_LE(r.height(), height) << row.name << " wraps to " << r.height() << " px in " << height;
        } else {
            // Buttons keep a few pixels of frame on each side.
            const int room = row.kind == rf::Kind::Button ? width - 6 : width;
            EXPECT_LE(m.horizontalAdvance(text), room) << row.name << " \"" << c.text << "\"";
        }
    }
}

}  // namespace
