#pragma once

#include <functional>
#include <memory>

namespace game {

// One reward a dialog offers: of the actions made through `Once`, only the first that runs does anything,
// so the reward is granted (or refused) at most once, whatever the buttons and the ad provider run later.
// Copies share the same state. Main thread only.
class RewardGrant {
public:
    // `action` made to run only while the grant is unspent; running it spends the grant.
    std::function<void()> Once(std::function<void()> action) const {
        return [spent = spent, action = std::move(action)] {
            if (*spent)
                return;
            *spent = true;
            if (action)
                action();
        };
    }
    bool Spent() const { return *spent; }

private:
    std::shared_ptr<bool> spent = std::make_shared<bool>(false);
};

} // namespace game
