#pragma once

#include <array>
#include <string_view>

namespace game {

// The coins and bank notes of the play field; the next nominal is always the value plus 1.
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

inline constexpr int NominalCount = 16;

// Every nominal in value order.
inline constexpr std::array<NominalType, NominalCount> AllNominals = {
    NominalType::Coin1,   NominalType::Coin2,   NominalType::Coin5,     NominalType::Coin10,
    NominalType::Coin25,  NominalType::Coin50,  NominalType::Bill1,     NominalType::Bill2,
    NominalType::Bill5,   NominalType::Bill10,  NominalType::Bill20,    NominalType::Bill50,
    NominalType::Bill100, NominalType::CoinTop, NominalType::BonusCoin, NominalType::DoubleCoin,
};

// The member name, which is also the name of the nominal's template object.
constexpr std::string_view NominalName(NominalType type) {
    constexpr std::array<std::string_view, NominalCount> names = {
        "Coin1", "Coin2",  "Coin5",  "Coin10", "Coin25",  "Coin50",  "Bill1",     "Bill2",
        "Bill5", "Bill10", "Bill20", "Bill50", "Bill100", "CoinTop", "BonusCoin", "DoubleCoin",
    };
    int index = static_cast<int>(type) - 1;
    return index >= 0 && index < NominalCount ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

} // namespace game
