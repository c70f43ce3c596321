#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class ResourceView;

// The fly-to-counter effect and the registry of the resource counters, a component of the project-wide
// object. Minimal for now: it keeps the registry of counters; the effect comes later.
class MParticle : public engine::Component {
public:
    // Appends a counter to the registry; nothing removes one.
    void SetResourceView(ResourceView& view) { counterViews.push_back(&view); }

private:
    std::vector<ResourceView*> counterViews;
};

} // namespace game
