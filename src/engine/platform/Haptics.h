#pragma once

#include <cstddef>
#include <deque>
#include <memory>

struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

struct Time;

// The haptic patterns the platform offers.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// One pulse that was played.
struct HapticPulse {
    HapticPreset preset;
    double time; // seconds, unscaled, of the engine's clock
};

// The platform's haptics: plays preset patterns while switched on. Each pulse is recorded (the latest
// `recordLimit` of them) and played as rumble on the first attached game controller, if any.
class Haptics {
public:
    static constexpr size_t recordLimit = 256;

    // `clock` is the engine's and must outlive the service.
    explicit Haptics(const Time& clock);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool Enabled() const { return enabled; }
    // The global switch: while off, Play does nothing at all.
    void SetEnabled(bool value) { enabled = value; }

    void Play(HapticPreset preset);

    // The pulses played, oldest first.
    const std::deque<HapticPulse>& Pulses() const { return pulses; }
    void ClearPulses() { pulses.clear(); }

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* controller) const;
    };

    // The attached controller, opened on demand; nullptr when there is none.
    SDL_GameController* Controller();

    const Time& clock;
    bool enabled = true;
    std::deque<HapticPulse> pulses;
    bool subsystemTried = false;
    bool subsystemReady = false;
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
};

} // namespace engine
