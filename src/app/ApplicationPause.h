#pragma once

#include <SDL_events.h>

#include <functional>

namespace app {

// Turns the platform's focus and background events into the app's pause and resume: losing the window's
// focus or going to the background pauses, getting it back resumes. The listener hears each change once.
class ApplicationPause {
public:
    using Listener = std::function<void(bool paused)>;

    explicit ApplicationPause(Listener listener) : listener(std::move(listener)) {}

    void OnEvent(const SDL_Event& event);
    bool Paused() const { return paused; }

private:
    void Set(bool value);

    Listener listener;
    bool paused = false;
};

} // namespace app
