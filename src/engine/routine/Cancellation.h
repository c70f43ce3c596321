#pragma once

#include "engine/core/Link.h"

#include <memory>

namespace engine {

// Read side of a cancellation: tasks given a token end at their next suspension once it is cancelled.
// A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        Link owner;
    };
    explicit CancellationToken(std::shared_ptr<const State> state) : state(std::move(state)) {}

    std::shared_ptr<const State> state;
};

// Owner side of a cancellation: hands out tokens and cancels them all at once, by `Cancel` or, when made with
// an owner, as soon as that owner has gone.
class CancellationSource {
public:
    CancellationSource();
    explicit CancellationSource(std::weak_ptr<const void> owner);

    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const;

private:
    std::shared_ptr<CancellationToken::State> state;
};

} // namespace engine
