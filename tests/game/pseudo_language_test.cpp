// No text escapes translation: the game played in a made-up language
// (rf::PseudoLanguage, every catalogue text marked "[Šţàŕţ~~]") shows and
// says nothing unmarked. Looked at: the captions of every label and button
// that shows, the windows' titles, the accessible names of every control
// that shows (the lit arrows among them), every message box, every sentence
// told to a screen reader, --help and the refusal lines. Numbers and the
// game's name are the same in every language.
#include <sstream>

#include "game_fixture.h"
#include "runtime/forms/button.h"
#include "runtime/services/command_line.h"
#include "tests/support/every_box.h"
#include "tests/support/pseudo_language.h"

namespace rockfling::testing {
namespace {

class Seen {
public:
    void add(const std::string& where, const std::string& text) {
        if (text.empty()) return;
        ++count_;
        if (const std::string left = rf::PseudoLanguage::unmarked(text); !left.empty())
            unmarked_.insert(where + ": \"" + text + "\"");
    }
    // Every label and button that shows, and every control's name for
    // assistive technology, and the window's title.
    void window(const rf::Form& form) {
        add(form.name() + " title", form.caption());
        for (const auto& c : form.controls()) {
            if (!c->visible()) continue;
            if (const auto* l = dynamic_cast<const rf::Label*>(c.get())) add(c->name(), l->caption());
            if (const auto* b = dynamic_cast<const rf::Button*>(c.get())) add(c->name(), b->caption());
            add(c->name() + " accessible name", c->accessible_name());
        }
    }
    int count() const { return count_; }
    const std::set<std::string>& unmarked() const { return unmarked_; }

private:
    int count_ = 0;
    std::set<std::string> unmarked_;
};

// Plays through the game in `language` and gathers what it shows and says.
Seen play_in(const rf::Translator& language) {
    rf::install_translator(&language);
    Seen seen;
    {
        rf::TestHost host;
        rf::Runtime rt(host);
        Game game(rt);
        game.start();
        seen.window(game.frmSplashTransport_Pelkor.get());
        host.advance(splash_ms() + mix_tick_ms());  // the mix phase: the covers show
        MainWindow& w = game.main();
        EXPECT_TRUE(w.lblCoverup1.visible());
        seen.window(w.form);
        seen.window(game.frmTransport_Vehicles.get());
        host.advance(mix_tick_ms());
        seen.window(w.form);
        // Playing level 2 with both vehicles on the field, their arrows lit.
        game.modVariablesPelkor.intLevelsOpen = 2;
        w.hsbSpeed.set_value(2);
        w.cmdGo.click();
        host.advance(200);
        EXPECT_GT(lit(w.imgGoCitadis) + lit(w.imgGoSiemens), 0);
        seen.window(w.form);
        vehicle1_slot(w, game.modVariablesPelkor).img.click();  // a hit
        w.cmdStop.click();
        host.advance(2 * mix_tick_ms());
        for (const std::string& said : host.announcements) seen.add("screen reader", said);
    }
    for (const std::string& text : every_box_text()) seen.add("message box", text);
    const std::string_view help[] = {"--help"}, option[] = {"-x"}, argument[] = {"--", "x"};
    std::istringstream lines(rf::read_command_line(help, rockfling::about_game("1.0")).output);
    for (std::string line; std::getline(lines, line);) seen.add("--help", line);
    seen.add("refusal", rf::read_arguments_left(option, rockfling::about_game("1.0")).error);
    seen.add("refusal", rf::read_arguments_left(argument, rockfling::about_game("1.0")).error);
    rf::install_translator(nullptr);
    return seen;
}

std::string listed(const std::set<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += t + "\n";
    return out;
}

TEST(PseudoLanguage, MarksEachLineAndKeepsThePlaces) {
    EXPECT_EQ(rf::PseudoLanguage::mark("Start"), "[Šţàŕţ~~]");
    EXPECT_EQ(rf::PseudoLanguage::mark("%1 in play"), "[%1 îñ þļàý~~~~]");
    EXPECT_EQ(rf::PseudoLanguage::mark("a\n\nb"), "[à~]\n\n[ƀ~]");
    EXPECT_EQ(rf::PseudoLanguage::mark("Level:"), "[Ļéṽéļ~~]:");
    EXPECT_EQ(rf::PseudoLanguage::unmarked("[Ṽéĥîçļé 1~~]: 3 [öƒ~] 6"), "");
    EXPECT_EQ(rf::PseudoLanguage::unmarked("Rockfling"), "");
    EXPECT_EQ(rf::PseudoLanguage::unmarked("[Ṽéĥîçļé 1~~] in play"), " in play");
}

TEST(PseudoLanguage, NothingTheGameShowsOrSaysEscapesTranslation) {
    const rf::PseudoLanguage pseudo;
    const Seen seen = play_in(pseudo);
    EXPECT_GT(seen.count(), 60);  // all of the above was looked at
    EXPECT_EQ(listed(seen.unmarked()), "");
}

// The check itself: a caption and a sentence left out of the catalogue show
// up by name.
TEST(PseudoLanguage, ATextLeftOutOfTranslationIsNamed) {
    const rf::PseudoLanguage pseudo({"Stop", "%1 in play"});
    const Seen seen = play_in(pseudo);
    const std::string all = listed(seen.unmarked());
    EXPECT_TRUE(seen.unmarked().count("cmdStop: \"Stop\"")) << all;
    EXPECT_TRUE(seen.unmarked().count("screen reader: \"[Ṽéĥîçļé 1~~~~] in play\"")) << all;
    for (const std::string& t : seen.unmarked())
        EXPECT_TRUE(t.find("Stop") != std::string::npos || t.find("in play") != std::string::npos) << t;
}

}  // namespace
}  // namespace rockfling::testing
