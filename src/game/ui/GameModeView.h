#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class MGame;

// Shows `target` exactly while the board is in play (`MGame.IsGameMode`): the parts of the heads-up display
// that belong to the play screen only.
class GameModeView : public engine::Component {
public:
    // Set up by the scene; not this component's own object, which must stay active to follow the mode.
    engine::ObjectRef<engine::GameObject> target;

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    MGame* game = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
