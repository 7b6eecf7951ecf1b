// The main window's layout where the game relies on it, its Resize, the
// library window of pictures, and ending the program.
#include <map>

#include "game_fixture.h"

namespace rockfling::testing {
namespace {

bool inside(const rf::Control& inner, const rf::Control& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() &&
           inner.left() + inner.width() <= outer.left() + outer.width() &&
           inner.top() + inner.height() <= outer.top() + outer.height();
}

rf::Control* at_centre(const rf::Control& c) {
    return c.form().control_at(c.left() + c.width() / 2, c.top() + c.height() / 2);
}

TEST_F(GameTest, EachHitCountSitsInTheGapOfItsHitsLabel) {
    const std::pair<rf::Label*, rf::Label*> pairs[] = {{&w().lblHitsCitadis, &w().lblHitsDescCitadis},
                                                       {&w().lblHitsSiemens, &w().lblHitsDescSiemens}};
    for (auto [count, hits] : pairs) {
        SCOPED_TRACE(count->name());
        EXPECT_TRUE(inside(*count, *hits));
        EXPECT_EQ(at_centre(*count), count) << "drawn over the \"Hits:\" label";
    }
}

TEST_F(GameTest, EachCoverHidesItsVehiclesArrows) {
    const std::pair<rf::Label*, std::array<rf::PictureBox*, 8>*> pairs[] = {{&w().lblCoverup1, &w().imgGoCitadis},
                                                                            {&w().lblCoverup2, &w().imgGoSiemens}};
    for (auto [cover, arrows] : pairs) {
        cover->show();
        for (rf::PictureBox* arrow : *arrows) {
            SCOPED_TRACE(arrow->name());
            arrow->show();
            EXPECT_TRUE(inside(*arrow, *cover));
            EXPECT_EQ(at_centre(*arrow), cover);
        }
    }
}

TEST_F(GameTest, ResizeKeepsTheBottomRowOnTheLowerEdge) {
    MainWindow& m = w();
    // Shown at the design size: Resize already ran with outer height 7200.
    const std::vector<rf::Control*> bottom_row = {&m.lblValueDesc, &m.lblSpeedDesc, &m.lblSpeed, &m.hsbSpeed,
                                                  &m.cmdGo,        &m.cmdStop,      &m.cmdExit,  &m.imgPelkorLogo};
    const std::map<std::string, float> design_tops = {
        {"lblValueDesc", 6000}, {"lblSpeedDesc", 6240}, {"lblSpeed", 6240}, {"hsbSpeed", 6240},
        {"cmdGo", 6000},        {"cmdStop", 6000},      {"cmdExit", 6000},  {"imgPelkorLogo", 5930}};
    ASSERT_EQ(m.form.height(), 7200);
    for (rf::Control* c : bottom_row) EXPECT_EQ(c->top(), design_tops.at(c->name())) << c->name();
    EXPECT_EQ(m.imgStripBottom.top(), 7200 - 1425);

    std::map<std::string, float> tops;
    for (const auto& c : m.form.controls()) tops[c->name()] = c->top();

    m.form.resize(9300, 6000);  // 1200 shorter
    for (const auto& c : m.form.controls()) {
        const bool moves = std::find(bottom_row.begin(), bottom_row.end(), c.get()) != bottom_row.end();
        if (moves)
            EXPECT_EQ(c->top(), design_tops.at(c->name()) - 1200) << c->name();
        else if (c.get() == &m.imgStripBottom)
            EXPECT_EQ(c->top(), 6000 - 1425);
        else
            EXPECT_EQ(c->top(), tops[c->name()]) << c->name() << " moved";
    }
    EXPECT_EQ(m.lblInstructions.top(), 5280);

    m.form.resize(12000, 7200);
    for (rf::Control* c : bottom_row) EXPECT_EQ(c->top(), design_tops.at(c->name())) << c->name();
    EXPECT_EQ(m.imgStripBottom.top(), 5775);
}

TEST_F(GameTest, VehicleOneTakesTheSizeOfItsLibraryPicture) {
    EXPECT_EQ(w().imgCitadis.width(), 2625);
    EXPECT_EQ(w().imgCitadis.height(), 1350);
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix2"));
}

TEST_F(GameTest, TheLibraryStaysHiddenUnlessTheDeveloperButtonShowsIt) {
    ASSERT_TRUE(game.frmTransport_Vehicles.loaded()) << "Load took a picture from it";
    EXPECT_FALSE(game.frmTransport_Vehicles->visible());

    w().cmdVehiclesShow.on_click();
    EXPECT_TRUE(game.frmTransport_Vehicles->visible());

    // Unloaded, it comes back hidden with the next picture taken from it.
    game.frmTransport_Vehicles.unload();
    ASSERT_FALSE(game.frmTransport_Vehicles.loaded());
    w().cmdAllLevels.on_click();
    w().hsbSpeed.set_value(2);
    ASSERT_TRUE(game.frmTransport_Vehicles.loaded());
    EXPECT_FALSE(game.frmTransport_Vehicles->visible());
    EXPECT_EQ(w().imgSiemens.picture(), game.frmTransport_Vehicles->get<rf::PictureBox>("imgPix1").picture());
}

TEST_F(SettledGameTest, ExitEndsTheProgramAndNothingRunsAfterIt) {
    w().cmdGo.click();
    host.advance(100);
    park();
    ASSERT_TRUE(shoot(w().imgCitadis));

    w().cmdExit.click();
    EXPECT_TRUE(host.ended());

    const float left = w().imgCitadis.left(), top = w().imgCitadis.top();
    host.advance(5000);
    w().imgCitadis.click();
    w().hsbSpeed.set_value(3);
    EXPECT_EQ(w().imgCitadis.left(), left);
    EXPECT_EQ(w().imgCitadis.top(), top);
    EXPECT_EQ(v().intHitsCitadis, 1);
    EXPECT_EQ(w().lblSpeed.caption(), "1");
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GameTest, ClosingTheWindowUnloadsTheLibraryThenEnds) {
    bool library_unloaded = false, ended_first = false;
    game.frmTransport_Vehicles->on_unload = [&] {
        library_unloaded = true;
        ended_first = host.ended();
    };
    host.advance(mix_tick_ms() + 100);  // mid-mix: timers running
    const ModVariablesPelkor before = v();

    w().form.unload();  // the player closes the window

    EXPECT_TRUE(library_unloaded);
    EXPECT_FALSE(ended_first);
    EXPECT_FALSE(game.frmTransport_Vehicles.loaded());
    EXPECT_FALSE(game.frmTransport_Pelkor.loaded());
    EXPECT_TRUE(host.ended());

    host.advance(5000);
    EXPECT_EQ(v().intStep, before.intStep);
    EXPECT_EQ(v().intRollCitadis, before.intRollCitadis);
    EXPECT_EQ(v().intRollSiemens, before.intRollSiemens);
    EXPECT_EQ(host.running_timers(), 0);
    EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace rockfling::testing
