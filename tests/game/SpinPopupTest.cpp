/*
 * Spins the wheel to sectors chosen in advance and checks how far and how long it turns, where it
 * stops and how much energy it grants. The tests share one path: open the popup, fix the draw with
 * TapSpinDrawing, follow the frames with RunSpin until the energy changes, then compare.
 * SpinResult reads as sector plus sectorCount while the wheel turns and as the reward's index once
 * it has stopped, so a check on it depends on when it runs.
 */
#include "game/MainScreens.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/popups/SpinPopup.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using game::SpinPopup;

// The spin wheel opened as the low-energy dialog opens it, with spins to a chosen sector: the engine's random
// source is reseeded so that its next draw is that sector.
class SpinWheel : public MainScreens {
protected:
    SpinPopup& Wheel() { return Get<SpinPopup>(); }

    // Taps the spin button with the random source set to draw `sector`.
    void TapSpinDrawing(int sector) {
        // Seeds are tried upward from 0 until a fresh generator's first draw over the same range
        // gives the sector. Nothing else may draw from the engine's source between the reseed and
        // the popup's own draw, or the wheel goes elsewhere.
        std::uint32_t seed = 0;
        while (engine::Random(seed).Range(0, SpinPopup::sectorCount) != sector)
            ++seed;
        game.Engine().random().Reseed(seed);
        game.TapWorld(Centre(Wheel().spinButton.Get()->transform()));
        ASSERT_EQ(Wheel().SpinResult(), sector + SpinPopup::sectorCount)
            << "the spin draws sector " << sector;
    }

    struct Turn {
        float degrees = 0.0f; // counter-clockwise, summed frame by frame
        float seconds = 0.0f; // until the reward
    };
    // Runs frames until the spin's energy arrives, following the wheel from `startAngle`, where it was
    // before the tap (degrees).
    Turn RunSpin(std::optional<float> startAngle = std::nullopt) {
        Turn turn;
        const int energy = Data().Energy.Value();
        float last = startAngle.value_or(Wheel().WheelAngle());
        // The cap of 15 seconds ends the loop when no energy arrives; it lies well beyond the 8.9
        // seconds that sector 5 takes.
        while (Data().Energy.Value() == energy && turn.seconds < 15.0f) {
            game.RunFrames(1);
            turn.seconds += HeadlessGame::frameSeconds;
            // Brings the change of angle into -180 to 180, so that passing 360 counts as a small
            // step: from 350 to 10 is -340, plus 540 is 200, less 180 is 20. This holds while the
            // wheel makes less than half a turn a frame.
            float step = std::fmod(Wheel().WheelAngle() - last + 540.0f, 360.0f) - 180.0f;
            turn.degrees += step;
            last = Wheel().WheelAngle();
        }
        return turn;
    }

    // The amount drawn nearest the pointer, which sits straight above the wheel's middle.
    std::string AmountUnderThePointer() {
        const engine::Vector3 hub = Wheel().spinBody.Get()->Position();
        const engine::TextLabel* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (int k = 0; k < SpinPopup::sectorCount; ++k) {
            const engine::Transform* sector = Wheel().spinBody.Get()->Find("Sector" + std::to_string(k));
            const engine::Vector3 at = sector->Position();
            // Least for the sector straight above the hub: at radius r the top one scores -r, one
            // 45 degrees aside 0, and one level with the hub or at the bottom r.
            const float away = std::abs(at.x - hub.x) - (at.y - hub.y);
            if (away < best) {
                best = away;
                nearest = sector->Find("Amount")->gameObject().GetComponent<engine::TextLabel>();
            }
        }
        return nearest ? nearest->text : "";
    }
};

struct SpinCase {
    const char* name;
    std::optional<int> firstSector; // a spin before, to leave the wheel at another angle
    int sector;
    // The cases fit 360 plus 45 a sector, less the start angle: 360 + 225 - 0 = 585 for sector 5
    // from rest, 360 + 0 - 90 = 270 for sector 0 from 90.
    float turnDegrees;
    // Grows by 0.3 a sector and not with the start angle: 7.4 + 5 * 0.3 = 8.9.
    float seconds;
    float endAngle;
    // The sector modulo the four rewards, so sector 5 gives index 1.
    int rewardIndex;
};

class SpinCases : public SpinWheel, public testing::WithParamInterface<SpinCase> {};

TEST_P(SpinCases, TheWheelTurnsTheLongWayToTheDrawnSectorAndGrantsItsEnergyWhenItStops) {
    const SpinCase& c = GetParam();
    Open<SpinPopup>();
    ASSERT_EQ(Wheel().rewards.size(), 4u);
    if (c.firstSector) {
        TapSpinDrawing(*c.firstSector);
        RunSpin();
        game.RunSeconds(0.5f);
        Open<SpinPopup>();
    }
    // Read before the tap, as the wheel may have moved by the time RunSpin takes its first
    // reading.
    const float startAngle = Wheel().WheelAngle();
    const int energy = Data().Energy.Value();
    TapSpinDrawing(c.sector);
    EXPECT_FALSE(Wheel().spinButton.Get()->IsInteractable());
    const Turn turn = RunSpin(startAngle);
    EXPECT_NEAR(turn.degrees, c.turnDegrees, 0.5f) << "from " << startAngle;
    EXPECT_NEAR(turn.seconds, c.seconds, 0.05f);
    EXPECT_NEAR(Wheel().WheelAngle(), c.endAngle, 0.01f);
    EXPECT_EQ(Wheel().SpinResult(), c.rewardIndex);
    EXPECT_EQ(Data().Energy.Value(), energy + Wheel().rewards[static_cast<std::size_t>(c.rewardIndex)]);
    EXPECT_TRUE(Wheel().spinButton.Get()->IsInteractable());
    game.RunSeconds(0.4f);
    EXPECT_FALSE(Wheel().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Sectors, SpinCases,
    testing::Values(SpinCase{"SectorZeroFromRest", std::nullopt, 0, 360.0f, 7.4f, 0.0f, 0},
                    SpinCase{"SectorFiveFromRest", std::nullopt, 5, 585.0f, 8.9f, 225.0f, 1},
                    SpinCase{"SectorZeroFromNinetyDegrees", 2, 0, 270.0f, 7.4f, 0.0f, 0}),
    [](const testing::TestParamInfo<SpinCase>& param) { return std::string(param.param.name); });

TEST_F(SpinWheel, EverySectorGrantsTheAmountDrawnUnderThePointer) {
    for (int k = 0; k < SpinPopup::sectorCount; ++k) {
        SCOPED_TRACE(k);
        Open<SpinPopup>();
        const int energy = Data().Energy.Value();
        TapSpinDrawing(k);
        RunSpin();
        EXPECT_EQ(std::to_string(Data().Energy.Value() - energy), AmountUnderThePointer());
        EXPECT_EQ(Wheel().rewards[static_cast<std::size_t>(k % 4)], Data().Energy.Value() - energy);
        game.RunSeconds(0.5f);
    }
}

TEST_F(SpinWheel, PressingSpinWhileTheWheelTurnsDoesNothing) {
    Open<SpinPopup>();
    const int energy = Data().Energy.Value();
    TapSpinDrawing(3);
    game.RunSeconds(2.0f);
    game.Engine().random().Reseed(7);
    Tap(*Wheel().spinButton.Get());
    EXPECT_EQ(Wheel().SpinResult(), 3 + SpinPopup::sectorCount);
    RunSpin();
    // Time enough for a second grant to show, had the second press started one.
    game.RunSeconds(3.0f);
    EXPECT_EQ(Data().Energy.Value(), energy + Wheel().rewards[3]);
    EXPECT_NEAR(Wheel().WheelAngle(), 135.0f, 0.01f);
}

TEST_F(SpinWheel, ASpinGoesOnWhenTheWheelIsClosedAndItsEnergyReachesTheStore) {
    Open<SpinPopup>();
    const int energy = Data().Energy.Value();
    TapSpinDrawing(1);
    game.RunSeconds(1.0f);
    Wheel().Close();
    game.RunSeconds(0.5f);
    ASSERT_FALSE(Wheel().IsOpen());
    RunSpin();
    const int granted = energy + Wheel().rewards[1];
    EXPECT_EQ(Data().Energy.Value(), granted);
    game.RunFrames(1);
    EXPECT_EQ(game.ReadSavedStore([](const engine::KeyValueStore& store) { return store.GetInt("Energy"); }),
              granted);
}

TEST_F(SpinWheel, AScreenshotOfTheStoppingWheelShowsTheGrantedAmountUnderThePointer) {
    Open<SpinPopup>();
    TapSpinDrawing(5);
    // A tenth of a second before the stop the wheel is close enough to its end for sector 5 to be
    // the nearest; 5 modulo 4 picks rewards[1].
    game.RunSeconds(SpinPopup::SpinSeconds(5) - 0.1f);
    Screenshot("spin-popup");
    EXPECT_EQ(AmountUnderThePointer(), std::to_string(Wheel().rewards[1]));
    const engine::Color hub = Pixel(Centre(*Wheel().spinBody.Get()));
    EXPECT_GT(hub.r, 0.7f) << "the gold hub";
    EXPECT_LT(hub.b, 0.6f);
    const engine::Color button =
        Pixel(Centre(Wheel().spinButton.Get()->transform()) + engine::Vector2{0.0f, -1.5f});
    EXPECT_GT(button.g, button.b) << "the spin button";
}

} // namespace
