// SPDX-License-Identifier: GPL-3.0-or-later
// The poured substances and the fluid ounce of a liquid; see reader/liquids.h.
#include "reader/liquids.h"

#include <algorithm>
#include <regex>
#include <string_view>

#include "base/ascii.h"
#include "base/quoted.h"
#include "catalogue/data_unit.h"

namespace query {

namespace {

// Decides whether an ounce typed without a system means weight or volume, going by the substance
// beside it. PourOf sorts a substance into solid, liquid or syrup from the table below or from a
// temperature in its name, and IsADrinkWord catches drinks by their word alone.
// ReadOuncesOfALiquid takes that result and edits the readings of the caller's units in place, or
// returns an error. The small predicates judge a unit by its candidate readings, so their answers
// change once those readings have been edited.
struct PourRow {
    Kind table;
    std::string_view name;
    Pour pour;
};

// The rows the name's temperature does not tell: the cooking table states
// none, and a few materials are syrups though their density has a temperature.
// clang-format off
constexpr PourRow kPourRows[] = {
    {Kind::kCookingIngredient, "water",            Pour::kLiquid},
    {Kind::kCookingIngredient, "oil, vegetable",   Pour::kLiquid},
    {Kind::kCookingIngredient, "olive oil",        Pour::kLiquid},
    {Kind::kCookingIngredient, "cream, heavy",     Pour::kLiquid},
    {Kind::kCookingIngredient, "milk, evaporated", Pour::kLiquid},
    {Kind::kCookingIngredient, "honey",            Pour::kSyrup},
    {Kind::kCookingIngredient, "molasses",         Pour::kSyrup},
    {Kind::kCookingIngredient, "syrup, corn",      Pour::kSyrup},
    {Kind::kCookingIngredient, "syrup, golden",    Pour::kSyrup},
    {Kind::kCookingIngredient, "syrup, maple",     Pour::kSyrup},
    {Kind::kCookingIngredient, "chocolate, melted", Pour::kSyrup},
    {Kind::kMaterial,          "mercury",          Pour::kLiquid},
    {Kind::kMaterial,          "glucose (60F, 15C)", Pour::kSyrup},
    {Kind::kMaterial,          "glycerin (77F, 25C)", Pour::kSyrup},
    {Kind::kMaterial,          "sugar solution 68 brix (59F, 15C)", Pour::kSyrup},
};
// clang-format on

bool IsVolume(const Candidate& c) {
    if (c.category_id == kCapacityAndVolume) return true;
    // The density categories hold masses and volumes together; there `reciprocal` tells them
    // apart, 1 for a volume and 0 for a mass.
    return UsesDensity(c.category_id) && UnitAt(c.index).reciprocal == 1;
}

bool IsMass(const Candidate& c) {
    if (c.category_id == kMassAndWeight) return true;
    return UsesDensity(c.category_id) && UnitAt(c.index).reciprocal == 0;
}

// "oz", "ounces": the weight ounce the reader would take, with no system or
// list line to say which.
bool IsBareOunce(const NamedUnit& u) {
    // A '[' marks a full list line such as "ounce [u.s. & british]", which already says which
    // ounce is meant.
    if (u.qualifier != 0 || u.typed.find('[') != std::string::npos) return false;
    if (NamedSystems(u.typed) != 0) return false;
    const std::string typed = AsciiLowered(u.typed);
    if (typed.find("fl") != std::string::npos) return false;
    return std::any_of(u.readings.begin(), u.readings.end(), [](const Candidate& c) {
        const T_unit& unit = UnitAt(c.index);
        return IsMass(c) && unit.name == "ounce" && !IsTroy(unit);
    });
}

// A word that could also be a mass does not count, so "oz" against "oz" gives no volume to decide
// by and both keep their readings.
bool OnlyAVolume(const NamedUnit& u) {
    return !u.readings.empty() && std::none_of(u.readings.begin(), u.readings.end(), IsMass) &&
           std::any_of(u.readings.begin(), u.readings.end(), IsVolume);
}

}  // namespace

bool IsADrinkWord(std::string_view words) {
    static constexpr std::string_view kDrinks[] = {
        "soda",     "pop",  "soda pop", "soft drink", "soft drinks", "cola", "coke",
        "lemonade", "beer", "wine",     "cider",      "lager",       "ale"};
    // The whole phrase must match once lowered: "Soda Pop" is a drink, "cold beer" is not.
    const std::string lower = AsciiLowered(words);
    return std::find(std::begin(kDrinks), std::end(kDrinks), lower) != std::end(kDrinks);
}

Pour PourOf(const Candidate& substance) {
    // The table goes before the temperature test: "glycerin (77F, 25C)" states a temperature too
    // and would otherwise come out a liquid instead of a syrup. Names must match exactly, case and
    // spacing included.
    for (const PourRow& row : kPourRows)
        if (row.table == substance.kind && row.name == substance.text) return row.pour;
    // "(59F, 15C)", "(39F, 4C )", "(-297F, -183C )"
    static const std::regex stated(R"(\(-?[0-9]+F, -?[0-9]+C ?\))");
    if (substance.kind == Kind::kMaterial && std::regex_search(std::string(substance.text), stated))
        return Pour::kLiquid;
    return Pour::kSolid;
}

std::optional<QueryError> ReadOuncesOfALiquid(std::vector<NamedUnit*> units,
                                              const std::vector<Candidate>& found,
                                              const std::string& words, std::string& note) {
    const bool drink = IsADrinkWord(words);
    if (found.empty() && !drink) return std::nullopt;
    // A drink word outranks the matched rows, so "soda" is poured even if `found` holds a powder.
    // Without one, `found` is not empty here, which front() needs.
    const Pour pour = drink ? Pour::kLiquid : PourOf(found.front());
    for (NamedUnit* u : units) {
        if (!IsBareOunce(*u)) continue;
        const bool beside_a_volume = std::any_of(
            units.begin(), units.end(), [&](NamedUnit* w) { return w != u && OnlyAVolume(*w); });
        // With no volume beside it, as in "5 oz of milk to grams", the ounce keeps its readings.
        if (!beside_a_volume) continue;
        if (pour == Pour::kSolid) {
            // "1 cubic inch of steel in oz": a solid's ounce is its weight.
            std::erase_if(u->readings, IsVolume);
            continue;
        }
        // `pour` is the same for every unit, so this returns before any readings have been
        // changed.
        if (pour == Pour::kSyrup)
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(u->typed) + " of " + Quoted(words) +
                                  " may be fluid ounces (a volume) or ounces by weight: write "
                                  "\"fl oz\" for the volume or \"ounce [u.s. & british]\" for "
                                  "the weight",
                              {"fluid ounce [u.s. & british]", "ounce [u.s. & british]"}};
        // Volume readings already present stay in front; the three fluid ounces are appended after
        // them, skipping any whose index is already listed.
        std::erase_if(u->readings, [](const Candidate& c) { return !IsVolume(c); });
        for (const char* line : {"fluid ounce [u.s. liquid]", "fluid ounce [british liquid & dry]",
                                 "fluid ounce [u.s. & british]"})
            for (const Candidate& c : ExactUnits(line))
                if (std::none_of(u->readings.begin(), u->readings.end(),
                                 [&](const Candidate& r) { return r.index == c.index; }))
                    u->readings.push_back(c);
        note = Quoted(u->typed) + " as fluid ounces: " + Quoted(words) +
               " is a liquid, measured by volume";
    }
    return std::nullopt;
}

}  // namespace query
