#pragma once

#include <string_view>

namespace engine {

// The text without its leading and trailing ASCII white space (blank, tab, line feed, carriage return,
// vertical tab, form feed).
std::string_view Trim(std::string_view text);
// Empty or only ASCII white space.
bool IsBlank(std::string_view text);

} // namespace engine
