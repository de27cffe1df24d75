// SPDX-License-Identifier: GPL-3.0-or-later
// Which systems a unit belongs to, which one the reader uses, and the words
// that name a system: the facts the reader's rules stand on.
#include <algorithm>
#include <cstdlib>

#include "reader/reading.h"
#include "reader/words.h"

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
        if (w == "european") bits |= kMetricBit;  // Cooking's European cup
        // A German kitchen's spoons are metric: 15 and 5 ml.
        if (w == "el" || w == "tl" ||
            w == "essl\xC3\xB6"
                 "ffel" ||
            w == "teel\xC3\xB6"
                 "ffel")
            bits |= kMetricBit;
        bits |= OneWordSystem(w);
        at = end + 1;
    }
    return bits;
}

// GNU units' one-word names: "brfloz", "usgallon", "ukpint".
unsigned OneWordSystem(std::string_view typed) {
    unsigned bits = 0;
    const std::string w = AsciiLowered(typed);
    for (const std::string_view measure : {"gallon", "quart", "pint", "floz", "cup"}) {
        const std::string_view rest =
            std::string_view(w).substr(std::min<std::size_t>(2, w.size()));
        if (!rest.starts_with(measure) || rest.size() > measure.size() + 1) continue;
        if (w.starts_with("br") || w.starts_with("uk")) bits |= kUKBit;
        if (w.starts_with("us")) bits |= kUSBit;
    }
    return bits;
}

namespace {

bool IsSpoon(const std::string& name) {
    return name == "tablespoon" || name == "teaspoon" || name == "table spoon" ||
           name == "tea spoon";
}

}  // namespace

const SingledOutUnits& SingledOut() {
    static const SingledOutUnits units{
        .megacalorie = UnitIdOfKey("en-mcal"),
        .kilocalorie = UnitIdOfKey("en-kcal"),
        .calorie = UnitIdOfKey("en-cal"),
        .therm = UnitIdOfKey("en-therm"),
        .calorie_th = UnitIdOfKey("en-cal-th"),
        .kilocalorie_th = UnitIdOfKey("en-kcal-th"),
        .french_quintal = UnitIdOfKey("fr.quintal"),
        .long_ton = UnitIdOfKey("av.ton-long"),
        .short_ton = UnitIdOfKey("av.ton-short"),
        .long_hundredweight = UnitIdOfKey("av.cwt-long"),
        .short_hundredweight = UnitIdOfKey("av.cwt-short"),
        .dry_gallon_by_weight = UnitIdOfKey("wv-us-vol-dry-gallon"),
        .fluid_gallon_by_weight = UnitIdOfKey("wv-us-vol-fluid-gallon"),
        .desktop_point = UnitIdOfKey("ps.point"),
        .desktop_pica = UnitIdOfKey("ps.pica"),
    };
    return units;
}

bool IsTroy(const T_unit& u) {
    return (SubcategoryTraitsOf(u.subcategory_id) & kPreciousMetalWeight) != 0;
}

unsigned SystemBit(MeasureSystem s) {
    return s == MeasureSystem::kUS ? kUSBit : s == MeasureSystem::kUK ? kUKBit : kMetricBit;
}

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
    if (const unsigned owned = SubcategoryTraitsOf(u.subcategory_id) & kEverySystem) {
        // The British tablespoon and teaspoon are the metric 15 ml and 5 ml.
        if (owned == kMetricBit && IsSpoon(u.name)) return kMetricBit | kUKBit;
        return owned;
    }
    // Flow rates name their gallon.
    if (u.name.starts_with("U.S. gallon")) return kUSBit;
    if (u.name.starts_with("British gallon")) return kUKBit;
    // The long ton and hundredweight are British, the short ones American.
    const SingledOutUnits& singled = SingledOut();
    if (u.id == singled.long_ton || u.id == singled.long_hundredweight) return kUKBit;
    if (u.id == singled.short_ton || u.id == singled.short_hundredweight) return kUSBit;
    return kEverySystem;
}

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

namespace {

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

}  // namespace

int SystemRank(unsigned systems, MeasureSystem reader) {
    const std::array<unsigned, 3> order = Preference(reader);
    for (int i = 0; i < 3; ++i)
        if (systems & order[static_cast<std::size_t>(i)]) return i;
    return 3;
}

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

const char* SystemWord(unsigned bits) {
    if (bits == kUSBit) return "U.S.";
    if (bits == kUKBit) return "British";
    if (bits == kMetricBit) return "metric";
    return "";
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
