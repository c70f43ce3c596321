/*
 * Source and tokens share one state, so a cancellation reaches tokens handed out earlier, even
 * after the source has gone.
 */
#include "engine/routine/Cancellation.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    // The owner is polled here, so its end needs no `Cancel` call.
    return state && (state->cancelled || state->owner.Expired());
}

CancellationSource::CancellationSource() : state(std::make_shared<CancellationToken::State>()) {}

CancellationSource::CancellationSource(std::weak_ptr<const void> owner) : CancellationSource() {
    state->owner = Link(std::move(owner));
}

void CancellationSource::Cancel() {
    state->cancelled = true;
}

bool CancellationSource::IsCancellationRequested() const {
    return Token().IsCancellationRequested();
}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(state);
}

} // namespace engine
