// SPDX-License-Identifier: GPL-3.0-or-later
// Which substances are poured, and what a bare ounce of one is. An American
// asking for "3 cups of milk to ounces" means fluid ounces: a liquid is
// measured by volume, and its ounce beside a volume is the fluid ounce. A
// powder or solid (flour, sugar, butter) keeps the weight ounce. A syrup is
// both: a recipe pours it by the cup and a jar sells it by weight, so a bare
// ounce of honey against a volume is refused, naming both readings. Internal
// to reader/; combine.cpp asks before the readings are listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "names/resolver.h"
#include "reader/reading.h"

namespace query {

enum class Pour {
    kSolid,   // weighed: flour, butter, steel; an ounce stays a weight
    kLiquid,  // poured: water, milk, oil, cream, petrol; an ounce is a fluid ounce
    kSyrup,   // poured and sold by weight: honey, molasses, syrups; refused
};

/// How a substance row of either density table is measured. A material whose
/// name states the temperature its density holds for is a liquid (the
/// table's convention, "milk (59F, 15C)"); the rest are named in liquids.cpp.
Pour PourOf(const Candidate& substance);

/// Words of a drink no table holds ("soda", "beer", "cola"), whatever row
/// they may match ("soda" is baking soda's word): a liquid, of no known density.
bool IsADrinkWord(std::string_view words);

/// A bare "ounce", "ounces" or "oz" (no system named, not "fl oz") of a
/// poured substance, on either side, where another unit of the query is a
/// volume: for a liquid its readings become the fluid ounces alone and `note`
/// says why; for a solid, the weight ounces alone; for a syrup the query is
/// refused. `found` is the substances the
/// query's `words` name, best first; nothing happens without one.
std::optional<QueryError> ReadOuncesOfALiquid(std::vector<NamedUnit*> units,
                                              const std::vector<Candidate>& found,
                                              const std::string& words, std::string& note);

}  // namespace query
