// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "query/reading.h"
#include "query/sides.h"
#include "query/words.h"

namespace query::detail {

// ---------------------------------------------------------------------------
// One reading of the whole query: the category, each word's unit, the density
// and the note. The rules that choose live in query/reading.h.

// The reading a refusal names: the best in the reader's own system ("pint"
// is the British pint for a British reader), else the best.
const Candidate* ForReader(const NamedUnit& u) {
    const unsigned mine = SystemBit(Reader().system);
    const Candidate* best = nullptr;
    for (const Candidate& c : u.readings)
        if ((SystemsOf(UnitAt(c.index)) & mine) != 0 && (!best || RanksBefore(c, *best))) best = &c;
    return best != nullptr ? best : Best(u);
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
    std::vector<int> ids;
    for (const T_category& c : CategoryTable()) ids.push_back(c.id);
    if (!substance_words.empty()) ids.push_back(kThroughDensity);
    for (const int id : ids) {
        std::vector<WordChoice> words = WordsIn(named, id);
        if (words.empty()) continue;
        density_feasible = density_feasible || UsesDensity(id);
        Reading r = BestReading(words, id, ctx);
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

    Context ctx;
    ctx.reader = Reader().system;
    ctx.precious = IsPreciousMetal(substance_words);
    ctx.substance_named = !substance_words.empty();
    {
        const std::string w = AsciiLowered(substance_words);
        ctx.oil = w.find("oil") != std::string::npos || w.find("crude") != std::string::npos ||
                  w.find("petroleum") != std::string::npos;
    }
    if (ctx.oil)
        for (std::vector<NamedUnit>* side : {&from.units, &to.units})
            for (NamedUnit& u : *side)
                if (ReadAsOilBarrel(u) && ctx.oil_barrel.empty()) ctx.oil_barrel = u.typed;
    for (NamedUnit& u : from.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    for (NamedUnit& u : to.units) AddContextReadings(u, ctx.substance_named, ctx.precious);
    std::vector<const NamedUnit*> named;
    for (const NamedUnit& u : from.units) named.push_back(&u);
    for (const NamedUnit& u : to.units) named.push_back(&u);
    if (std::optional<QueryError> e = CheckNamedSystems(named)) return *e;

    const std::vector<Candidate> found = SubstancesNamed(substance_words);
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
    WriteNote(q, readings, substance_words, substance_ignored, ctx);
    if (!ignored.empty()) {
        q.ambiguous = true;
        q.read_as += "; ignored: ";
        for (std::size_t i = 0; i < ignored.size(); ++i) q.read_as += (i ? ", " : "") + ignored[i];
    }
    return q;
}

ReadResult ReadTokens(const std::vector<Token>& t, std::string text,
                      std::string_view given_substance) {
    if (t.empty()) return QueryError{ErrorKind::kEmpty, "empty query", {}};
    // Every split of the words is tried, so the words are bounded.
    if (t.size() > kMaxWords)
        return QueryError{
            ErrorKind::kSyntax, "a query of more than " + std::to_string(kMaxWords) + " words", {}};
    // Stray words before the first number ("body temperature 37 c in f") are
    // left out, by the rule in query/sides.cpp.
    std::size_t first = 0;
    while (first < t.size() && t[first].kind == TokenKind::kWord) ++first;
    std::vector<std::string> leading;
    if (first == t.size() || (first < t.size() && t[first].kind != TokenKind::kNumber &&
                              t[first].kind != TokenKind::kFraction))
        first = 0;
    for (std::size_t k = 0; k < first; ++k) {
        if (!IsStrayWord(t[k].text, false)) {
            first = 0;
            leading.clear();
            break;
        }
        leading.push_back(t[k].text);
    }
    if (t[first].kind != TokenKind::kNumber && t[first].kind != TokenKind::kFraction)
        return NotANumber(t[first].text);
    auto attempt = [&](std::size_t from_end, std::size_t to_begin) -> ReadResult {
        SideResult from = ReadFrom(t, first, from_end);
        if (auto* e = std::get_if<QueryError>(&from)) return *e;
        SideResult to = ReadTo(t, to_begin, t.size());
        if (auto* e = std::get_if<QueryError>(&to)) return *e;
        std::vector<std::string> ignored = leading;
        if (given_substance.empty())
            LeaveOutStrayWords(std::get<Side>(from), std::get<Side>(to), ignored);
        return Combine(std::get<Side>(std::move(from)), std::get<Side>(std::move(to)), text,
                       given_substance, ignored);
    };
    // The error to report: the first one found, unless it only says that a
    // separator was taken for the wrong one ("unexpected "to"").
    std::optional<QueryError> first_error;
    // Once an error that no later one replaces is kept, the later ones go unsaid.
    std::optional<UntoldErrors> untold;
    auto keep = [&](const ReadResult& r) {
        const QueryError& e = std::get<QueryError>(r);
        const bool weak = e.message.starts_with("unexpected ");
        if (!first_error || (first_error->message.starts_with("unexpected ") && !weak))
            first_error = e;
        if (!first_error->message.starts_with("unexpected ") && !untold) untold.emplace();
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
    if (first_error) return *first_error;
    // A number and at most one more word.
    SideResult from = ReadFrom(t, first, t.size());
    if (auto* e = std::get_if<QueryError>(&from)) return *e;
    return QueryError{ErrorKind::kNoTarget, "nothing to convert to (add \"to UNIT\")", {}};
}

}  // namespace query::detail
