#pragma once

#include "game/managers/analytics/EventWithParams.h"
#include "game/managers/analytics/FirebaseAnalytics.h"

#include "engine/di/DiContainer.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/routine/Cancellation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The place for analytics reports while the analytics backend is not ready: its reports are accepted and
// dropped, its queues stay empty, and they are let go once the backend says it is ready. Shaped as a
// single service with hooks; the game does not create it.
class MAnalytics : public engine::IInitializable, public engine::IDisposableService {
public:
    // Connects to a new backend state and follows its ready flag (false at once).
    void Initialize() override;
    void Dispose() override;

    // Ready: empties the waiting events, then the waiting reports; they are not sent anywhere.
    void OnFirebaseInitialized(bool ready);
    // Neither queues nor sends.
    void LogEvent(const std::string& eventKey, float revenue,
                  const std::map<std::string, std::string>& parameters);
    void LogEvent(const std::string& eventName);

    // The backend's state; none before the initialise hook.
    FirebaseAnalytics* Firebase() const { return firebase.get(); }
    const std::vector<std::string>& PendingStrings() const { return pendingStrings; }
    const std::vector<EventWithParams>& PendingEvents() const { return pendingEvents; }

private:
    std::unique_ptr<FirebaseAnalytics> firebase;
    // After the backend state: its subscription ends first.
    engine::DisposableBag disposables;
    engine::CancellationSource cancellation;
    std::vector<std::string> pendingStrings;
    std::vector<EventWithParams> pendingEvents;
};

} // namespace game
