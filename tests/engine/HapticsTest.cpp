/*
 * Plays haptic presets and checks both the list of pulses the Haptics service keeps and the rumble
 * it sends to a controller. No hardware is needed: VirtualPad attaches a joystick through SDL's
 * virtual joystick interface, and SDL calls back into it with the motor strengths.
 */
#include "engine/platform/Haptics.h"
#include "engine/core/Engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct HapticsFixture : testing::Test {
    Engine engine;
    Haptics& haptics = engine.EmplaceService<Haptics>(engine.time());
};

// A virtual game controller that records the rumble it is asked for.
class VirtualPad {
public:
    struct Rumble {
        Uint16 low;
        Uint16 high;
    };

    // Registers this object's address as userdata, so the pad must not move while attached, which
    // the deleted copy operations uphold.
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        // Returning 0 tells SDL that the rumble succeeded.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
    }
    // The index is negative if attaching failed, and there is nothing to detach then; the
    // subsystem is still quit once for the one init.
    ~VirtualPad() {
        if (index >= 0)
            SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    int index = -1;
    std::vector<Rumble> rumbles;
};

} // namespace

TEST_F(HapticsFixture, EveryPulseIsRecordedWithItsPresetAndTime) {
    haptics.Play(HapticPreset::Selection);
    engine.SetTimeScale(0.0f);
    // Five frames of 0.1 s put the second pulse at 0.5 although the scaled clock stands still.
    engine.RunFrames(5, 0.1f);
    haptics.Play(HapticPreset::HeavyImpact);

    ASSERT_EQ(haptics.Pulses().size(), 2u);
    EXPECT_EQ(haptics.Pulses()[0].preset, HapticPreset::Selection);
    EXPECT_EQ(haptics.Pulses()[0].time, 0.0);
    EXPECT_EQ(haptics.Pulses()[1].preset, HapticPreset::HeavyImpact);
    EXPECT_NEAR(haptics.Pulses()[1].time, 0.5, 1e-6) << "unscaled time";
}

TEST_F(HapticsFixture, WhileSwitchedOffNothingIsPlayedOrRecorded) {
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::Selection);
    EXPECT_TRUE(haptics.Pulses().empty());
    haptics.SetEnabled(true);
    haptics.Play(HapticPreset::Success);
    ASSERT_EQ(haptics.Pulses().size(), 1u);
    EXPECT_EQ(haptics.Pulses()[0].preset, HapticPreset::Success);
}

TEST_F(HapticsFixture, TheRecordKeepsTheLatestPulses) {
    for (size_t i = 0; i < Haptics::recordLimit; ++i)
        haptics.Play(HapticPreset::LightImpact);
    // One pulse beyond the limit: the size stays at recordLimit and the newest entry is last, so
    // an older one has made way.
    haptics.Play(HapticPreset::Failure);
    EXPECT_EQ(haptics.Pulses().size(), Haptics::recordLimit);
    EXPECT_EQ(haptics.Pulses().back().preset, HapticPreset::Failure);
}

TEST_F(HapticsFixture, PulsesRumbleAnAttachedGameController) {
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad.index));

    haptics.Play(HapticPreset::HeavyImpact);
    haptics.Play(HapticPreset::Selection);
    // From here on a pulse must not reach the motors, so the pad sees two rumbles out of three
    // calls.
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::HeavyImpact);

    ASSERT_EQ(pad.rumbles.size(), 2u);
    EXPECT_GT(pad.rumbles[0].low, pad.rumbles[1].low) << "a heavy impact is stronger than a selection tick";
}
