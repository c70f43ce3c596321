#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vector.h"

#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// Small helpers shared across the game: amount formatting, a polar offset and a random pick.
class Ext {
public:
    // The amount as short text: below 1000 with at most two decimals ("12.5", "3", "0.13"); above, divided
    // by 1000 up to nine times with the suffix of the count ("1.5 K", "1.23 M", ... "5000 R").
    // Single-precision arithmetic, as the amounts are floats.
    static std::string FormatWithSuffix(float amount);
    // The amount rounded half away from zero to at most two decimals, trailing zeros dropped ("0.##": 12.5,
    // 3, 0.13). Like the formatting of floats it starts from the float's seven significant digits.
    static std::string FormatAmount(float amount);

    // (0, radius, 0) turned by `angleDegrees` about z (counter-clockwise for positive angles).
    static engine::Vector3 PolarOffset(float radius, float angleDegrees);

    // A uniformly drawn item of `items`; the item type's empty value when there is none, and the only item,
    // without drawing, when there is one.
    template <std::ranges::input_range Items>
    static auto RandomElement(Items&& items, engine::Random& random) {
        using Item = std::remove_cvref_t<std::ranges::range_reference_t<Items>>;
        if constexpr (std::ranges::random_access_range<Items> && std::ranges::sized_range<Items>) {
            return Pick<Item>(items, random);
        } else {
            std::vector<Item> array;
            for (auto&& item : items)
                array.push_back(item);
            return Pick<Item>(array, random);
        }
    }

private:
    template <class Item, class Array> static Item Pick(const Array& array, engine::Random& random) {
        const auto count = static_cast<int>(std::ranges::size(array));
        if (count == 0)
            return Item{};
        if (count == 1)
            return *std::ranges::begin(array);
        return *(std::ranges::begin(array) + random.Range(0, count));
    }
};

} // namespace game
