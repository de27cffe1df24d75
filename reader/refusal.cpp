// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader refuses rather than guess, and the notes that say which
// reading it took and why.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/format.h"
#include "reader/reading.h"
#include "reader/words.h"

namespace query {

namespace {

std::string RuleReason(std::size_t rule, const WordChoice& w, const Candidate& c,
                       const Context& ctx) {
    const T_unit& u = UnitAt(c.index);
    switch (rule) {
        case kRuleDensity:
            return "no density needed";
        case kRuleOneSystem:
            return "one system with the other units";
        case kRuleYourSystem:
            return Reader().why;
        case kRuleConvention:
            if (ctx.precious && IsTroy(u)) return "precious metals weigh in troy units";
            if (IsCapitalCalorie(*w.word)) return "a Calorie with a capital C is a kilocalorie";
            if (IsTableCalorie(u) || u.id == SingledOut().calorie_th ||
                u.id == SingledOut().kilocalorie_th)
                return "food labels and chemistry use the thermochemical calorie";
            if (IsDry(u)) return "dry measure with dry measure";
            if (IsDesktopPoint(u)) return "type is set in desktop-publishing points, 1/72 in";
            return "liquid measure before dry";
        case kRuleTable:
            return "the density table's own unit";
        case kRuleCase:
            return "letter case";
        case kRuleMatch:
            return "the closer match";
        case kRuleCommon:
            return "the common system";
        default:
            return "listed first";
    }
}

std::string Grouped(Real v) {
    // Whole counts of bits and bytes, which the number formats would write
    // with an exponent from 1E15 on: "1,000,000,000,000,000,000".
    constexpr Real kInt64Limit = 9223372036854775808.0L;  // 2^63
    std::string digits =
        v == Floor(v) && Fabs(v) < kInt64Limit ? std::to_string(LlRint(v)) : format_fixed(v, 0);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

// Units that other converters define otherwise: the note says which one this is.
std::string Definition(const T_unit& u) {
    const SingledOutUnits& singled = SingledOut();
    if (u.id == singled.megacalorie || u.id == singled.kilocalorie || u.id == singled.calorie)
        return u.name +
               " here is the International Table one (4.1868 J a calorie; "
               "the thermochemical calorie is 4.184 J)";
    if (u.id == singled.kilocalorie_th)
        return u.name +
               " here is 4.184 kJ, the food Calorie of food labels (the International Table "
               "kilocalorie is 4.1868 kJ)";
    if (u.id == singled.calorie_th)
        return u.name +
               " here is 4.184 J, chemistry's small calorie (the International Table calorie is "
               "4.1868 J; a food Calorie is a kilocalorie)";
    // The rates of the catalogue's first edition count the International Table calorie.
    static const std::array<int, 6> kTableCalorieRates = {
        UnitIdOfKey("pow-gcal-s"), UnitIdOfKey("pow-kcal-s"), UnitIdOfKey("pow-cal-s"),
        UnitIdOfKey("pow-gcal-h"), UnitIdOfKey("pow-kcal-h"), UnitIdOfKey("pow-cal-h")};
    if (std::find(kTableCalorieRates.begin(), kTableCalorieRates.end(), u.id) !=
        kTableCalorieRates.end())
        return u.name +
               " here counts the International Table calorie (4.1868 J; the thermochemical "
               "calorie is 4.184 J)";
    if (u.id == singled.therm)
        return "therm here is 100,000 International Table BTU, 105.505585 MJ (the U.S. "
               "therm is 105.4804 MJ)";
    return {};
}

// "megabyte here is 1,048,576 bytes": a data size says which it is, binary or
// decimal, since both go by one name.
std::string DataSize(const T_unit& u, int category_id) {
    if (category_id != kComputerStorage && category_id != kDataTransferRate) return {};
    static constexpr std::string_view kPrefixes[] = {"kilo", "mega", "giga", "tera", "peta", "exa"};
    bool prefixed = false;
    for (std::string_view p : kPrefixes) prefixed = prefixed || u.name.starts_with(p);
    if (!prefixed || u.reciprocal == 1) return {};
    const bool bytes = u.name.find("byte") != std::string::npos;
    std::string per;
    if (const std::size_t at = u.name.find(" per "); at != std::string::npos)
        per = u.name.substr(at);
    if (category_id == kDataTransferRate && per.empty()) return {};
    return u.name + " here is " + Grouped(bytes ? u.factor / 8 : u.factor) +
           (bytes ? " bytes" : " bits") + per;
}

namespace {

// Names that a British reader means in their British size (GNU units reads
// them so under a British locale): a U.S.-only reading of one is refused.
bool HasBritishMeaning(const std::string& name) {
    static constexpr std::string_view kNames[] = {"gallon",
                                                  "quart",
                                                  "pint",
                                                  "gill",
                                                  "fluid ounce",
                                                  "fluid dram",
                                                  "minim",
                                                  "cup",
                                                  "tablespoon",
                                                  "teaspoon",
                                                  "table spoon",
                                                  "tea spoon",
                                                  "bushel",
                                                  "peck",
                                                  "ton short, US",
                                                  "hundredweight short, US",
                                                  "miles per gallon",
                                                  "gallons per 100 miles",
                                                  "fluid gallon",
                                                  "dry gallon"};
    for (std::string_view n : kNames)
        if (name == n) return true;
    return name.starts_with("U.S. gallon");
}

}  // namespace

// A reading that does not say what the reader means: refused rather than guessed.
namespace {

// Words whose reading here is one the person did not mean, though each word
// alone reads so: the catalogue cannot say what the query means.
std::optional<QueryError> MixedMeanings(const std::vector<WordChoice>& words, const Reading& r,
                                        const Context& ctx) {
    Real longest = 0;  // metres, of the lengths in the query
    for (std::size_t i = 0; i < words.size(); ++i) {
        const T_unit& u = UnitAt(words[i].options[r.pick[i]]->index);
        if (u.category_id == kDistanceAndLength && u.reciprocal == 0)
            longest = std::max(longest, u.factor);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const NamedUnit& w = *words[i].word;
        const T_unit& u = UnitAt(words[i].options[r.pick[i]]->index);
        // "25 nm to miles": nanometres against miles are a slip for the
        // nautical mile, which is NM.
        if (w.typed == "nm" && u.category_id == kDistanceAndLength && longest >= 1000)
            return QueryError{ErrorKind::kIncompatible,
                              "\"nm\" is the nanometre (the nautical mile is NM or nmi); "
                              "write NM for nautical miles, or nanometer",
                              {"NM", "nanometer"}};
        // "500 calories": a meal's (kilocalories) or a physicist's (calories)?
        if (IsSpeltCalorie(w) && (u.id == SingledOut().calorie || u.id == SingledOut().calorie_th))
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) +
                                  " may be the small calorie (4.184 J) or the food Calorie, a "
                                  "kilocalorie (4184 J); write cal or kcal",
                              {"cal", "kcal"}};
        // "25 C to kg": a capital C against a mass is a temperature more
        // often than a cup of water.
        if ((w.typed == "C" || w.typed == "c") && u.name == "cup" && !ctx.substance_named &&
            MeetsVolume(words, r, r.category_id))
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) +
                                  " could be degrees Celsius or a cup; for a cup against a mass, "
                                  "write cup and name the substance (\"1 cup flour to g\")",
                              {"cup"}};
        // "1 t salt in grams", "2 t of steel in kg": a small t is a teaspoon
        // against a volume and a tonne against a mass. With a substance
        // named it may be either: a teaspoon of it against a mass, or a
        // tonne that leaves the substance out.
        const bool density = UsesDensity(r.category_id) || r.category_id == kThroughDensity;
        if (w.typed == "t" && (((u.name == "teaspoon" || u.name == "tea spoon") &&
                                MeetsVolume(words, r, r.category_id)) ||
                               (u.name == "tonne" && ctx.substance_named && !density)))
            return QueryError{ErrorKind::kIncompatible,
                              "\"t\" with a substance may be a teaspoon or a tonne; write tsp or "
                              "tonne",
                              {"tsp", "tonne"}};
    }
    return std::nullopt;
}

}  // namespace

std::optional<QueryError> Refusal(const std::vector<WordChoice>& words, const Reading& r,
                                  const Context& ctx) {
    // The British cup first: it is why the other words of a query may have
    // been read as U.S. ones.
    if (ctx.reader == MeasureSystem::kUK)
        for (std::size_t i = 0; i < words.size(); ++i) {
            const NamedUnit& w = *words[i].word;
            const T_unit& u = UnitAt(words[i].options[r.pick[i]]->index);
            if (u.name == "cup" && w.qualifier == 0 && (NamedSystems(w.typed) & SystemsOf(u)) == 0)
                return QueryError{ErrorKind::kIncompatible,
                                  Quoted(w.typed) +
                                      " for a British reader is the British cup of 284 ml, which "
                                      "the catalogue lacks; say \"US cup\" (236.6 ml) or "
                                      "\"metric cup\" (250 ml), or use --system us",
                                  {"US cup", "metric cup"}};
        }
    if (std::optional<QueryError> e = MixedMeanings(words, r, ctx)) return e;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const NamedUnit& w = *words[i].word;
        const Candidate& c = *words[i].options[r.pick[i]];
        const T_unit& u = UnitAt(c.index);
        if (ctx.precious && (u.name == "ounce" || u.name == "pound") && !IsTroy(u))
            return QueryError{ErrorKind::kIncompatible,
                              "precious metals are weighed in troy units, and " +
                                  CategoryName(r.category_id) + " has no troy " + u.name +
                                  "; convert the mass alone (\"1 oz t to g\")",
                              {}};
        // The quintal people mean today is the metric one of 100 kg; the
        // catalogue's is the old French one.
        if (u.id == SingledOut().french_quintal &&
            AsciiLowered(w.typed).find("french") == std::string::npos)
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) +
                                  " today is the metric quintal of 100 kg, which the catalogue "
                                  "lacks; say \"100 kg\", or \"French quintal\" for the old "
                                  "French one (48.95 kg)",
                              {"French quintal"}};
        // Beside oil an unqualified barrel was read as the oil barrel; one
        // that names another system has no oil barrel of that system.
        if (u.name == "barrel" && ctx.oil && w.typed.find('[') == std::string::npos)
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) +
                                  " beside oil: the oil barrel is the U.S. one of 42 gallons, and "
                                  "the catalogue has no other; say \"barrel of oil\" or \"bbl\"",
                              {"bbl"}};
        if (w.qualifier != 0 || ctx.reader == MeasureSystem::kMetric) continue;
        const unsigned mine = SystemBit(ctx.reader);
        if (SystemsOf(u) & mine) continue;
        const bool named = (NamedSystems(w.typed) & SystemsOf(u)) != 0;
        if (ctx.reader == MeasureSystem::kUK && !named && HasBritishMeaning(u.name)) {
            bool here = false;
            for (const Candidate* other : words[i].options)
                here = here || (SystemsOf(UnitAt(other->index)) & kUKBit) != 0;
            return QueryError{
                ErrorKind::kIncompatible,
                Quoted(w.typed) + " reads as the British " + u.name + " (" + Reader().why + "), " +
                    (here ? std::string("which does not go with the other units' "
                                        "system here")
                          : "which " + CategoryName(r.category_id) + " lacks") +
                    "; say " + Quoted("US " + w.typed) + " for the U.S. one, or use --system us",
                {}};
        }
        if (named) continue;
        for (const Candidate& other : w.readings) {
            const unsigned systems = SystemsOf(UnitAt(other.index));
            if (systems == kEverySystem || (systems & mine) == 0) continue;
            // Only another size of the same unit: "t" may be a tonne or a tablespoon.
            if (!SameUnitName(UnitAt(other.index).name, u.name)) continue;
            return QueryError{
                ErrorKind::kIncompatible,
                Quoted(w.typed) + " reads as the " + SystemWord(mine) + " " +
                    UnitAt(other.index).name + " (" + Reader().why + "), but " +
                    CategoryName(r.category_id) + " has only the " + SystemWord(SystemsOf(u)) +
                    " one; name it (" +
                    Quoted((ctx.reader == MeasureSystem::kUK ? "US " : "UK ") + w.typed) +
                    ") or use --system",
                {}};
        }
    }
    return std::nullopt;
}

// "gallon as u.s. liquid (U.S. units, the default), not british liquid & dry or u.s. dry"
void NoteChoices(const std::vector<WordChoice>& words, const Reading& r, const Context& ctx,
                 std::string& note, bool& ambiguous) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordChoice& w = words[i];
        const Candidate& chosen = *w.options[r.pick[i]];
        const T_unit& unit = UnitAt(chosen.index);
        std::vector<std::string> others;
        for (std::size_t k = 0; k < w.options.size(); ++k) {
            const Candidate& c = *w.options[k];
            if (k == r.pick[i]) continue;
            // Historical units are listed only when they matched as well.
            if (SystemTier(c.subcategory_id) > 1 &&
                (c.match != chosen.match || c.exact_case != chosen.exact_case))
                continue;
            const T_unit& other = UnitAt(c.index);
            if (other.name == unit.name) {
                others.push_back(SubcategoryKey(other.subcategory_id));
            } else {
                others.emplace_back(c.text);
            }
        }
        if (others.empty()) continue;
        ambiguous = true;
        const std::string& taken = SubcategoryKey(unit.subcategory_id);
        const std::size_t rule = DecidingRule(words, r, i, ctx);
        note += "; " + w.word->typed + " as " +
                (others.front().find('[') != std::string::npos ? std::string(chosen.text) : taken) +
                " (" + RuleReason(rule, w, chosen, ctx) + "), not ";
        for (std::size_t k = 0; k < others.size() && k < 4; ++k)
            note += (k == 0                                             ? ""
                     : k + 1 == std::min<std::size_t>(others.size(), 4) ? " or "
                                                                        : ", ") +
                    others[k];
        if (others.size() > 4) note += " and others";
    }
}

}  // namespace query
