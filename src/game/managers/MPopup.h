#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "game/ui/popups/Popup.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace game {

// The registry of the game's screens and dialogs: each popup registers itself when it starts; anyone then
// opens, finds or closes one by its class (a subclass counts) and follows every opening and closing on the
// two announcement streams. Main thread only; subscribers run inside the call that announces.
class MPopup {
public:
    // Popups that were opened: by their own `Open` when they open, and by `Open` below every time.
    engine::ReactiveCommand<Popup*> OpenCommand;
    // Popups that were closed: by their own `Close`, every time (before any animation ends).
    engine::ReactiveCommand<Popup*> CloseCommand;

    // Appends the popup; the popup's start hook calls this once.
    void Register(Popup& popup);

    // Opens the first registered T over `duration` seconds (scaled time) and announces it once more on
    // `OpenCommand`, so a closed popup is delivered twice and an open one once. nullptr, and nothing done,
    // when no T has registered.
    template <typename T> T* Open(float duration);
    // The first registered T, untouched, or nullptr.
    template <typename T> T* Get() const;
    // Closes the first registered T over `duration` seconds; the popup announces its own close.
    template <typename T> T* Close(float duration = Popup::defaultDuration);

private:
    struct Entry {
        Popup* popup;
        std::weak_ptr<const void> lifetime; // a destroyed popup stays listed but is never handed out
    };

    std::vector<Entry> popups; // in the order of registration
};

template <typename T> T* MPopup::Get() const {
    static_assert(std::is_base_of_v<Popup, T>, "MPopup: ask for a class derived from Popup");
    for (const Entry& entry : popups) {
        if (entry.lifetime.expired())
            continue;
        if (auto* typed = dynamic_cast<T*>(entry.popup))
            return typed;
    }
    return nullptr;
}

template <typename T> T* MPopup::Open(float duration) {
    T* found = Get<T>();
    if (!found)
        return nullptr;
    Popup& popup = *found;
    popup.Open(duration);
    OpenCommand.Execute(&popup);
    return found;
}

template <typename T> T* MPopup::Close(float duration) {
    T* found = Get<T>();
    if (found)
        static_cast<Popup&>(*found).Close(duration);
    return found;
}

} // namespace game
