/*
 * Maps each login type to its member name, as a view of a string literal that stays valid for the
 * whole program.
 */
#include "sdk/bean/LoginType.h"

#include <cassert>

namespace KovalinthSDKNS {

std::string_view ToString(LoginType type) {
    switch (type) {
    case LoginType::DEVICE:
        return "DEVICE";
    case LoginType::FACEBOOK:
        return "FACEBOOK";
    case LoginType::GOOGLE_PLAY:
        return "GOOGLE_PLAY";
    case LoginType::GAME_CENTER:
        return "GAME_CENTER";
    }
    assert(false && "LoginType: a value outside the enumeration; use one of its members");
    // Reached only where asserts are compiled out.
    return "DEVICE";
}

} // namespace KovalinthSDKNS
