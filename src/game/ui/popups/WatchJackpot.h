#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class MData;
class WatchJackpotLine;

// The ad-watch jackpot track: a ladder of steps, one per rewarded advertisement watched over the life of the
// game, each collected once. Opened only from the scene.
class WatchJackpot : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    std::vector<engine::ObjectRef<WatchJackpotLine>> lines; // step 1 first; at least one
    engine::ObjectRef<engine::GameObject> marker;  // shown while a reached step waits to be collected
    engine::ObjectRef<engine::GameObject> mapIcon; // hidden for good once the saved list's last entry is set

    void Inject(engine::DiContainer& container) override;
    // The base open or close, then `marker` hidden.
    void Open(float duration) override;
    void Close(float duration) override;

protected:
    void Start() override;

private:
    void UpdateMarker();

    MData* data = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
