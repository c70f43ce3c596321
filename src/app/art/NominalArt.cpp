/*
 * Finds a nominal's look by its position in the table, while a compile-time check holds the table
 * to the order this relies on.
 */
#include "app/art/NominalArt.h"

#include <cassert>

namespace app {

static_assert(
    [] {
        for (std::size_t i = 0; i < NominalArt::Table.size(); ++i)
            if (NominalArt::Table[i].type != game::AllNominals[i])
                return false;
        return true;
    }(),
    "NominalArt::Table must list the nominals in value order");

const NominalLook& NominalArt::Get(game::NominalType type) {
    // Coin1 maps to index 0 and DoubleCoin to 15.
    int index = static_cast<int>(type) - 1;
    assert(index >= 0 && index < game::NominalCount &&
           "NominalArt::Get needs a NominalType from Coin1 to DoubleCoin");
    return Table[static_cast<std::size_t>(index)];
}

} // namespace app
