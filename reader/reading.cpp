// SPDX-License-Identifier: GPL-3.0-or-later
// The readings a word can have in a query, listed and scored by the rule
// table of reader/reading.h.
#include "reader/reading.h"

#include <algorithm>

#include "engine/conversion.h"
#include "reader/words.h"

namespace query {

std::vector<Candidate> ExactUnits(std::string_view text) {
    ResolveOptions o;
    o.kinds = kUnitsOnly;
    o.worst = Match::kKey;
    o.ranked = false;
    std::vector<Candidate> found = Resolve(text, o);
    // "tablespoon [european]", "cups [european]": a system in brackets after
    // any name of the unit, not only after the list line's own name, decides
    // which of its namesakes is meant.
    const std::size_t open = text.rfind(" [");
    if (!found.empty() || open == std::string_view::npos || !text.ends_with(']')) return found;
    const std::string key = AsciiLowered(text.substr(open + 2, text.size() - open - 3));
    for (const Candidate& c : Resolve(text.substr(0, open), o))
        if (AsciiLowered(SubcategoryKey(UnitAt(c.index).subcategory_id)) == key) found.push_back(c);
    if (!found.empty()) return found;
    // "tablespoon [european]" for the list line "table spoon [european]": the
    // name as typed, blanks and a plural's s aside.
    const auto squeezed = [](std::string_view s) {
        std::string out;
        for (char ch : s)
            if (ch != ' ') out += AsciiLower(ch);
        return out;
    };
    const std::string name = squeezed(text.substr(0, open));
    const std::vector<T_unit>& units = UnitTable();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string unit = squeezed(units[i].name);
        if ((name == unit || name == unit + "s") &&
            AsciiLowered(SubcategoryKey(units[i].subcategory_id)) == key)
            for (const Candidate& c : Resolve(UnitListLine(units[i]), o))
                if (c.index == static_cast<int>(i)) found.push_back(c);
    }
    return found;
}

const T_unit& UnitAt(int index) { return UnitRowAt(static_cast<std::size_t>(index)); }

std::string CategoryName(int id) {
    if (id == kThroughDensity) return "Capacity and Volume against Mass and Weight";
    return ::CategoryName(id);
}

bool IsPreciousMetal(std::string_view words) {
    const std::string w = AsciiLowered(words);
    for (const std::string_view metal : {"gold", "silver", "platinum", "palladium"})
        if (w == metal || w.starts_with(std::string(metal) + " ")) return true;
    return false;
}

bool IsCapitalCalorie(const NamedUnit& w) { return w.typed.starts_with("Cal"); }
bool IsSpeltCalorie(const NamedUnit& w) {
    // German's Kalorie is the same word, with the same two meanings.
    return w.typed.starts_with("calorie") || w.typed.starts_with("Kalorie") ||
           w.typed.starts_with("kalorie");
}

bool IsDry(const T_unit& u) {
    return (SubcategoryTraitsOf(u.subcategory_id) & kDryMeasure) != 0 ||
           u.id == SingledOut().dry_gallon_by_weight;
}

namespace {

bool IsVolume(const Candidate& c, int category_id) {
    if (category_id == kThroughDensity) return c.category_id == kCapacityAndVolume;
    return UsesDensity(category_id) && UnitAt(c.index).reciprocal == 1;
}

bool IsLiquid(const T_unit& u) {
    return (SubcategoryTraitsOf(u.subcategory_id) & kLiquidMeasure) != 0 ||
           u.id == SingledOut().fluid_gallon_by_weight;
}

// Dry measure in the query: a word that has no liquid reading took a dry one
// ("peck", "bushel"), so its quarts and pints are dry ones too.
bool DryContext(const std::vector<WordChoice>& words, const std::vector<std::size_t>& pick) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!IsDry(UnitAt(words[i].options[pick[i]]->index))) continue;
        bool liquid = false;
        for (const Candidate* o : words[i].options) liquid = liquid || IsLiquid(UnitAt(o->index));
        if (!liquid) return true;
    }
    return false;
}

}  // namespace

bool IsTableCalorie(const T_unit& u) {
    return u.id == SingledOut().calorie || u.id == SingledOut().kilocalorie;
}

bool IsDesktopPoint(const T_unit& u) {
    return u.id == SingledOut().desktop_point || u.id == SingledOut().desktop_pica;
}

namespace {

bool IsOldPrintersPoint(const T_unit& u) {
    return (u.name == "point" || u.name == "pica") && !IsDesktopPoint(u);
}

int ConventionPenalty(const WordChoice& w, const Candidate& c, const Context& ctx, bool dry) {
    const T_unit& u = UnitAt(c.index);
    int penalty = 0;
    if (ctx.precious && (u.name == "ounce" || u.name == "pound") && !IsTroy(u)) ++penalty;
    if (IsCapitalCalorie(*w.word) &&
        (u.id == SingledOut().calorie || u.id == SingledOut().calorie_th))
        ++penalty;
    // Food labels, thermochemistry and GNU units mean the thermochemical
    // calorie; the International Table one is asked for by its list line.
    if (IsTableCalorie(u))
        for (const Candidate* o : w.options)
            if (const int id = UnitAt(o->index).id;
                id == SingledOut().calorie_th || id == SingledOut().kilocalorie_th) {
                ++penalty;
                break;
            }
    // Type is set in desktop-publishing points now; the ATA and Didot points
    // and picas are the old foundries'.
    if (IsOldPrintersPoint(u))
        for (const Candidate* o : w.options)
            if (IsDesktopPoint(UnitAt(o->index))) {
                ++penalty;
                break;
            }
    // Liquid measure before dry, but dry with dry.
    if (dry ? IsLiquid(u) : IsDry(u))
        for (const Candidate* o : w.options)
            if (dry ? IsDry(UnitAt(o->index)) : IsLiquid(UnitAt(o->index))) {
                ++penalty;
                break;
            }
    return penalty;
}

}  // namespace

Score ScoreOf(const std::vector<WordChoice>& words, const std::vector<std::size_t>& pick,
              int category_id, const Context& ctx) {
    Score s{};
    bool mass = false, volume = false;
    unsigned shared = kEverySystem;
    const bool dry = DryContext(words, pick);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordChoice& w = words[i];
        const Candidate& c = *w.options[pick[i]];
        const unsigned systems = SystemsOf(UnitAt(c.index));
        (IsVolume(c, category_id) ? volume : mass) = true;
        // GNU units' "brpint in floz": the one-word name holds the other
        // units to its system, as a word of several systems does.
        if (w.multi_system || OneWordSystem(w.word->typed) != 0) shared &= systems;
        if (w.multi_system) {
            // A historical unit (the Roman quart) is no reader's system, though
            // no one system owns it: ranked after every system's own.
            s[kRuleYourSystem] +=
                SystemTier(c.subcategory_id) > 1 ? 3 : SystemRank(systems, ctx.reader);
        } else if (ctx.reader != MeasureSystem::kMetric && systems != kEverySystem &&
                   (systems & SystemBit(ctx.reader)) == 0 &&
                   (w.family[pick[i]] & SystemBit(ctx.reader)) != 0) {
            s[kRuleYourSystem] += 3;  // the reader's size is elsewhere
        }
        s[kRuleConvention] += ConventionPenalty(w, c, ctx, dry);
        s[kRuleCase] += c.exact_case ? 0 : 1;
        s[kRuleMatch] += static_cast<int>(c.match);
        s[kRuleCommon] += SystemTier(c.subcategory_id);
        s[kRuleOrder] += static_cast<int>(pick[i]);
    }
    const bool density = UsesDensity(category_id) || category_id == kThroughDensity;
    s[kRuleDensity] = density && !(mass && volume && ctx.substance_named) ? 1 : 0;
    s[kRuleTable] = category_id == kThroughDensity ? 1 : 0;
    s[kRuleOneSystem] = shared == 0 ? 1 : 0;
    s[kRuleCategory] = category_id == kWeightToVolume   ? 0
                       : category_id == kCooking        ? 1
                       : category_id == kThroughDensity ? 2
                                                        : 3 + category_id;
    // A unit that stands in for another category's quantity (Mass and
    // Weight's newton) ranks after that category's own.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int quantity = QuantityCategoryOf(UnitAt(words[i].options[pick[i]]->index));
        if (quantity != 0 && quantity != category_id) {
            s[kRuleCategory] += 1000;
            break;
        }
    }
    return s;
}

std::vector<WordChoice> WordsIn(const std::vector<const NamedUnit*>& named, int category_id) {
    std::vector<WordChoice> words;
    for (const NamedUnit* u : named) {
        WordChoice w;
        w.word = u;
        for (const Candidate& c : u->readings) {
            const bool through =
                category_id == kThroughDensity &&
                (c.category_id == kMassAndWeight || c.category_id == kCapacityAndVolume);
            if (c.category_id != category_id && !through) continue;
            bool seen = false;
            for (const Candidate*& o : w.options)
                if (o->index == c.index) {
                    seen = true;
                    if (RanksBefore(c, *o)) o = &c;
                }
            if (!seen) w.options.push_back(&c);
        }
        if (w.options.empty()) return {};
        if (u->qualifier != 0) {
            w.options = InSystem(w.options, u->qualifier);
            if (w.options.empty()) return {};
        }
        std::stable_sort(
            w.options.begin(), w.options.end(),
            [](const Candidate* a, const Candidate* b) { return RanksBefore(*a, *b); });
        unsigned all = 0, common = kEverySystem;
        for (const Candidate* o : w.options) {
            const unsigned s = SystemsOf(UnitAt(o->index));
            all |= s;
            common &= s;
        }
        w.multi_system = all != common;
        for (const Candidate* o : w.options) {
            unsigned family = 0;
            const std::string& name = UnitAt(o->index).name;
            for (const Candidate& r : u->readings) {
                const T_unit& other = UnitAt(r.index);
                const unsigned systems = SystemsOf(other);
                if (systems != kEverySystem && SameUnitName(other.name, name)) family |= systems;
            }
            w.family.push_back(family);
        }
        words.push_back(std::move(w));
    }
    return words;
}

namespace {

// Where a mass can meet a volume, one side holds a mass and a volume
// ("5 li + 0 l": a Chinese weight and a litre, added up).
bool MixesSides(const std::vector<WordChoice>& words, const std::vector<std::size_t>& pick,
                int category_id, std::size_t from_words) {
    if (from_words == SIZE_MAX) return false;
    if (!UsesDensity(category_id) && category_id != kThroughDensity) return false;
    const auto mixed = [&](std::size_t first, std::size_t last) {
        bool mass = false, volume = false;
        for (std::size_t i = first; i < last; ++i)
            (IsVolume(*words[i].options[pick[i]], category_id) ? volume : mass) = true;
        return mass && volume;
    };
    const std::size_t split = std::min(from_words, words.size());
    return mixed(0, split) || mixed(split, words.size());
}

}  // namespace

// The best reading inside one category: every combination when they are few,
// else each word on its own; a pick that mixes a mass and a volume on one
// side only when no other is left.
Reading BestReading(const std::vector<WordChoice>& words, int category_id, const Context& ctx) {
    Reading best;
    best.category_id = category_id;
    best.pick.assign(words.size(), 0);
    best.score = ScoreOf(words, best.pick, category_id, ctx);
    best.sides_mixed = MixesSides(words, best.pick, category_id, ctx.from_words);
    const auto consider = [&](const std::vector<std::size_t>& pick) {
        const bool mixed = MixesSides(words, pick, category_id, ctx.from_words);
        if (mixed && !best.sides_mixed) return;
        const Score s = ScoreOf(words, pick, category_id, ctx);
        if ((best.sides_mixed && !mixed) || s < best.score) {
            best.score = s;
            best.pick = pick;
            best.sides_mixed = mixed;
        }
    };
    std::size_t combinations = 1;
    for (const WordChoice& w : words) {
        combinations *= w.options.size();
        if (combinations > 4096) break;
    }
    std::vector<std::size_t> pick(words.size(), 0);
    if (combinations <= 4096) {
        for (std::size_t n = 1; n < combinations; ++n) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (++pick[i] < words[i].options.size()) break;
                pick[i] = 0;
            }
            consider(pick);
        }
        return best;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        pick = best.pick;
        for (std::size_t k = 1; k < words[i].options.size(); ++k) {
            pick[i] = k;
            consider(pick);
        }
    }
    return best;
}

// A mass against a volume: the reading needs a density.
bool MeetsVolume(const std::vector<WordChoice>& words, const Reading& r, int category_id) {
    if (!UsesDensity(category_id) && category_id != kThroughDensity) return false;
    bool mass = false, volume = false;
    for (std::size_t i = 0; i < words.size(); ++i)
        (IsVolume(*words[i].options[r.pick[i]], category_id) ? volume : mass) = true;
    return mass && volume;
}

// The rule that set word i's reading apart from its nearest rival, or
// kRuleCount when the word had no rival.
std::size_t DecidingRule(const std::vector<WordChoice>& words, const Reading& r, std::size_t i,
                         const Context& ctx) {
    std::size_t deciding = kRuleCount;
    bool any = false;
    std::vector<std::size_t> pick = r.pick;
    for (std::size_t k = 0; k < words[i].options.size(); ++k) {
        if (k == r.pick[i]) continue;
        pick[i] = k;
        const Score s = ScoreOf(words, pick, r.category_id, ctx);
        std::size_t rule = 0;
        while (rule < kRuleCount && s[rule] == r.score[rule]) ++rule;
        if (!any || rule > deciding || deciding == kRuleCount) deciding = rule;
        any = true;
    }
    return deciding;
}

namespace {

// `exact_case` false: the readings come from a word typed in another case
// than its key (a small "t" for the "T" of a tablespoon), and keep that.
void AddReadings(NamedUnit& u, std::string_view line, bool exact_case = true) {
    for (Candidate c : ExactUnits(line)) {
        bool seen = false;
        for (const Candidate& r : u.readings) seen = seen || r.index == c.index;
        c.exact_case = c.exact_case && exact_case;
        if (!seen) u.readings.push_back(c);
    }
}

bool Reads(const NamedUnit& u, int category_id, std::string_view name) {
    for (const Candidate& c : u.readings)
        if (c.category_id == category_id && UnitAt(c.index).name == name) return true;
    return false;
}

void AddSiblings(NamedUnit& u) {
    // A system the user named decides the unit: a word ("US cup") or a list
    // line's brackets ("cup [european]").
    if (u.qualifier != 0 || NamedSystems(u.typed) != 0) return;
    if (u.typed.find('[') != std::string::npos) return;
    // "gal/min": the U.S. and the British gallon per minute.
    std::vector<std::string> rates;
    for (const Candidate& c : u.readings) {
        const std::string& name = UnitAt(c.index).name;
        for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{
                                           "U.S. gallon per ", "British gallon per "},
                                       {"British gallon per ", "U.S. gallon per "}})
            if (name.starts_with(from)) rates.push_back(std::string(to) + name.substr(from.size()));
    }
    for (const std::string& rate : rates) AddReadings(u, rate);
    // Each sibling name, and whether a reading that brings it was typed in
    // its key's case.
    std::vector<std::pair<std::string_view, bool>> names;
    for (const Candidate& c : u.readings)
        for (const auto& pair : kSiblings) {
            if (UnitAt(c.index).name != pair.first) continue;
            const std::string_view sibling = pair.second;
            const auto known = std::find_if(names.begin(), names.end(),
                                            [&](const auto& n) { return n.first == sibling; });
            if (known == names.end())
                names.emplace_back(sibling, c.exact_case);
            else
                known->second = known->second || c.exact_case;
        }
    const std::string typed = AsciiLowered(u.typed);
    for (const auto& [sibling, exact_case] : names) {
        // "short ton" says which ton; only a bare "ton" may be the long one.
        if (sibling != "ton long, UK")
            AddReadings(u, sibling, exact_case);
        else if (typed == "ton" || typed == "tons")
            AddReadings(u, "ton long, UK [u.s. & british]", exact_case);
    }
}

}  // namespace

// An ounce against a volume is a fluid ounce; gold is weighed in troy
// ounces; a Calorie with a capital C is a kilocalorie. The rules choose
// between these readings and the plain ones.
void AddContextReadings(NamedUnit& u, bool substance_named, bool precious) {
    AddSiblings(u);
    // The avoirdupois ounce, not the troy one: "troy ounce" is never a fluid ounce.
    bool avoirdupois = false;
    for (const Candidate& c : u.readings)
        avoirdupois = avoirdupois || (c.category_id == kMassAndWeight &&
                                      UnitAt(c.index).name == "ounce" && !IsTroy(UnitAt(c.index)));
    if (avoirdupois && !substance_named) {
        AddReadings(u, "fluid ounce [u.s. liquid]");
        AddReadings(u, "fluid ounce [british liquid & dry]");
        AddReadings(u, "fluid ounce [u.s. & british]");
    }
    if (precious) {
        // Gold is weighed: an ounce of it is never a fluid ounce.
        if (Reads(u, kMassAndWeight, "ounce"))
            std::erase_if(u.readings,
                          [](const Candidate& c) { return UnitAt(c.index).name == "fluid ounce"; });
        if (Reads(u, kMassAndWeight, "ounce")) AddReadings(u, "ounce [troy]");
        if (Reads(u, kMassAndWeight, "pound")) AddReadings(u, "pound [troy]");
    }
    // The calorie and kilocalorie of every word that reads the International
    // Table ones (cal, kcal, kilocalorie) are also the thermochemical ones; a
    // list line in brackets says which it is.
    bool calorie = false, kilocalorie = false;
    for (const Candidate& c : u.readings) {
        calorie = calorie || UnitAt(c.index).id == SingledOut().calorie;
        kilocalorie = kilocalorie || UnitAt(c.index).id == SingledOut().kilocalorie;
    }
    if (u.typed.find('[') == std::string::npos) {
        if (calorie) AddReadings(u, "calorie (thermochemical) [common]");
        if (kilocalorie) AddReadings(u, "kilocalorie (thermochemical) [common]");
    }
    if (IsCapitalCalorie(u) && calorie) AddReadings(u, "kilocalorie (thermochemical) [common]");
}

}  // namespace query
