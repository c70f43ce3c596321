#pragma once

#include <string_view>

namespace KovalinthSDKNS {

// The way an account is identified. It travels to the native side as its member name, never as the number.
enum class LoginType { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };

// "DEVICE", "FACEBOOK", "GOOGLE_PLAY" or "GAME_CENTER".
std::string_view ToString(LoginType type);

} // namespace KovalinthSDKNS
