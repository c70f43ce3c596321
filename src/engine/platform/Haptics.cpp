/*
 * Turns a preset into a recorded pulse and, when a game controller is attached, into rumble looked
 * up in a fixed table. Play records first and then asks Controller for a pad; the first such call
 * starts SDL's controller subsystem, and an opened pad is kept for later pulses. Without a pad the
 * pulse is still recorded.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <array>

namespace engine {

namespace {

struct Rumble {
    Uint16 lowFrequency;  // 0 to 0xFFFF
    Uint16 highFrequency; // 0 to 0xFFFF
    Uint32 milliseconds;
};

// Indexed by HapticPreset, in its order.
constexpr std::array<Rumble, 9> rumbles{{
    {0x0000, 0x4000, 15},  // Selection
    {0x4000, 0xA000, 80},  // Success
    {0x8000, 0x8000, 120}, // Warning
    {0xD000, 0x6000, 180}, // Failure
    {0x2000, 0x6000, 25},  // LightImpact
    {0x6000, 0x9000, 35},  // MediumImpact
    {0xC000, 0xC000, 50},  // HeavyImpact
    {0x2000, 0xFFFF, 20},  // RigidImpact
    {0x8000, 0x2000, 45},  // SoftImpact
}};
// Play indexes the table by the preset's value without a range check, so its length is tied to the
// enum: SoftImpact is 8, which needs 9 rows.
static_assert(rumbles.size() == static_cast<size_t>(HapticPreset::SoftImpact) + 1,
              "one rumble per HapticPreset");

} // namespace

void Haptics::ControllerCloser::operator()(SDL_GameController* handle) const {
    SDL_GameControllerClose(handle);
}

Haptics::Haptics(const Time& engineClock) : clock(engineClock) {}

Haptics::~Haptics() {
    // The pad has to be closed while its subsystem still runs; the member's own destruction would
    // come only after the quit below.
    controller.reset();
    if (subsystemReady)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Haptics::Play(HapticPreset preset) {
    if (!enabled)
        return;
    if (pulses.size() == recordLimit)
        pulses.pop_front();
    pulses.push_back({preset, clock.unscaledTime});
    if (SDL_GameController* pad = Controller()) {
        const Rumble& rumble = rumbles[static_cast<size_t>(preset)];
        SDL_GameControllerRumble(pad, rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
    }
}

SDL_GameController* Haptics::Controller() {
    if (!subsystemTried) {
        // Set before the attempt, so a failed start is logged once and not tried again on each
        // pulse.
        subsystemTried = true;
        subsystemReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!subsystemReady)
            Log::Warning("[Haptics]: couldn't start SDL game controllers, pulses are not felt: {}",
                         SDL_GetError());
    }
    if (!subsystemReady)
        return nullptr;
    // An unplugged pad is closed here, which lets the loop below look for another.
    if (controller && !SDL_GameControllerGetAttached(controller.get()))
        controller.reset();
    for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        controller.reset(SDL_GameControllerOpen(i));
        if (controller && !SDL_GameControllerHasRumble(controller.get())) {
            const char* name = SDL_GameControllerName(controller.get());
            Log::Info("[Haptics]: the game controller \"{}\" cannot rumble", name ? name : "");
        }
    }
    return controller.get();
}

} // namespace engine
