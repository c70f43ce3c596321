#pragma once

#include "engine/reactive/Disposable.h"

#include <vector>

namespace engine {

// Holds the disposables of one owner and disposes them together, at the latest when the bag dies.
// A bag that was disposed disposes anything added to it later at once.
class DisposableBag {
public:
    DisposableBag() = default;
    ~DisposableBag();
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;

    void Add(Disposable disposable);
    // Disposes everything held, in the order added, and empties the bag.
    void Dispose();
    bool IsDisposed() const { return disposed; }

private:
    std::vector<Disposable> items;
    bool disposed = false;
};

} // namespace engine
