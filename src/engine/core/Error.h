#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The one exception type raised to callers: a name nobody registered, an argument out of range,
// a reply that does not have the promised form.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
