#pragma once

#include "engine/math/Vector.h"
#include "game/game/NominalType.h"

#include <array>
#include <string_view>

namespace app {

enum class NominalShape { Coin, Note };

// How one nominal looks and how big it is. The image is exactly `size` canvas pixels, so the same
// size serves the item's collider: a coin's diameter in both components, a note's width and height.
struct NominalLook {
    game::NominalType type;
    NominalShape shape;
    engine::Vector2 size;   // canvas pixels
    std::string_view label; // the value printed on it; empty for the special coins
};

// The sizes and shapes of every nominal, growing with the value.
namespace NominalArt {

inline constexpr std::array<NominalLook, game::NominalCount> Table = {{
    {game::NominalType::Coin1, NominalShape::Coin, {90, 90}, "1"},
    {game::NominalType::Coin2, NominalShape::Coin, {102, 102}, "2"},
    {game::NominalType::Coin5, NominalShape::Coin, {114, 114}, "5"},
    {game::NominalType::Coin10, NominalShape::Coin, {128, 128}, "10"},
    {game::NominalType::Coin25, NominalShape::Coin, {142, 142}, "25"},
    {game::NominalType::Coin50, NominalShape::Coin, {156, 156}, "50"},
    {game::NominalType::Bill1, NominalShape::Note, {172, 100}, "$1"},
    {game::NominalType::Bill2, NominalShape::Note, {184, 106}, "$2"},
    {game::NominalType::Bill5, NominalShape::Note, {196, 112}, "$5"},
    {game::NominalType::Bill10, NominalShape::Note, {210, 120}, "$10"},
    {game::NominalType::Bill20, NominalShape::Note, {224, 128}, "$20"},
    {game::NominalType::Bill50, NominalShape::Note, {240, 136}, "$50"},
    {game::NominalType::Bill100, NominalShape::Note, {260, 148}, "$100"},
    {game::NominalType::CoinTop, NominalShape::Coin, {280, 280}, ""},
    {game::NominalType::BonusCoin, NominalShape::Coin, {110, 110}, ""},
    {game::NominalType::DoubleCoin, NominalShape::Coin, {110, 110}, ""},
}};

// The look of a nominal; asserts on a value outside the enumeration.
const NominalLook& Get(game::NominalType type);

} // namespace NominalArt

} // namespace app
