/*
 * Exercises the race event through its data controller and its popup. The first two tests read the
 * score limit, the dates and the opponents' scores straight from the controller, moving the engine
 * clock by hand; the last adds currency to the inventory and looks at the popup's rows.
 */
#include "engine/device/device.h"
#include "support/template_test.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/racing/event_racing_data_controller.h"
#include "template/racing/racing_event_screen.h"

namespace veyra {
namespace {

class Racing : public test::TemplateTest {
protected:
    VeyraEventRacingDataController& Race() { return Get<VeyraEventRacingDataController>(); }
};

TEST_F(Racing, TheMaximumIsTheConfiguredOneUnlessARemoteOneIsPositive) {
    for (const auto& [remote, expected] : {std::pair("300", 300), {"0", 1000}, {"-5", 1000}}) {
        Relaunch();
        engine::System<engine::Device>().settings.remoteConfig["racing_event_max_score"] = remote;
        InstallTemplate();
        // The configured 1000 still applies right after installation, even for "300"; the remote
        // value shows only once time has run.
        EXPECT_EQ(Race().RacingScoreMax(), 1000);
        RunFor(1);
        EXPECT_EQ(Race().RacingScoreMax(), expected) << remote;
    }
}

TEST_F(Racing, OpponentsStayBoundedJustBeforeTheEndStopThereAndAreKept) {
    StartTemplate();
    EXPECT_EQ(Race().StartDate(), engine::DateTime(2025, 3, 9, 6));
    const engine::DateTime end = Race().EndDate();
    // This allows 5.5 to 7 days, so an end between 14 March 18:00 and 16 March 06:00.
    EXPECT_NEAR((end - Race().StartDate()).TotalDays(), 6.25, 0.75);
    for (int index = 0; index < 5; ++index) Race().GetPlayerData(index);

    engine::Time().Skip(static_cast<double>(Race().RemainSecond() - 1));
    const auto advances = Race().SimulatePlayerScore();
    EXPECT_EQ(advances.size(), 4);
    for (const auto& [index, advance] : advances) {
        EXPECT_THAT(advance.newScore, testing::AllOf(testing::Ge(240), testing::Le(880)));
    }

    // From the end on, nobody moves.
    for (const double seconds : {static_cast<double>(Race().RemainSecond()) + 1, 3600.0}) {
        // Both durations are computed before the loop, while one second remains, so the clock
        // lands one second past the end and then an hour later.
        engine::Time().Skip(seconds);
        for (const auto& [index, advance] : Race().SimulatePlayerScore())
            EXPECT_EQ(advance.newScore, advances.at(index).newScore) << seconds;
    }

    // The clock is now behind the last advance.
    Restart();
    EXPECT_EQ(Race().EndDate(), end);
    for (const auto& [index, advance] : Race().SimulatePlayerScore()) {
        EXPECT_EQ(advance.newScore, advances.at(index).newScore);
    }
}

TEST_F(Racing, OnlyThePlayersChestShakesAndOnlyAtTheMaximum) {
    StartTemplate();
    for (const int points : {999, 1}) {
        // The first round gives 999 points, one short of the limit; the second adds 1 and reaches
        // 1000.
        Get<VeyraInventoryDataController>().AddCurrency(points, "RacePoint", "test");
        const auto popup = Open<VeyraRacingEventScreenPresenter>();
        RunFor(1);
        for (const auto& row : popup->View().playerSliders) {
            EXPECT_EQ(row->animatorButtonChest->GetBool("IsShaking"), row->IsPlayer && points == 1);
            EXPECT_EQ(row->buttonChest->interactable, row->IsPlayer);
        }
        Shot();
        Await(popup->CloseViewAsync());
    }
}

}  // namespace
}  // namespace veyra
