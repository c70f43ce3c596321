#include "engine/reactive/DisposableBag.h"

#include <utility>

namespace engine {

DisposableBag::~DisposableBag() {
    Dispose();
}

void DisposableBag::Add(Disposable disposable) {
    if (disposed) {
        disposable.Dispose();
        return;
    }
    items.push_back(std::move(disposable));
}

void DisposableBag::Dispose() {
    disposed = true;
    // Taken out first so that a disposal that reaches this bag finds it empty and disposed.
    auto held = std::exchange(items, {});
    for (auto& item : held) {
        item.Dispose();
    }
}

} // namespace engine
