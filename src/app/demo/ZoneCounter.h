#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/ReactiveProperty.h"

#include <unordered_set>

namespace app {

// Counts the colliders that overlap the trigger collider on its object, from the trigger's enter and exit
// callbacks; each collider counts once however often its enter is reported.
class ZoneCounter : public engine::Component {
public:
    const engine::ReactiveProperty<int>& Count() const { return count; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    std::unordered_set<const engine::Collider2D*> inside;
    engine::ReactiveProperty<int> count{0};
};

} // namespace app
