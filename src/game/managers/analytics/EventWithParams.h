#pragma once

#include <map>
#include <string>

namespace game {

// One analytics event waiting for the analytics backend.
struct EventWithParams {
    EventWithParams(std::string eventKey, float revenueForFB, std::map<std::string, std::string> parameters)
        : EventKey(std::move(eventKey)), RevenueForFB(revenueForFB), Parameters(std::move(parameters)) {}

    std::string EventKey;
    float RevenueForFB = 0.0f;
    std::map<std::string, std::string> Parameters;
};

} // namespace game
