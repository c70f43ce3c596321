/*
 * Trims by narrowing a view, so the result points into the caller's text and must not outlive it.
 */
#include "engine/core/Strings.h"

#include <cctype>

namespace engine {

namespace {
bool IsSpace(char c) {
    // Without the cast, a negative char other than EOF would be undefined behaviour in `isspace`.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

} // namespace engine
