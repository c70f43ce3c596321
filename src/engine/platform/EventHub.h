#pragma once

#include <SDL_events.h>

#include <functional>
#include <vector>

namespace engine {

// Hands every SDL event of a frame to the listeners that want them (input, the GUI, the window).
// The platform's event pump calls `Publish` for each event it polls, in the input phase.
class EventHub {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    void Subscribe(Listener listener) { listeners.push_back(std::move(listener)); }
    void Publish(const SDL_Event& event) const {
        for (const auto& listener : listeners)
            listener(event);
    }

private:
    std::vector<Listener> listeners;
};

} // namespace engine
