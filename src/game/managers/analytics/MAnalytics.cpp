/*
 * Follows the ready flag of a backend state it owns and empties two queues when the flag turns
 * true; both log calls have empty bodies.
 */
#include "game/managers/analytics/MAnalytics.h"

namespace game {

void MAnalytics::Initialize() {
    firebase = std::make_unique<FirebaseAnalytics>();
    firebase->Initialized.Subscribe([this](bool ready) { OnFirebaseInitialized(ready); }).AddTo(disposables);
}

void MAnalytics::Dispose() {
    // The subscription's callback captures this object, so it must not outlast it.
    disposables.Dispose();
    if (!cancellation.IsCancellationRequested())
        cancellation.Cancel();
}

void MAnalytics::OnFirebaseInitialized(bool ready) {
    if (!ready)
        return;
    pendingEvents.clear();
    pendingStrings.clear();
}

void MAnalytics::LogEvent(const std::string&, float, const std::map<std::string, std::string>&) {}

void MAnalytics::LogEvent(const std::string&) {}

} // namespace game
