// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/reading.h"

#include <algorithm>
#include <cstdlib>

#include "engine/format.h"
#include "query/words.h"

namespace query {

// "US gallon", "imperial pint", "metric cup": a word before the unit that names its system.
unsigned QualifierBits(std::string_view word) {
    const std::string w = AsciiLowered(word);
    if (w == "us" || w == "u.s." || w == "american" || w == "usa") return kUSBit;
    if (w == "uk" || w == "british" || w == "imperial" || w == "brit" || w == "english")
        return kUKBit;
    if (w == "metric") return kMetricBit;
    return 0;
}

// The systems that the words of a unit name themselves: "US gallon",
// "short ton", "dry pint", "imperial pint", "long ton"; 0 for none.
unsigned NamedSystems(std::string_view typed) {
    unsigned bits = 0;
    std::size_t at = 0;
    while (at < typed.size()) {
        std::size_t end = typed.find(' ', at);
        if (end == std::string_view::npos) end = typed.size();
        const std::string w = AsciiLowered(typed.substr(at, end - at));
        bits |= QualifierBits(w);
        if (w == "short" || w == "dry") bits |= kUSBit;
        if (w == "long") bits |= kUKBit;
        at = end + 1;
    }
    return bits;
}

std::vector<Candidate> ExactUnits(std::string_view text) {
    ResolveOptions o;
    o.kinds = kUnitsOnly;
    o.worst = Match::kKey;
    o.ranked = false;
    return Resolve(text, o);
}

const T_unit& UnitAt(int index) { return UnitRowAt(static_cast<std::size_t>(index)); }

std::string CategoryName(int id) {
    if (id == kThroughDensity) return "Capacity and Volume against Mass and Weight";
    return ::CategoryName(id);
}

namespace {

unsigned SystemBit(MeasureSystem s) {
    return s == MeasureSystem::kUS ? kUSBit : s == MeasureSystem::kUK ? kUKBit : kMetricBit;
}

bool IsSpoon(const std::string& name) {
    return name == "tablespoon" || name == "teaspoon" || name == "table spoon" ||
           name == "tea spoon";
}

// Unit ids the rules single out.
constexpr int kLongTon = 13, kShortTon = 14, kLongHundredweight = 15, kShortHundredweight = 16;

constexpr int kTroy = 3;  // the subcategory
constexpr int kCalorie = 480, kDryGallonByWeight = 698, kFluidGallonByWeight = 699;

}  // namespace

std::vector<const Candidate*> InSystem(const std::vector<const Candidate*>& readings,
                                       unsigned qualifier) {
    std::vector<const Candidate*> kept, loose;
    bool any_one_system = false;
    for (const Candidate* c : readings) {
        const T_unit& u = UnitAt(c->index);
        const unsigned systems = SystemsOf(u);
        any_one_system = any_one_system || systems != kEverySystem;
        if ((systems & qualifier) == 0) continue;
        if (systems != kEverySystem) {
            kept.push_back(c);
            continue;
        }
        // Of the units no one system owns, those whose list names the system:
        // the mile [british & us] is a "UK mile", but no mile is a "metric
        // mile" (which runners use for 1500 m).
        const std::string key = AsciiLowered(SubcategoryKey(u.subcategory_id));
        const bool named = (qualifier & kUKBit && key.find("british") != std::string::npos) ||
                           (qualifier & kUSBit &&
                            (key.find("u.s.") != std::string::npos ||
                             key.find(" us") != std::string::npos || key.starts_with("us"))) ||
                           (qualifier & kMetricBit &&
                            (key.find("metric") != std::string::npos || key.starts_with("si")));
        if (named) loose.push_back(c);
    }
    if (kept.empty() && !any_one_system) return loose;
    return kept;
}

unsigned SystemsOf(const T_unit& u) {
    switch (u.subcategory_id) {
        case 23:
        case 24:
        case 27:
        case 62:
        case 66:
        case 67:
        case 69:
            return kUSBit;
        case 25:
        case 63:
            return kUKBit;
        case 28:
        case 68:
            // The British tablespoon and teaspoon are the metric 15 ml and 5 ml.
            return IsSpoon(u.name) ? (kMetricBit | kUKBit) : kMetricBit;
        case 64:
        case 65:
            return kMetricBit;
        default:
            break;
    }
    // Flow rates name their gallon.
    if (u.name.starts_with("U.S. gallon")) return kUSBit;
    if (u.name.starts_with("British gallon")) return kUKBit;
    // The long ton and hundredweight are British, the short ones American.
    if (u.id == kLongTon || u.id == kLongHundredweight) return kUKBit;
    if (u.id == kShortTon || u.id == kShortHundredweight) return kUSBit;
    return kEverySystem;
}

namespace {

// Units of one name in several systems: a reading of the first adds every
// unit named the second, so that the rules, not the alias table's order,
// choose between the U.S., British and metric ones.
constexpr std::pair<std::string_view, std::string_view> kSiblings[] = {
    {"cup", "cup"},
    {"tablespoon", "table spoon"},
    {"table spoon", "tablespoon"},
    {"teaspoon", "tea spoon"},
    {"tea spoon", "teaspoon"},
    {"fluid ounce", "fluid ounce"},
    {"ton short, US", "ton long, UK"},
    {"hundredweight short, US", "hundredweight long, UK"},
};

// Two sizes of one unit: the same name, the spelling of the other table, or
// the other system's name for it ("ton short, US" and "ton long, UK").
bool SameUnitName(const std::string& a, const std::string& b) {
    if (a == b) return true;
    for (const auto& [name, sibling] : kSiblings)
        if ((a == name && b == sibling) || (a == sibling && b == name)) return true;
    const auto gallon = [](const std::string& n) {
        return n == "gallon" || n == "fluid gallon" || n == "dry gallon";
    };
    if (gallon(a) && gallon(b)) return true;
    const auto rate = [](const std::string& n) -> std::string {
        for (const std::string_view prefix : {"U.S. gallon per ", "British gallon per "})
            if (n.starts_with(prefix)) return n.substr(prefix.size());
        return {};
    };
    return !rate(a).empty() && rate(a) == rate(b);
}

// The reader's systems, best first.
std::array<unsigned, 3> Preference(MeasureSystem s) {
    switch (s) {
        case MeasureSystem::kUK:
            return {kUKBit, kMetricBit, kUSBit};
        case MeasureSystem::kMetric:
            return {kMetricBit, kUSBit, kUKBit};
        case MeasureSystem::kUS:
            break;
    }
    return {kUSBit, kMetricBit, kUKBit};
}

int SystemRank(unsigned systems, MeasureSystem reader) {
    const std::array<unsigned, 3> order = Preference(reader);
    for (int i = 0; i < 3; ++i)
        if (systems & order[static_cast<std::size_t>(i)]) return i;
    return 3;
}

}  // namespace

ReaderSetting& Reader() {
    static ReaderSetting r;
    if (!r.set) {
        r.set = true;
        const std::optional<std::pair<MeasureSystem, std::string>> from = SystemFromEnvironment();
        if (from) {
            r.system = from->first;
            r.why = from->second;
        } else {
            r.system = MeasureSystem::kUS;
            r.why = "U.S. units, the default";
        }
    }
    return r;
}

namespace {

const char* SystemWord(unsigned bits) {
    if (bits == kUSBit) return "U.S.";
    if (bits == kUKBit) return "British";
    if (bits == kMetricBit) return "metric";
    return "";
}

}  // namespace

bool IsPreciousMetal(std::string_view words) {
    const std::string w = AsciiLowered(words);
    for (const std::string_view metal : {"gold", "silver", "platinum", "palladium"})
        if (w == metal || w.starts_with(std::string(metal) + " ")) return true;
    return false;
}

namespace {

bool IsVolume(const Candidate& c, int category_id) {
    if (category_id == kThroughDensity) return c.category_id == 3;
    return UsesDensity(category_id) && UnitAt(c.index).reciprocal == 1;
}

bool IsCapitalCalorie(const NamedUnit& w) { return w.typed.starts_with("Cal"); }
bool IsSpeltCalorie(const NamedUnit& w) { return w.typed.starts_with("calorie"); }

bool IsDry(const T_unit& u) { return u.subcategory_id == 24 || u.id == kDryGallonByWeight; }
bool IsLiquid(const T_unit& u) { return u.subcategory_id == 23 || u.id == kFluidGallonByWeight; }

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

int ConventionPenalty(const WordChoice& w, const Candidate& c, const Context& ctx, bool dry) {
    const T_unit& u = UnitAt(c.index);
    int penalty = 0;
    if (ctx.precious && (u.name == "ounce" || u.name == "pound") && u.subcategory_id != kTroy)
        ++penalty;
    if (IsCapitalCalorie(*w.word) && u.id == kCalorie) ++penalty;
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
        if (w.multi_system) shared &= systems;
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
    return s;
}

std::vector<WordChoice> WordsIn(const std::vector<const NamedUnit*>& named, int category_id) {
    std::vector<WordChoice> words;
    for (const NamedUnit* u : named) {
        WordChoice w;
        w.word = u;
        for (const Candidate& c : u->readings) {
            const bool through = category_id == kThroughDensity &&
                                 (c.category_id == kMassAndWeight || c.category_id == 3);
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

// The best reading inside one category: every combination when they are few,
// else each word on its own.
Reading BestReading(const std::vector<WordChoice>& words, int category_id, const Context& ctx) {
    Reading best;
    best.category_id = category_id;
    best.pick.assign(words.size(), 0);
    best.score = ScoreOf(words, best.pick, category_id, ctx);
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
            const Score s = ScoreOf(words, pick, category_id, ctx);
            if (s < best.score) {
                best.score = s;
                best.pick = pick;
            }
        }
        return best;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        pick = best.pick;
        for (std::size_t k = 1; k < words[i].options.size(); ++k) {
            pick[i] = k;
            const Score s = ScoreOf(words, pick, category_id, ctx);
            if (s < best.score) {
                best.score = s;
                best.pick = pick;
            }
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
            if (ctx.precious && u.subcategory_id == kTroy)
                return "precious metals weigh in troy units";
            if (IsCapitalCalorie(*w.word)) return "a Calorie with a capital C is a kilocalorie";
            if (IsDry(u)) return "dry measure with dry measure";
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
    std::string digits = format_fixed(v, 0);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

// Units that other converters define otherwise: the note says which one this is.
std::string Definition(const T_unit& u) {
    switch (u.id) {
        case 477:
        case 478:
        case 480:
            return u.name +
                   " here is the International Table one (4.1868 J a calorie; "
                   "the thermochemical calorie is 4.184 J)";
        case 487:
            return "therm here is 100,000 International Table BTU, 105.505585 MJ (the U.S. "
                   "therm is 105.4804 MJ)";
        default:
            return {};
    }
}

// "megabyte here is 1,048,576 bytes": the catalogue's sizes are binary.
std::string DataSize(const T_unit& u, int category_id) {
    if (category_id != 19 && category_id != 20) return {};
    static constexpr std::string_view kPrefixes[] = {"kilo", "mega", "giga", "tera", "peta", "exa"};
    bool prefixed = false;
    for (std::string_view p : kPrefixes) prefixed = prefixed || u.name.starts_with(p);
    if (!prefixed || u.reciprocal == 1) return {};
    const bool bytes = u.name.find("byte") != std::string::npos;
    std::string per;
    if (const std::size_t at = u.name.find(" per "); at != std::string::npos)
        per = u.name.substr(at);
    if (category_id == 20 && per.empty()) return {};
    return u.name + " here is " + Grouped(bytes ? u.factor / 8 : u.factor) +
           (bytes ? " bytes" : " bits") + per;
}

namespace {

void AddReadings(NamedUnit& u, std::string_view line) {
    for (const Candidate& c : ExactUnits(line)) {
        bool seen = false;
        for (const Candidate& r : u.readings) seen = seen || r.index == c.index;
        if (!seen) u.readings.push_back(c);
    }
}

bool Reads(const NamedUnit& u, int category_id, std::string_view name) {
    for (const Candidate& c : u.readings)
        if (c.category_id == category_id && UnitAt(c.index).name == name) return true;
    return false;
}

void AddSiblings(NamedUnit& u) {
    if (u.qualifier != 0 || NamedSystems(u.typed) != 0) return;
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
    std::vector<std::string_view> names;
    for (const Candidate& c : u.readings)
        for (const auto& [name, sibling] : kSiblings)
            if (UnitAt(c.index).name == name &&
                std::find(names.begin(), names.end(), sibling) == names.end())
                names.push_back(sibling);
    const std::string typed = AsciiLowered(u.typed);
    for (const std::string_view sibling : names) {
        // "short ton" says which ton; only a bare "ton" may be the long one.
        if (sibling != "ton long, UK")
            AddReadings(u, sibling);
        else if (typed == "ton" || typed == "tons")
            AddReadings(u, "ton long, UK [u.s. & british]");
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
        avoirdupois =
            avoirdupois || (c.category_id == kMassAndWeight && UnitAt(c.index).name == "ounce" &&
                            UnitAt(c.index).subcategory_id != kTroy);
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
    if (IsCapitalCalorie(u)) {
        bool calorie = false;
        for (const Candidate& c : u.readings) calorie = calorie || UnitAt(c.index).id == kCalorie;
        if (calorie) AddReadings(u, "kilocalorie [common]");
    }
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

constexpr int kDistanceAndLength = 2;

// "GiB", "MiB", "kibibyte": a size of 1024s named as such.
bool NamesBinarySize(std::string_view typed) {
    const std::string w = AsciiLowered(typed);
    return w.find("bibyte") != std::string::npos || w.find("bibit") != std::string::npos ||
           (w.size() == 3 && w[1] == 'i' && (w[2] == 'b') &&
            std::string_view("kmgtpe").find(w[0]) != std::string_view::npos);
}

// Words whose reading here is one the person did not mean, though each word
// alone reads so: the catalogue cannot say what the query means.
std::optional<QueryError> MixedMeanings(const std::vector<WordChoice>& words, const Reading& r,
                                        const Context& ctx) {
    bool binary = false;
    for (const WordChoice& w : words) binary = binary || NamesBinarySize(w.word->typed);
    Real longest = 0;  // metres, of the lengths in the query
    for (std::size_t i = 0; i < words.size(); ++i) {
        const T_unit& u = UnitAt(words[i].options[r.pick[i]]->index);
        if (u.category_id == kDistanceAndLength && u.reciprocal == 0)
            longest = std::max(longest, u.factor);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const NamedUnit& w = *words[i].word;
        const T_unit& u = UnitAt(words[i].options[r.pick[i]]->index);
        // Beside GiB, GB is the decimal gigabyte, which the catalogue lacks:
        // its gigabyte is the binary one, the GiB itself.
        if (binary && !NamesBinarySize(w.typed) && !DataSize(u, r.category_id).empty())
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) + " beside a binary size (GiB, MiB) is the decimal " +
                                  u.name + ", which the catalogue lacks: its " + u.name +
                                  " is the binary one, the same as the GiB or MiB",
                              {}};
        // "25 nm to miles": nanometres against miles are a slip for the
        // nautical mile, which is NM.
        if (w.typed == "nm" && u.category_id == kDistanceAndLength && longest >= 1000)
            return QueryError{ErrorKind::kIncompatible,
                              "\"nm\" is the nanometre (the nautical mile is NM or nmi); "
                              "write NM for nautical miles, or nanometer",
                              {"NM", "nanometer"}};
        // "500 calories": a meal's (kilocalories) or a physicist's (calories)?
        if (IsSpeltCalorie(w) && u.id == kCalorie)
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) +
                                  " may be the small calorie (4.1868 J) or the food Calorie, a "
                                  "kilocalorie (4186.8 J); write cal or kcal",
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
        if (ctx.precious && (u.name == "ounce" || u.name == "pound") && u.subcategory_id != kTroy)
            return QueryError{ErrorKind::kIncompatible,
                              "precious metals are weighed in troy units, and " +
                                  CategoryName(r.category_id) + " has no troy " + u.name +
                                  "; convert the mass alone (\"1 oz t to g\")",
                              {}};
        if (u.name == "barrel" && ctx.oil)
            return QueryError{ErrorKind::kIncompatible,
                              "a barrel of oil is the petroleum barrel of 42 U.S. gallons, which "
                              "Capacity and Volume lacks; say \"42 gal\"",
                              {}};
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
                    "; say \"US " + w.typed + "\" for the U.S. one, or use --system us",
                {}};
        }
        if (named) continue;
        for (const Candidate& other : w.readings) {
            const unsigned systems = SystemsOf(UnitAt(other.index));
            if (systems == kEverySystem || (systems & mine) == 0) continue;
            // Only another size of the same unit: "t" may be a tonne or a tablespoon.
            if (!SameUnitName(UnitAt(other.index).name, u.name)) continue;
            return QueryError{ErrorKind::kIncompatible,
                              Quoted(w.typed) + " reads as the " + SystemWord(mine) + " " +
                                  UnitAt(other.index).name + " (" + Reader().why + "), but " +
                                  CategoryName(r.category_id) + " has only the " +
                                  SystemWord(SystemsOf(u)) + " one; name it (\"" +
                                  (ctx.reader == MeasureSystem::kUK ? "US " : "UK ") + w.typed +
                                  "\") or use --system",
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

std::optional<std::pair<MeasureSystem, std::string>> SystemFromEnvironment() {
    for (const char* name : {"LC_MEASUREMENT", "LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == 0) continue;
        const std::string_view v = value;
        // language_TERRITORY.codeset@modifier
        const std::size_t underscore = v.find('_');
        const std::string_view territory =
            underscore == std::string_view::npos ? std::string_view() : v.substr(underscore + 1, 2);
        if (territory == "GB" || territory == "IE")
            return std::pair{MeasureSystem::kUK,
                             "British units, from " + std::string(name) + "=" + std::string(v)};
        return std::pair{MeasureSystem::kUS, std::string("U.S. units, the default")};
    }
    return std::nullopt;
}

void SetReaderSystem(MeasureSystem system, std::string why) {
    ReaderSetting& r = Reader();
    r.system = system;
    r.why = std::move(why);
}

std::optional<MeasureSystem> SystemNamed(std::string_view name) {
    const std::string n = AsciiLowered(name);
    if (n == "us" || n == "u.s." || n == "usa") return MeasureSystem::kUS;
    if (n == "uk" || n == "british" || n == "imperial" || n == "gb") return MeasureSystem::kUK;
    if (n == "metric" || n == "si") return MeasureSystem::kMetric;
    return std::nullopt;
}

}  // namespace query
