#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside (a stored value, a payload, a reply) made safe for one log line: in double quotes, with
// control characters, quotes and backslashes escaped (\n, \", \x1b), and cut after `limit` bytes with the
// whole length given ("abc..." (5000 bytes)).
std::string QuotedForLog(std::string_view text, std::size_t limit = 200);
// The same without the quotes, quotes and backslashes kept as they are: for texts such as JSON payloads whose
// form the log shows.
std::string EscapedForLog(std::string_view text, std::size_t limit = 1000);

} // namespace engine
