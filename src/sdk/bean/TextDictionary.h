#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// A text-to-text dictionary that keeps the order in which its pairs were added; a value may be absent
// (JSON null).
using TextDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;

} // namespace sdk
