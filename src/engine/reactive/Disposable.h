#pragma once

#include <functional>

namespace engine {

class DisposableBag;

// A move-only handle that ends something (a subscription, a timer) when disposed. Dropping the handle
// does not dispose it: a subscription lives until it is disposed or its source dies.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);
    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other) noexcept; // drops the held handle without disposing it
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() = default;

    // Ends what the handle stands for; later calls do nothing.
    void Dispose();
    // Hands the handle to `bag`, which disposes it with everything else it holds.
    void AddTo(DisposableBag& bag) &&;

private:
    std::function<void()> dispose;
};

} // namespace engine
