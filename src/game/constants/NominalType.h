#pragma once

#include <array>
#include <string_view>

namespace game {

// The nominal of a board item. The member name is also the name of the item's template in the object pools;
// the board record stores the integer value.
enum class NominalType {
    Coin1 = 1,
    Coin2 = 2,
    Coin5 = 3,
    Coin10 = 4,
    Coin25 = 5,
    Coin50 = 6,
    Bill1 = 7,
    Bill2 = 8,
    Bill5 = 9,
    Bill10 = 10,
    Bill20 = 11,
    Bill50 = 12,
    Bill100 = 13,
    CoinTop = 14,
    BonusCoin = 15,
    DoubleCoin = 16,
};

// Every nominal in value order.
inline constexpr std::array<NominalType, 16> AllNominalTypes = {
    NominalType::Coin1,   NominalType::Coin2,   NominalType::Coin5,     NominalType::Coin10,
    NominalType::Coin25,  NominalType::Coin50,  NominalType::Bill1,     NominalType::Bill2,
    NominalType::Bill5,   NominalType::Bill10,  NominalType::Bill20,    NominalType::Bill50,
    NominalType::Bill100, NominalType::CoinTop, NominalType::BonusCoin, NominalType::DoubleCoin,
};

// The member name ("Coin1" ... "DoubleCoin"), which is the template name; "" for a value outside the members.
constexpr std::string_view NominalTypeName(NominalType type) {
    constexpr std::array<std::string_view, 16> names = {
        "Coin1", "Coin2",  "Coin5",  "Coin10", "Coin25",  "Coin50",  "Bill1",     "Bill2",
        "Bill5", "Bill10", "Bill20", "Bill50", "Bill100", "CoinTop", "BonusCoin", "DoubleCoin",
    };
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 16 ? names[static_cast<std::size_t>(value - 1)] : std::string_view();
}

} // namespace game
