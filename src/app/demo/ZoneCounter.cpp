/*
 * Keeps a set of overlapping colliders and publishes its size only when a collider is really added
 * or removed.
 */
#include "app/demo/ZoneCounter.h"

namespace app {

void ZoneCounter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (inside.insert(&other).second)
        count.SetValue(static_cast<int>(inside.size()));
}

void ZoneCounter::OnTriggerExit2D(engine::Collider2D& other) {
    if (inside.erase(&other) > 0)
        count.SetValue(static_cast<int>(inside.size()));
}

} // namespace app
