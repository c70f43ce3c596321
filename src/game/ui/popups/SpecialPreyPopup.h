#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/game/NominalType.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class MData;
class SpecialPreyItem;

// The special-prey track: five milestones opened by making a 5-note, then a 10-note, then a 50-note on the
// board, each claimed once. It follows the board's merges from its start, shown or not; opened only from
// the scene.
class SpecialPreyPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // The highest level: every milestone reached.
    static constexpr int milestoneCount = 5;

    // Set up by the scene:
    std::vector<engine::ObjectRef<SpecialPreyItem>> items; // milestone 0 first; five of them
    engine::ObjectRef<engine::GameObject> marker; // shown while the newest reached milestone is unclaimed

    void Inject(engine::DiContainer& container) override;
    // The base close, then `marker` hidden.
    void Close(float duration) override;

protected:
    void Start() override;

private:
    void OnSpecialPreyLevelChanged(int level);
    void OnMoneyMerged(NominalType nominal);

    MData* data = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
