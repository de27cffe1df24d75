// SPDX-License-Identifier: GPL-3.0-or-later
// The two sides of a query made one reading: each word's unit, the category,
// the density, the mixed or summed quantities, and the note that says why.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

#include "catalogue/data_unit.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "reader/liquids.h"
#include "reader/reading.h"
#include "reader/sides.h"
#include "reader/words.h"

namespace query::detail {

// ---------------------------------------------------------------------------
// One reading of the whole query: the category, each word's unit, the density
// and the note. The rules that choose live in reader/reading.h.

// The reading a refusal names: the best size in the reader's own system
// ("pint" is the British pint for a British reader), else the best. Only
// sizes of the best reading's unit count: "g" is the gram, though beside an
// acceleration it is standard gravity.
const Candidate* ForReader(const NamedUnit& u) {
    const unsigned mine = SystemBit(Reader().system);
    const Candidate* first = Best(u);
    if (first->category_id == kAcceleration) {
        const Candidate* other = nullptr;
        for (const Candidate& c : u.readings)
            if (c.category_id != kAcceleration && (!other || RanksBefore(c, *other))) other = &c;
        if (other != nullptr) first = other;
    }
    const Candidate* best = nullptr;
    for (const Candidate& c : u.readings)
        if ((SystemsOf(UnitAt(c.index)) & mine) != 0 && (!best || RanksBefore(c, *best)) &&
            SameUnitName(UnitAt(c.index).name, UnitAt(first->index).name))
            best = &c;
    return best != nullptr ? best : first;
}

// Units of `category` named after `unit`, which would convert: "watt hour"
// for a watt against an energy, "cubic meter" for a metre against a volume.
void NamedAfter(const T_unit& unit, const T_unit& other, std::vector<std::string>& near) {
    for (const T_unit& u : UnitTable())
        if (u.category_id == other.category_id && near.size() < 3 && u.name != other.name &&
            SystemTier(u.subcategory_id) == 0 &&
            (u.name.starts_with(unit.name + " ") || u.name == "cubic " + unit.name ||
             u.name == "square " + unit.name))
            near.push_back(UnitListLine(u));
}

QueryError Incompatible(const std::vector<const NamedUnit*>& named) {
    // Name the first two units that share no category, and the units named
    // after one of them that the other's category holds.
    for (std::size_t a = 0; a < named.size(); ++a)
        for (std::size_t b = a + 1; b < named.size(); ++b) {
            bool shared = false;
            for (const Candidate& c : named[a]->readings)
                shared = shared || Holds(*named[b], c.category_id);
            if (shared) continue;
            const Candidate* x = ForReader(*named[a]);
            const Candidate* y = ForReader(*named[b]);
            QueryError e{ErrorKind::kIncompatible,
                         Quoted(x->text) + " (" + CategoryName(x->category_id) + ") and " +
                             Quoted(y->text) + " (" + CategoryName(y->category_id) +
                             ") do not convert into each other",
                         {}};
            std::vector<std::string> from_x, to_y;
            NamedAfter(UnitAt(x->index), UnitAt(y->index), from_x);
            NamedAfter(UnitAt(y->index), UnitAt(x->index), to_y);
            if (from_x.size() + to_y.size() > 3)
                to_y.resize(from_x.size() >= 3 ? 0 : 3 - from_x.size());
            std::string these;
            for (const std::string& line : from_x)
                these += (these.empty() ? "" : ", ") + Quoted(line) + " to " + Quoted(y->text);
            for (const std::string& line : to_y)
                these += (these.empty() ? "" : ", ") + Quoted(x->text) + " to " + Quoted(line);
            if (!these.empty()) e.message += "; these convert: " + these;
            e.suggestions = std::move(from_x);
            e.suggestions.insert(e.suggestions.end(), to_y.begin(), to_y.end());
            return e;
        }
    return QueryError{ErrorKind::kIncompatible, "these units do not convert into each other", {}};
}

// A sum of quantities that no category holds together: "5 kg + 3 m". Words
// between them ("9.81 m/s^2 * 70 kg") make it no sum.
std::optional<QueryError> SumOfTwoKinds(const Side& side) {
    const std::vector<NamedUnit>& from = side.units;
    if (from.size() < 2 || !side.substance_words.empty()) return std::nullopt;
    for (const T_category& c : CategoryTable())
        if (std::all_of(from.begin(), from.end(),
                        [&](const NamedUnit& u) { return Holds(u, c.id); }))
            return std::nullopt;
    for (std::size_t a = 0; a < from.size(); ++a)
        for (std::size_t b = a + 1; b < from.size(); ++b) {
            bool shared = false;
            for (const Candidate& c : from[a].readings)
                shared = shared || Holds(from[b], c.category_id);
            if (shared || from[a].readings.empty() || from[b].readings.empty()) continue;
            const Candidate* x = ForReader(from[a]);
            const Candidate* y = ForReader(from[b]);
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(x->text) + " (" + CategoryName(x->category_id) + ") and " +
                                  Quoted(y->text) + " (" + CategoryName(y->category_id) +
                                  ") do not add up: a sum takes quantities of one kind",
                              {}};
        }
    return QueryError{ErrorKind::kIncompatible, "these quantities do not add up", {}};
}

// The refusal of a reading whose only picks put a mass and a volume on one
// side ("5 li + 2 l to N"): a sum takes quantities of one kind.
QueryError MixedSides(const std::vector<WordChoice>& words, const Reading& r, int category_id,
                      std::size_t from_words) {
    const auto volume = [&](std::size_t i) {
        const Candidate& c = *words[i].options[r.pick[i]];
        return category_id == kThroughDensity ? c.category_id == kCapacityAndVolume
                                              : UnitAt(c.index).reciprocal == 1;
    };
    const auto named = [&](std::size_t i) {
        return Quoted(UnitListLine(UnitAt(words[i].options[r.pick[i]]->index))) +
               (volume(i) ? " (a volume)" : " (a mass)");
    };
    const std::size_t split = std::min(from_words, words.size());
    for (const auto& [first, last] : {std::pair{std::size_t{0}, split}, {split, words.size()}})
        for (std::size_t i = first + 1; i < last; ++i)
            if (volume(i) != volume(first))
                return QueryError{ErrorKind::kIncompatible,
                                  named(first) + " and " + named(i) +
                                      " do not add up: a sum takes quantities of one kind",
                                  {}};
    return QueryError{ErrorKind::kIncompatible, "these quantities do not add up", {}};
}

// A sum whose reading takes a density that no substance named gives (water
// by default): "1 cup + 2 tbsp to g". A single quantity may take water's,
// but a sum weighed is a recipe's, and a recipe's ingredient is rarely water.
// (A volume and a mass never add up: MixedSides.)
std::optional<QueryError> SumThroughDensity(const Query& q) {
    if (q.from.size() < 2 || !q.substance_defaulted) return std::nullopt;
    const auto volume = [&](int unit) {
        const T_unit& u = UnitAt(unit);
        return q.through_density ? u.category_id == kCapacityAndVolume : u.reciprocal == 1;
    };
    const auto kind = [&](int unit) {
        return std::string(volume(unit) ? " (a volume)" : " (a mass)");
    };
    const int first = q.from.front().unit;
    const int out = q.to.back();
    return QueryError{ErrorKind::kNoSubstance,
                      "a sum of " + Quoted(UnitListLine(UnitAt(first))) + kind(first) + " to " +
                          Quoted(UnitListLine(UnitAt(out))) + kind(out) +
                          " takes a substance's density: name the substance",
                      {}};
}

// The substance rows that the words name, best first.
std::vector<Candidate> SubstancesNamed(const std::string& words) {
    if (words.empty()) return {};
    ResolveOptions o;
    o.kinds = kSubstances;
    o.worst = Match::kWords;
    o.max_results = 50;
    // Stray letters and stop words start many names; only words that name one count.
    o.naming_words = true;
    return Resolve(words, o);
}

// Whether the words look like a substance's at all ("can" of "330 ml can in
// fl oz" starts "candied lemon peel"): enough to leave them out where no
// density is needed, never to take a density from.
bool LooksLikeASubstance(const std::string& words, const std::vector<Candidate>& found) {
    if (!found.empty()) return true;
    if (words.size() < 3) return false;
    ResolveOptions o;
    o.kinds = kSubstances;
    o.worst = Match::kWords;
    o.max_results = 1;
    return !Resolve(words, o).empty();
}

// The row that the substance words name in the reading's table (either table
// for a reading through a density), or why none: words that only start
// several names ("milk": evaporated or powdered) pick none of them, since a
// guess would be a wrong density.
std::variant<Candidate, QueryError> SubstanceFor(const std::vector<Candidate>& found,
                                                 const std::string& words, int category_id,
                                                 bool& ambiguous) {
    const auto allowed = [&](const Candidate& c) {
        if (category_id == kThroughDensity) return true;
        return c.kind == (category_id == kCooking ? Kind::kCookingIngredient : Kind::kMaterial);
    };
    for (const Candidate& c : found) {
        if (!allowed(c)) continue;
        std::vector<std::string> rivals;
        for (const Candidate& d : found)
            if (&d != &c && d.kind == c.kind && d.match == c.match && d.exact_case == c.exact_case)
                rivals.emplace_back(d.text);
        if (rivals.empty()) return c;
        if (c.match <= Match::kKey) {
            ambiguous = true;
            return c;
        }
        QueryError e{ErrorKind::kUnknownSubstance,
                     "substance " + Quoted(words) + " could be " + Quoted(std::string(c.text)),
                     {std::string(c.text)}};
        for (const std::string& rival : rivals) {
            if (e.suggestions.size() == 3) break;
            e.message += " or " + Quoted(rival);
            e.suggestions.push_back(rival);
        }
        e.message += rivals.size() + 1 > e.suggestions.size() ? " (and others) in " : " in ";
        e.message += CategoryName(c.kind == Kind::kCookingIngredient ? kCooking : kWeightToVolume) +
                     "; name one of them";
        return e;
    }
    if (!found.empty()) {
        const bool cooking = found.front().kind == Kind::kCookingIngredient;
        return QueryError{ErrorKind::kNoSubstance,
                          Quoted(words) + " names a substance of " +
                              (cooking ? "Cooking" : "Weight to Volume") +
                              ", which does not hold all of these units",
                          {}};
    }
    std::vector<std::string> suggestions = Suggest(words, kSubstances);
    std::string message = UnknownMessage("substance", words, suggestions);
    return QueryError{ErrorKind::kUnknownSubstance, std::move(message), std::move(suggestions)};
}

struct Choice {
    Reading reading;
    std::vector<WordChoice> words;
    std::optional<Candidate> substance;  // where a named substance gives the density
    bool substance_ambiguous = false;
};

// The note's part on the density: "; substance: flour, U.S. all-purpose 0.528 kg/l".
std::string SubstanceNote(const Query& q) {
    if (q.substance_table == SubstanceTable::kNone || q.substance < 0) return "";
    const T_substance& sub = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)];
    return (q.substance_defaulted ? "; density: " : "; substance: ") + sub.name + " " +
           DensityText(sub.density) + (q.substance_defaulted ? ", no substance named" : "");
}

// The substance the query names, from either side or given apart from the
// words (as plainly a substance as "of flour"); two are refused.
std::optional<QueryError> TakeSubstance(Side& from, Side& to, std::string_view given_substance) {
    if (!given_substance.empty()) {
        const std::string& named =
            from.substance_words.empty() ? to.substance_words : from.substance_words;
        if (!named.empty())
            return QueryError{
                ErrorKind::kSyntax,
                "two substances: " + Quoted(std::string(given_substance)) + " and " + Quoted(named),
                {}};
        from.substance_words = given_substance;
        from.substance_of = true;
    }
    if (!from.substance_words.empty() && !to.substance_words.empty())
        return QueryError{ErrorKind::kSyntax,
                          "two substances: " + Quoted(from.substance_words) + " and " +
                              Quoted(to.substance_words),
                          {}};
    if (from.substance_words.empty()) {
        from.substance_words = std::move(to.substance_words);
        from.substance_of = to.substance_of;
    }
    return std::nullopt;
}

// A unit word with no reading, or a system named that has no such unit ("UK cup").
std::optional<QueryError> CheckNamedSystems(const std::vector<const NamedUnit*>& named) {
    for (const NamedUnit* u : named) {
        if (u->readings.empty()) return UnknownUnit(u->typed);
        std::vector<const Candidate*> readings;
        for (const Candidate& c : u->readings) readings.push_back(&c);
        if (u->qualifier != 0 && InSystem(readings, u->qualifier).empty()) {
            const std::string name = UnitAt(u->readings.front().index).name;
            return QueryError{ErrorKind::kUnknownUnit,
                              Quoted(u->typed) + ": the catalogue has no " +
                                  (u->qualifier == kUKBit   ? "British "
                                   : u->qualifier == kUSBit ? "U.S. "
                                                            : "metric ") +
                                  name + (name == "cup" ? " (a British cup is 284 ml)" : "") +
                                  "; name another system or leave it out",
                              {}};
        }
    }
    return std::nullopt;
}

// Every category that holds the words, its best reading, best first; and a
// volume against a mass of the everyday categories through a named
// substance's density, where no density category holds them both. None is
// an error that says why.
std::variant<std::vector<Choice>, QueryError> Readings(const std::vector<const NamedUnit*>& named,
                                                       const std::string& substance_words,
                                                       bool substance_of,
                                                       const std::vector<Candidate>& found,
                                                       const Context& ctx) {
    // A substance that the conversion does not need is left out, with a note,
    // when the words clearly stand for one ("of", or words like a substance's).
    const bool ignorable =
        substance_of || ctx.precious || LooksLikeASubstance(substance_words, found);
    std::vector<Choice> readings;
    bool density_feasible = false;
    std::optional<QueryError> substance_error;
    std::optional<QueryError> mixed_error;
    std::vector<int> ids;
    for (const T_category& c : CategoryTable()) ids.push_back(c.id);
    if (!substance_words.empty()) ids.push_back(kThroughDensity);
    for (const int id : ids) {
        std::vector<WordChoice> words = WordsIn(named, id);
        if (words.empty()) continue;
        density_feasible = density_feasible || UsesDensity(id);
        Reading r = BestReading(words, id, ctx);
        if (r.sides_mixed) {
            if (!mixed_error) mixed_error = MixedSides(words, r, id, ctx.from_words);
            continue;
        }
        const bool needs_density = MeetsVolume(words, r, id);
        Choice choice;
        if (!substance_words.empty() && needs_density) {
            std::variant<Candidate, QueryError> sub =
                SubstanceFor(found, substance_words, id, choice.substance_ambiguous);
            if (auto* e = std::get_if<QueryError>(&sub)) {
                if (!substance_error) substance_error = *e;
                continue;
            }
            choice.substance = std::get<Candidate>(sub);
        } else if (id == kThroughDensity) {
            continue;
        } else if (!substance_words.empty()) {
            const bool weighs = id == kMassAndWeight || id == kCapacityAndVolume || UsesDensity(id);
            if (!ignorable || !weighs) continue;
        }
        choice.reading = std::move(r);
        choice.words = std::move(words);
        readings.push_back(std::move(choice));
    }
    if (readings.empty()) {
        bool any = true;
        for (const T_category& c : CategoryTable()) {
            any = true;
            for (const NamedUnit* u : named) any = any && Holds(*u, c.id);
            if (any) break;
        }
        if (substance_error) return *substance_error;
        if (mixed_error) return *mixed_error;
        if (!any || substance_words.empty()) return Incompatible(named);
        if (found.empty()) return UnknownUnit(substance_words, kUnitsOnly | kSubstances);
        const Candidate* x = Best(*named.front());
        if (!density_feasible)
            return QueryError{ErrorKind::kNoSubstance,
                              "a substance (" + Quoted(found.front().text) +
                                  ") takes part only between a mass and a volume in Cooking or "
                                  "Weight to Volume, not in " +
                                  CategoryName(x->category_id),
                              {}};
        return Incompatible(named);
    }
    std::stable_sort(readings.begin(), readings.end(), [](const Choice& a, const Choice& b) {
        return a.reading.score < b.reading.score;
    });
    return readings;
}

// The density: the named substance, else water where a mass meets a volume.
void TakeDensity(Query& q, const std::optional<Candidate>& substance, bool needs_density) {
    if (q.through_density) {
        q.substance_table = substance->kind == Kind::kCookingIngredient
                                ? SubstanceTable::kCooking
                                : SubstanceTable::kMaterials;
        q.substance = substance->index;
        q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
    } else if (UsesDensity(q.category_id)) {
        q.substance_table =
            q.category_id == kCooking ? SubstanceTable::kCooking : SubstanceTable::kMaterials;
        if (substance) {
            q.substance = substance->index;
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
        } else if (needs_density) {
            q.substance = WaterRow(q.category_id);
            q.density = TableOf(q.substance_table)[static_cast<std::size_t>(q.substance)].density;
            q.substance_defaulted = true;
        }
    }
}

std::string ReadingHead(const Query& q) {
    std::string n = "read as: ";
    if (q.difference) n += "a difference of ";
    for (std::size_t i = 0; i < q.from.size(); ++i)
        n += (i ? " + " : "") + format_general(q.from[i].number) + " " +
             UnitListLine(UnitAt(q.from[i].unit));
    n += " -> ";
    for (std::size_t k = 0; k < q.to.size(); ++k) {
        n += k ? " + " : "";
        const bool last = k + 1 == q.to.size();
        if (last && q.fraction_denominator > 1)
            n += "1/" + std::to_string(q.fraction_denominator) + " ";
        else if (last && q.fraction_denominator == 1)
            n += "whole ";
        n += UnitListLine(UnitAt(q.to[k]));
        if (last && q.fraction_family != FractionFamily::kNone) n += " as a fraction";
    }
    return n;
}

// The note: "read as: ...", the category where another could be meant, the
// density, a substance left out, each choice among readings and the rule
// that made it, the size of a unit that is easily mistaken, and the
// categories that fit as well. Each part but the first marks the query as
// ambiguous.
void WriteNote(Query& q, const std::vector<Choice>& readings, const std::string& substance_words,
               bool substance_ignored, const Context& ctx) {
    const Reading& best = readings.front().reading;
    const std::vector<WordChoice>& words = readings.front().words;
    std::vector<int> also;  // categories that fit as well as the chosen one
    for (std::size_t k = 1; k < readings.size(); ++k) {
        const Score& s = readings[k].reading.score;
        if (readings[k].reading.category_id != kThroughDensity &&
            std::equal(s.begin(), s.begin() + kRuleMatch + 1, best.score.begin()))
            also.push_back(readings[k].reading.category_id);
    }
    std::string& n = q.read_as;
    n = ReadingHead(q);
    const bool category_choice =
        readings.size() > 1 && readings[1].reading.score[kRuleDensity] == best.score[kRuleDensity];
    if (q.through_density)
        n += " (" + CategoryName(kThroughDensity) + ")";
    else if (q.substance_table != SubstanceTable::kNone || category_choice)
        n += " (" + CategoryName(q.category_id) + ")";
    n += SubstanceNote(q);
    if (substance_ignored) {
        q.ambiguous = true;
        n += "; " + Quoted(substance_words) +
             " left out: " + "no density is needed between these units";
    }
    if (!ctx.food_calories.empty()) {
        q.ambiguous = true;
        q.by_its_number = true;
        n += "; " + ctx.food_calories + " as food Calories (100 or more are a meal's or a diet's)";
    }
    if (!ctx.oil_barrel.empty()) {
        q.ambiguous = true;
        n += "; " + ctx.oil_barrel + " as oil barrel (42 U.S. gallons, beside " +
             Quoted(substance_words) + ")";
    }
    NoteChoices(words, best, ctx, n, q.ambiguous);
    std::vector<int> sized;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const T_unit& u = UnitAt(words[i].options[best.pick[i]]->index);
        if (std::find(sized.begin(), sized.end(), u.id) != sized.end()) continue;
        sized.push_back(u.id);
        std::string size = DataSize(u, q.category_id);
        if (size.empty()) size = Definition(u);
        if (size.empty()) continue;
        n += "; " + size;
        q.ambiguous = true;
    }
    if (!also.empty()) {
        q.ambiguous = true;
        n += "; also ";
        for (std::size_t i = 0; i < also.size(); ++i) n += (i ? ", " : "") + CategoryName(also[i]);
    }
}

namespace {

// The fewest spelt-out calories read as food Calories (the note says 100).
constexpr Real kFoodCalories = 100;

// "1 barrel of Brent crude to l": beside oil a barrel is the oil barrel, not
// the liquid barrel of 31.5 gallons, unless the word names another system
// ("UK barrel") or a list line. Whether a word was so read.
bool ReadAsOilBarrel(NamedUnit& u) {
    if (u.typed.find('[') != std::string::npos ||
        ((u.qualifier | NamedSystems(u.typed)) & ~kUSBit) != 0)
        return false;
    const bool barrel = std::any_of(u.readings.begin(), u.readings.end(), [](const Candidate& c) {
        return c.category_id == kCapacityAndVolume && UnitAt(c.index).name == "barrel";
    });
    if (!barrel) return false;
    std::vector<Candidate> oil = ExactUnits("oil barrel [u.s. liquid]");
    if (oil.empty()) return false;
    u.readings = std::move(oil);
    return true;
}

}  // namespace

void NoteDifference(Query& q, std::string_view word) {
    q.difference = true;
    constexpr std::string_view kLead = "read as: ";
    if (q.read_as.starts_with(kLead)) q.read_as.insert(kLead.size(), "a difference of ");
    q.read_as +=
        "; " + Quoted(word) + " asks for a difference: the degrees' sizes alone, no zero point";
}

// One reading of the two sides: the reading that the rules rank first, unless
// a rule refuses it, with its units, density and note.
ReadResult Combine(Side from, Side to, std::string text, std::string_view given_substance,
                   const std::vector<std::string>& ignored) {
    if (std::optional<QueryError> e = TakeSubstance(from, to, given_substance)) return *e;
    const std::string& substance_words = from.substance_words;

    std::variant<std::string, QueryError> degrees = TakeBareDegrees(from, to);
    if (auto* e = std::get_if<QueryError>(&degrees)) return *e;

    Context ctx;
    ctx.reader = Reader().system;
    ctx.from_words = from.units.size();
    ctx.precious = IsPreciousMetal(substance_words);
    ctx.substance_named = !substance_words.empty();
    {
        const std::string w = AsciiLowered(substance_words);
        ctx.oil = w.find("oil") != std::string::npos || w.find("crude") != std::string::npos ||
                  w.find("petroleum") != std::string::npos ||
                  // German: "Öl", "Rohöl", "Erdöl"
                  w == "\xC3\x96l" || w == "\xC3\xB6l" ||
                  w.find("roh\xC3\xB6l") != std::string::npos ||
                  w.find("erd\xC3\xB6l") != std::string::npos;
    }
    if (ctx.oil)
        for (std::vector<NamedUnit>* side : {&from.units, &to.units})
            for (NamedUnit& u : *side)
                if (ReadAsOilBarrel(u) && ctx.oil_barrel.empty()) ctx.oil_barrel = u.typed;
    // "2000 calories to kJ": a count of a meal's or a diet's size is of food
    // Calories; a physicist's calories are few, and a small count stays
    // refused as either.
    if (from.units.size() == 1 && from.quantities.size() == 1 &&
        from.quantities[0].number >= kFoodCalories &&
        // English calories only: German "1000 Kalorien" are as often the small ones.
        from.units[0].typed.starts_with("calorie")) {
        NamedUnit& u = from.units[0];
        const bool calorie = std::any_of(
            u.readings.begin(), u.readings.end(),
            [](const Candidate& c) { return UnitAt(c.index).id == SingledOut().calorie; });
        std::vector<Candidate> food = ExactUnits("kilocalorie (thermochemical) [common]");
        if (calorie && !food.empty()) {
            u.readings = std::move(food);
            ctx.food_calories = u.typed;
        }
    }
    const std::vector<Candidate> found = SubstancesNamed(substance_words);
    std::string poured;
    {
        std::vector<NamedUnit*> all;
        for (NamedUnit& u : from.units) all.push_back(&u);
        for (NamedUnit& u : to.units) all.push_back(&u);
        if (std::optional<QueryError> e = ReadOuncesOfALiquid(all, found, substance_words, poured))
            return *e;
    }
    for (NamedUnit& u : from.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    for (NamedUnit& u : to.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    std::vector<const NamedUnit*> named;
    for (const NamedUnit& u : from.units) named.push_back(&u);
    for (const NamedUnit& u : to.units) named.push_back(&u);
    if (std::optional<QueryError> e = CheckNamedSystems(named)) return *e;
    if (std::optional<QueryError> e = SumOfTwoKinds(from)) return *e;

    std::variant<std::vector<Choice>, QueryError> ranked =
        Readings(named, substance_words, from.substance_of, found, ctx);
    if (auto* e = std::get_if<QueryError>(&ranked)) {
        // "1 ton of refrigeration to kW": a unit with an "of" phrase that
        // names no substance is a unit the catalogue does not hold, not a ton.
        if (e->kind == ErrorKind::kIncompatible && from.substance_of && found.empty() &&
            !from.units.empty())
            return UnknownUnit(from.units.back().typed + " of " + substance_words);
        return *e;
    }
    const std::vector<Choice>& readings = std::get<std::vector<Choice>>(ranked);
    const Reading& best = readings.front().reading;
    const std::vector<WordChoice>& words = readings.front().words;
    if (std::optional<QueryError> refused = Refusal(words, best, ctx)) return *refused;

    Query q;
    q.text = std::move(text);
    q.through_density = best.category_id == kThroughDensity;
    q.category_id = q.through_density ? kWeightToVolume : best.category_id;
    // The substance: needed only where a mass meets a volume.
    const bool needs_density = MeetsVolume(words, best, best.category_id);
    const bool substance_ignored = !substance_words.empty() && !needs_density;
    // "10 kg not in lb": a word that changes the meaning is never left out.
    if (substance_ignored)
        for (const std::string& w : SplitString(" ", substance_words, 0))
            if (ChangesTheMeaning(w) || (best.category_id == kTemperature && AsksForDifference(w)))
                return UnknownUnit(w);
    // "2 liter soda in grams" is a soft drink's bottle, which no table holds;
    // read as baking soda it weighed 1.12 kg a litre. Where no density is
    // needed ("12 oz can of soda in ml") the drink is only a word around it.
    if (needs_density && IsADrinkWord(substance_words))
        return QueryError{ErrorKind::kUnknownSubstance,
                          Quoted(substance_words) +
                              (AsciiLowered(substance_words).find("soda") != std::string::npos
                                   ? " may be baking soda or a soft drink: write \"baking "
                                     "soda\", or leave the word out for a drink"
                                   : " is a drink that no density table holds: leave it out "
                                     "to convert its volume"),
                          {}};
    if (!substance_words.empty() && needs_density)
        q.ambiguous = readings.front().substance_ambiguous;

    // The units, each as the chosen reading takes it.
    for (std::size_t i = 0; i < from.units.size(); ++i) {
        from.quantities[i].unit = words[i].options[best.pick[i]]->index;
        q.from.push_back(from.quantities[i]);
    }
    for (std::size_t k = 0; k < to.units.size(); ++k) {
        const std::size_t i = from.units.size() + k;
        q.to.push_back(words[i].options[best.pick[i]]->index);
    }
    q.fraction_denominator = to.fraction;
    if (std::optional<QueryError> e = CheckOutputs(q)) return *e;

    TakeDensity(q, readings.front().substance, needs_density);
    if (std::optional<QueryError> e = SumThroughDensity(q)) return *e;
    WriteNote(q, readings, substance_words, substance_ignored, ctx);
    if (const std::string& note = std::get<std::string>(degrees); !note.empty()) {
        q.ambiguous = true;
        q.read_as += "; " + note;
    }
    if (!poured.empty()) q.read_as += "; " + poured;
    if (!ignored.empty()) {
        q.ambiguous = true;
        q.read_as += "; ignored: ";
        for (std::size_t i = 0; i < ignored.size(); ++i) q.read_as += (i ? ", " : "") + ignored[i];
    }
    return q;
}

namespace {

// The words of a phrase before the quantity, for the note: the "1" that "a"
// became is named as typed ("a football pitch of").
void NamePhrase(const std::vector<Token>& t, std::size_t at, std::size_t n, const std::string& text,
                std::vector<std::string>& leading) {
    for (std::size_t k = at; k < at + n; ++k) {
        const std::string lower = AsciiLowered(text.substr(0, 3));
        if (k == 0 && t[k].text == "1" && (lower == "an " || lower.starts_with("a ")))
            leading.push_back(text.substr(0, lower == "an " ? 2 : 1));
        else
            leading.push_back(t[k].text);
    }
}

// "45 lb plate in kg": the side's substance words left out as nouns after the
// quantity (reader/around.cpp), where the query then reads, without a density.
ReadResult WithoutNounsAfter(Side from, Side to, const std::string& text,
                             std::vector<std::string> ignored) {
    if (!AreNounsAfterQuantity(from, to)) return QueryError{};
    for (const std::string& w : SplitString(" ", from.substance_words, 0)) ignored.push_back(w);
    from.substance_words.clear();
    from.substance_of = false;
    ReadResult r = Combine(std::move(from), std::move(to), text, {}, ignored);
    // Never a density taken for want of the words left out ("1 cup flower").
    if (const Query* q = std::get_if<Query>(&r);
        q == nullptr || q->through_density || UsesDensity(q->category_id))
        return QueryError{};
    return r;
}

ReadResult ReadSides(const std::vector<Token>& t, std::string text,
                     std::string_view given_substance, bool phrase);

}  // namespace

ReadResult ReadTokens(const std::vector<Token>& t, std::string text,
                      std::string_view given_substance) {
    if (t.empty()) return QueryError{ErrorKind::kEmpty, "empty query", {}};
    // Every split of the words is tried, so the words are bounded.
    if (t.size() > kMaxWords)
        return QueryError{
            ErrorKind::kSyntax, "a query of more than " + std::to_string(kMaxWords) + " words", {}};
    ReadResult r = ReadSides(t, text, given_substance, false);
    if (std::holds_alternative<Query>(r)) return r;
    // "3 bed house 1000 sq ft in m2": a phrase before the quantity, only where
    // the query does not read as typed.
    UntoldErrors untold;
    ReadResult again = ReadSides(t, std::move(text), given_substance, true);
    return std::holds_alternative<Query>(again) ? again : r;
}

namespace {

ReadResult ReadSides(const std::vector<Token>& t, std::string text,
                     std::string_view given_substance, bool phrase) {
    // Stray words before the first number ("body temperature 37 c in f") are
    // left out, by the rule in reader/sides.cpp.
    std::size_t first = 0;
    while (first < t.size() && t[first].kind == TokenKind::kWord) ++first;
    std::vector<std::string> leading;
    if (first == t.size() || (first < t.size() && t[first].kind != TokenKind::kNumber &&
                              t[first].kind != TokenKind::kFraction))
        first = 0;
    for (std::size_t k = 0; k < first; ++k) {
        if (!IsLeadingStrayWord(t, k, first) && !(phrase && MayLeadTheQuantity(t, k, first))) {
            first = 0;
            leading.clear();
            break;
        }
        leading.push_back(t[k].text);
    }
    if (t[first].kind != TokenKind::kNumber && t[first].kind != TokenKind::kFraction)
        return NotANumber(t[first].text);
    if (phrase) {
        const std::size_t n = PhraseBeforeQuantity(t, first);
        if (n == 0 && leading.empty()) return QueryError{};
        NamePhrase(t, first, n, text, leading);
        first += n;
    }
    auto attempt = [&](std::size_t from_end, std::size_t to_begin) -> ReadResult {
        SideResult from = ReadFrom(t, first, from_end);
        SideResult to = ReadTo(t, to_begin, t.size());
        // "0.25 as a percent": a number alone counts plain units of one.
        if (std::holds_alternative<QueryError>(from) && std::holds_alternative<Side>(to) &&
            CountsPlainUnits(t, first, from_end, std::get<Side>(to))) {
            std::vector<Token> counted(t.begin() + static_cast<std::ptrdiff_t>(first),
                                       t.begin() + static_cast<std::ptrdiff_t>(from_end));
            counted.push_back({"unit", TokenKind::kWord});
            from = ReadFrom(counted, 0, counted.size());
        }
        if (auto* e = std::get_if<QueryError>(&from)) return *e;
        if (auto* e = std::get_if<QueryError>(&to)) return *e;
        std::vector<std::string> ignored;
        TakeLeadingWords(leading, std::get<Side>(from), std::get<Side>(to), ignored);
        if (given_substance.empty())
            LeaveOutStrayWords(std::get<Side>(from), std::get<Side>(to), ignored);
        // "100 km in Meilen": with no separator taken, "in" would be the inch
        // only because the word after it was left out; the word is what is
        // wrong.
        if (from_end == to_begin && t[to_begin].kind == TokenKind::kSeparator &&
            ignored.size() > leading.size())
            return UnknownUnit(Join(t, to_begin + 1, t.size()));
        // "10 K Unterschied in F" read as temperatures would be a number not
        // meant; a rise of 10 m is 10 m all the same.
        for (const std::string& w : ignored)
            if (AsksForDifference(w))
                for (const Side* s : {&std::get<Side>(from), &std::get<Side>(to)})
                    for (const NamedUnit& u : s->units)
                        if (Holds(u, kTemperature)) return UnknownUnit(w);
        ReadResult r =
            Combine(std::get<Side>(from), std::get<Side>(to), text, given_substance, ignored);
        if (std::holds_alternative<QueryError>(r) && given_substance.empty()) {
            UntoldErrors untold;
            ReadResult without = WithoutNounsAfter(std::get<Side>(std::move(from)),
                                                   std::get<Side>(std::move(to)), text, ignored);
            if (std::holds_alternative<Query>(without)) return without;
        }
        return r;
    };
    // The error to report: the first one found, unless it only says that a
    // separator was taken for the wrong one ("unexpected "to"").
    std::optional<QueryError> first_error;
    // Once an error that no later one replaces is kept, the later ones go unsaid.
    std::optional<UntoldErrors> untold;
    auto keep = [&](const ReadResult& r) {
        const QueryError& e = std::get<QueryError>(r);
        const bool weak = e.kind == ErrorKind::kUnexpected;
        if (!first_error || (first_error->kind == ErrorKind::kUnexpected && !weak)) first_error = e;
        if (first_error->kind != ErrorKind::kUnexpected && !untold) untold.emplace();
    };
    // The last separator that leaves a readable query counts.
    for (std::size_t p = t.size() - 1; p >= first + 1; --p) {
        if (t[p].kind != TokenKind::kSeparator || p + 1 >= t.size()) continue;
        ReadResult r = attempt(p, p + 1);
        if (std::holds_alternative<Query>(r)) return r;
        keep(r);
    }
    // No separator: "10 mi km". The shortest target first.
    for (std::size_t s = t.size() - 1; s >= first + 2; --s) {
        ReadResult r = attempt(s, s);
        if (std::holds_alternative<Query>(r)) return r;
        keep(r);
    }
    // "12 MB + 34 kB + 56 bytes", "5 ft + 3 in + 1/2 in": a sum without a
    // target is told in its last unit, as "5 ft 3 in" is in inches.
    SideResult from = ReadFrom(t, first, t.size());
    if (Side* sum = std::get_if<Side>(&from); sum != nullptr && sum->quantities.size() > 1) {
        Side to;
        to.units.push_back(sum->units.back());
        std::vector<std::string> ignored;
        TakeLeadingWords(leading, *sum, to, ignored);
        if (given_substance.empty()) LeaveOutStrayWords(*sum, to, ignored);
        return Combine(std::move(*sum), std::move(to), text, given_substance, ignored);
    }
    if (first_error) return *first_error;
    // A number and at most one more word.
    if (auto* e = std::get_if<QueryError>(&from)) return *e;
    return QueryError{ErrorKind::kNoTarget, "nothing to convert to (add \"to UNIT\")", {}};
}

}  // namespace

}  // namespace query::detail
