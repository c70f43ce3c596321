#pragma once

#include "engine/art/PixelCanvas.h"

#include <array>
#include <string_view>

namespace engine {
class FontCache;
}

namespace app {

enum class Icon {
    Energy,
    Money,
    Infinity,
    Star,
    Lock,
    Gear,
    Crowbar,
    Magnet,
    Doubling,
    Gift,
    Safe,
    Play,
    Close,
    Ad,
    StarOff,
    Sound,
    Music,
    Vibration,
    Home,
    Check,
    Hand
};

// The symbols of the interface, each on a square canvas with a soft shadow.
namespace IconArt {

inline constexpr int Size = 128; // canvas pixels, square

inline constexpr std::array<Icon, 21> All = {
    Icon::Energy,  Icon::Money,    Icon::Infinity, Icon::Star,      Icon::Lock, Icon::Gear,  Icon::Crowbar,
    Icon::Magnet,  Icon::Doubling, Icon::Gift,     Icon::Safe,      Icon::Play, Icon::Close, Icon::Ad,
    Icon::StarOff, Icon::Sound,    Icon::Music,    Icon::Vibration, Icon::Home, Icon::Check, Icon::Hand};

// The image name: "Icon" and the member name, "IconEnergy" ... "IconAd".
std::string_view Name(Icon icon);
engine::PixelCanvas Draw(Icon icon, engine::FontCache& fonts);

} // namespace IconArt

} // namespace app
