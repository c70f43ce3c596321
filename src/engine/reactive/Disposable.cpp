/*
 * Holds an action that runs at most once, passing it on when the handle is moved.
 */
#include "engine/reactive/Disposable.h"

#include "engine/reactive/DisposableBag.h"

#include <utility>

namespace engine {

Disposable::Disposable(std::function<void()> dispose) : dispose(std::move(dispose)) {}

Disposable::Disposable(Disposable&& other) noexcept : dispose(std::exchange(other.dispose, nullptr)) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    dispose = std::exchange(other.dispose, nullptr);
    return *this;
}

void Disposable::Dispose() {
    // Emptied before the action runs, so a Dispose call from inside the action finds nothing to
    // do.
    if (auto action = std::exchange(dispose, nullptr)) {
        action();
    }
}

void Disposable::AddTo(DisposableBag& bag) && {
    bag.Add(std::move(*this));
}

} // namespace engine
