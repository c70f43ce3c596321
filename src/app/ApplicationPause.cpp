/*
 * Folds SDL's background and focus events into a single flag; OnEvent picks the value and Set
 * passes on just the changes.
 */
#include "app/ApplicationPause.h"

namespace app {

void ApplicationPause::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
        Set(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Set(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Set(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Set(false);
        break;
    default:
        break;
    }
}

void ApplicationPause::Set(bool value) {
    // Focus loss followed by the move to the background asks for true twice; the second request
    // ends here.
    if (paused == value)
        return;
    paused = value;
    if (listener)
        listener(paused);
}

} // namespace app
