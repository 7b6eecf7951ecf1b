// Every text fits in every language the game speaks, at the scale the run
// was started with (the screen tests run at 1x, 1.5x and 2x): each caption,
// drawn as its control draws it in the font the control uses, leaves ink
// only inside its control (a button keeps a few pixels of frame clear) and
// inside the window's client area, which cuts off a control reaching past it,
// none under a control drawn above it and none touching a label drawn above
// it; the counts play writes (hits and targets up to the largest target of
// the level table) fit their labels too; each message box fits a
// 1024 x 768 screen. Every character has a glyph in the face that draws it,
// the control's own or the one Qt falls back to for Chinese, Japanese and
// Korean (Noto Sans CJK), and a fallback face's line fits the label's
// height; the ink is measured as drawn, in whichever face, and a
// right-to-left language in the mirrored window. A failure names
// the language, the control, the text and the overflow in pixels. The
// designs' fonts are mapped onto faces Debian ships, and those must be
// installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "rules/levels.h"
#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/translations.h"
#include "tests/support/every_box.h"
#include "tests/support/test_host.h"
#include "windows/game.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace rockfling::testing {
namespace {

struct Misfit {
    std::string control, text, why;
    int px;
};

qreal run_scale() { return qApp->devicePixelRatio(); }

// A rectangle in logical pixels as device pixels, edges rounded outwards.
QRect device(const QRect& r, qreal s) {
    const int left = int(std::floor(r.left() * s)), top = int(std::floor(r.top() * s));
    const int right = int(std::ceil((r.right() + 1) * s)), bottom = int(std::ceil((r.bottom() + 1) * s));
    return QRect(left, top, right - left, bottom - top);
}

// The ink of `text` drawn into `rect` as a label or button draws it, in
// device pixels on the window, from `from_x` (logical) on; empty when
// nothing is drawn there.
QRect ink(const QFont& font, const QRect& rect, int flags, const QString& text, qreal s, qreal from_x = -1e9) {
    constexpr int kMargin = 120;  // room around the control for ink that overflows it
    const QRect area = rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QImage image(area.size() * s, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(s);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-area.topLeft());
        p.setFont(font);
        p.setPen(Qt::white);
        // The control clips what does not fit: here it shows, to be measured.
        QApplication::style()->drawItemText(&p, rect, flags | Qt::TextDontClip, QApplication::palette(), true, text,
                                            QPalette::NoRole);
    }
    const int first = std::clamp(int(std::floor((from_x - area.left()) * s)), 0, image.width());
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = first; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(device(area, s).topLeft());
}

// How far the ink leaves `room` (device pixels), 0 when it stays inside.
int beyond(const QRect& ink, const QRect& room) {
    return std::max({0, room.left() - ink.left(), ink.right() - room.right(), room.top() - ink.top(),
                     ink.bottom() - room.bottom()});
}

// The faces that draw `text`: the control's own and, for a script it lacks
// (Chinese, Japanese, Korean), the face Qt falls back to. Each character
// must have a glyph in one of them (not a blank box), and a face drawn in
// a label's place must fit its line in the label's height.
void check_faces(const rf::Control& c, const QFont& font, const QRect& rect, bool button, const QString& text, qreal s,
                 std::vector<Misfit>& out) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString own = QFontInfo(font).family();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        if (const auto missing = std::count(glyphs.begin(), glyphs.end(), 0u); missing > 0)
            out.push_back(
                {c.name(), text.toStdString(), "no glyph in " + face.familyName().toStdString(), int(missing)});
        if (button || face.familyName() == own) continue;
        const int line = int(std::ceil((face.ascent() + face.descent()) * s));
        if (const int over = line - device(rect, s).height(); over > 0)
            out.push_back({c.name(), text.toStdString(),
                           "a line of " + face.familyName().toStdString() + " is taller than the label", over});
    }
}

// The direction the installed language lays the windows out in: a
// right-to-left language is measured in the mirrored window.
Qt::LayoutDirection g_direction = Qt::LeftToRight;

// Where the window shows a control, in the direction measured.
QRect place(const rf::Control& c) { return rf::to_window_rect(c, g_direction, rf::to_px(c.form().client_width())); }

void check_text(const rf::Form& form, const rf::Control& c, const QString& text, qreal s, std::vector<Misfit>& out,
                qreal from_x = -1e9) {
    const rf::ControlRow& row = c.design();
    const bool button = row.kind == rf::Kind::Button;
    const bool rtl = g_direction == Qt::RightToLeft;
    int flags = button ? int(Qt::AlignCenter | Qt::TextShowMnemonic)
                : rtl  ? int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextForceRightToLeft)
                       : int(Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight);
    if (row.flags & rf::kWordWrap) flags |= Qt::TextWordWrap;
    const QRect rect = place(c);
    const QFont font = rf::to_qfont(row.font);
    check_faces(c, font, rect, button, text, s, out);
    const QRect drawn = ink(font, rect, flags, text, s, from_x);
    if (drawn.isEmpty()) return;
    // Buttons keep a few pixels of frame on each side.
    const QRect room = device(button ? rect.adjusted(3, 3, -3, -3) : rect, s);
    // The window shows only what lies inside its client area: a control
    // reaching past the edge (the splash's credit line does) is cut there.
    // The window's rectangle is the same whichever side the control is on,
    // so a mirrored window's controls are clipped alike.
    const QRect window =
        device(QRect(0, 0, rf::to_px(form.design().client_width), rf::to_px(form.design().client_height)), s);
    const int past_control = beyond(drawn, room), past_shown = beyond(drawn, room.intersected(window));
    if (past_shown > past_control)
        out.push_back({c.name(), text.toStdString(), "beyond the window's edge", past_shown});
    else if (past_control > 0)
        out.push_back(
            {c.name(), text.toStdString(), button ? "beyond the button's frame" : "beyond the label", past_control});
    // Controls drawn above it that show from the start. A label's text keeps
    // a gap before the one above it ("Hits:" before its count), or the two
    // read as one word.
    for (const auto& other : form.controls()) {
        if (other.get() == &c) break;
        if (other->kind() == rf::Kind::Timer || (other->design().flags & rf::kHidden)) continue;
        const QRect above = place(*other);
        const QRect under = drawn.intersected(device(above, s));
        if (!under.isEmpty()) {
            out.push_back({c.name(), text.toStdString(), "under " + other->name(), under.width()});
        } else if (!button && other->kind() == rf::Kind::Label) {
            constexpr int kGap = 3;  // logical pixels
            const QRect gap =
                drawn.intersected(device(rtl ? above.adjusted(0, 0, kGap, 0) : above.adjusted(-kGap, 0, 0, 0), s));
            if (!gap.isEmpty()) out.push_back({c.name(), text.toStdString(), "touches " + other->name(), gap.width()});
        }
    }
}

// Every caption of the three windows and every message box, in the language
// installed for the texts.
std::vector<Misfit> misfits() {
    const qreal s = run_scale();
    std::vector<Misfit> out;
    rf::TestHost host;  // headless: the captions as the model holds them
    rf::Runtime rt(host);
    for (const rf::WindowDesign* design : {&kSplashDesign, &kMainWindowDesign, &kVehiclesLibraryDesign}) {
        rf::FormSlot slot(rt, *design);
        const rf::Form& form = slot.get();
        for (const auto& c : form.controls()) {
            std::string caption;
            if (const auto* l = dynamic_cast<const rf::Label*>(c.get()))
                caption = l->caption();
            else if (const auto* b = dynamic_cast<const rf::Button*>(c.get()))
                caption = b->caption();
            else
                continue;
            if (c->design().flags & rf::kPinnedTail) {
                // The words as translated; the mark where the design's English
                // caption puts it: that caption past the blanks before the mark.
                check_text(form, *c, QString::fromStdString(caption.substr(0, rf::pinned_tail_start(caption))), s, out);
                // Right to left the mark is the English one's mirror image,
                // which the mirrored window's screen test holds.
                if (g_direction == Qt::RightToLeft) continue;
                const std::string_view english = c->design().caption;
                const QFontMetricsF m(rf::to_qfont(c->design().font));
                const QString whole = QString::fromUtf8(english.data(), qsizetype(english.size()));
                const qreal mark = m.horizontalAdvance(whole.left(qsizetype(english.find_last_of(' ') + 1)));
                check_text(form, *c, whole, s, out, place(*c).left() + mark - 0.5);
            } else {
                check_text(form, *c, QString::fromStdString(caption), s, out);
            }
        }
    }
    // What play writes over the design's "0" and "6": each level's targets,
    // in the target labels and, as the hits reach them, in the count labels.
    {
        rf::FormSlot slot(rt, kMainWindowDesign);
        const rf::Form& form = slot.get();
        std::set<std::string_view> targets;
        for (const Level& level : kLevels) targets.insert({level.target1, level.target2});
        targets.erase("");
        for (const std::string_view target : targets)
            for (const char* label : {"lblHitsCitadis", "lblTotalHitsCitadis", "lblHitsSiemens", "lblTotalHitsSiemens"})
                check_text(form, *form.find(label), QString::fromUtf8(target.data(), qsizetype(target.size())), s, out);
    }
    // Boxes: as the Qt host opens them, on a 1024 x 768 screen.
    for (const std::string& text : every_box_text()) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(rockfling::about_game("").display_name),
                        QString::fromStdString(text), QMessageBox::Ok);
        box.adjustSize();
        const QSize size = box.size() * s;
        if (size.width() > 1024 || size.height() > 768)
            out.push_back({"message box", text, "wider or taller than 1024 x 768",
                           std::max(size.width() - 1024, size.height() - 768)});
    }
    return out;
}

std::string describe(const std::string& language, const std::vector<Misfit>& found) {
    std::ostringstream o;
    for (const Misfit& m : found)
        o << language << ": " << m.control << " \"" << m.text << "\" overflows by " << m.px << " px (" << m.why
          << ") at scale " << run_scale() << "\n";
    return o.str();
}

// The sizes above are measured in the faces the designs' fonts map to: a
// face missing from the system would be replaced by another of other widths.
TEST(TranslationFit, TheDesignsFontsMapToInstalledFaces) {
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

TEST(TranslationFit, EveryTextFitsInEveryLanguage) {
    // Every catalogue compiled into the program, English's among them.
    const QStringList languages = rf::game_languages();
    ASSERT_TRUE(languages.contains("en") && languages.size() > 1) << languages.join(u' ').toStdString();
    EXPECT_EQ(describe("en", misfits()), "");
    for (const QString& language : languages) {
        rf::PlayerLanguage player({language});
        ASSERT_EQ(player.translations().language(), language);
        g_direction = player.translations().right_to_left() ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(describe(language.toStdString(), misfits()), "");
        g_direction = Qt::LeftToRight;
    }
}

// A translation that is too long for its control, in a language of our own.
class Overlong final : public rf::Translator {
public:
    std::string find(const char*, const char* source, const char*, int) const override {
        static const std::map<std::string, std::string> long_ones = {
            {"Start", "Commencer"},
            {"Vehicle 1:", "Véhicule numéro 1 :"},
            {"Hits:", "Touchés :"},
            {"Stop", "\xF4\x8F\xBF\xBD"},  // a character no face has (U+10FFFD)
            // Fits the credit line's label, which runs past the splash's
            // right edge: the window cuts the last letters off.
            {"v 2.3 by rockfling.example", "v 2.3 von rockfling.example"}};
        const auto it = long_ones.find(source);
        return it == long_ones.end() ? std::string() : it->second;
    }
};

TEST(TranslationFit, ATranslationTooLongForItsControlIsNamed) {
    Overlong overlong;
    rf::install_translator(&overlong);
    const std::vector<Misfit> found = misfits();
    rf::install_translator(nullptr);
    std::set<std::string> seen, controls;
    for (const Misfit& m : found) {
        EXPECT_GT(m.px, 0) << m.control;
        seen.insert(m.control + " \"" + m.text + "\" " + m.why);
        controls.insert(m.control);
    }
    const std::string all = describe("overlong", found);
    EXPECT_TRUE(seen.count("cmdGo \"Commencer\" beyond the button's frame")) << all;
    EXPECT_TRUE(seen.count("lblCitadisTitle \"Véhicule numéro 1 :\" beyond the label")) << all;
    EXPECT_TRUE(seen.count("lblHitsDescCitadis \"Touchés :\" under lblHitsCitadis")) << all;
    EXPECT_TRUE(seen.count("lblHitsDescSiemens \"Touchés :\" under lblHitsSiemens")) << all;
    EXPECT_TRUE(seen.count("lblDesc \"v 2.3 von rockfling.example\" beyond the window's edge")) << all;
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& m) {
        return m.starts_with("cmdStop \"\xF4\x8F\xBF\xBD\" no glyph in ");
    })) << all;
    EXPECT_EQ(controls, (std::set<std::string>{"cmdGo", "cmdStop", "lblCitadisTitle", "lblDesc", "lblHitsDescCitadis",
                                               "lblHitsDescSiemens"}))
        << all;
}

}  // namespace
}  // namespace rockfling::testing
