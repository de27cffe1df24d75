// SPDX-License-Identifier: GPL-3.0-or-later
// The index's derived keys for "A per B" and product forms of the unit
// names, and the keys of the substances of the density tables.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/ascii.h"
#include "engine/conversion.h"
#include "engine/forms.h"
#include "names/index.h"

namespace query::detail {

namespace {

constexpr std::pair<std::string_view, std::string_view> kGermanTimes[] = {
    {"second", "Sekunde"}, {"minute", "Minute"}, {"hour", "Stunde"}, {"day", "Tag"}};

}  // namespace

void Index::AddCompoundKeys() {
    // The keys each unit has so far, by entry: keys_of[first[e] .. first[e + 1]).
    std::vector<std::uint32_t> first(Units.size() + 1, 0), keys_of;
    for (const Key& k : keys_)
        if (k.entry < Units.size()) ++first[k.entry + 1];
    for (std::size_t e = 0; e < Units.size(); ++e) first[e + 1] += first[e];
    keys_of.resize(first.back());
    {
        std::vector<std::uint32_t> at(first.begin(), first.end() - 1);
        for (std::uint32_t k = 0; k < keys_.size(); ++k)
            if (keys_[k].entry < Units.size()) keys_of[at[keys_[k].entry]++] = k;
    }
    auto keys_of_unit = [&](std::uint32_t e) {
        return std::span<const std::uint32_t>(keys_of.data() + first[e], first[e + 1] - first[e]);
    };
    std::vector<std::pair<std::uint32_t, const Key*>> hits;
    // The units a part means: its best exact reading outside the density
    // categories and in the lowest tier; a time when it could be one ("minute").
    // Parts repeat ("hour", "second", "liter"): each is worked out once.
    std::unordered_map<std::string, std::vector<std::uint32_t>> meanings;
    auto meaning = [&](std::string_view part) -> const std::vector<std::uint32_t>& {
        const auto [known, added] = meanings.try_emplace(std::string(part));
        if (!added) return known->second;
        ExactUnits(part, hits);
        const std::string_view exact = key_exact_;
        std::erase_if(hits, [&](const auto& h) { return entries_[h.first].density_category; });
        if (std::any_of(hits.begin(), hits.end(),
                        [&](const auto& h) { return h.second->exact == exact; }))
            std::erase_if(hits, [&](const auto& h) { return h.second->exact != exact; });
        Match best = Match::kKey;
        int tier = 2;
        bool time = false;
        for (const auto& [e, k] : hits) {
            best = std::min(best, k->kind);
            tier = std::min(tier, entries_[e].tier);
            time = time || entries_[e].category_id == kTime;
        }
        std::vector<std::uint32_t>& m = known->second;
        for (const auto& [e, k] : hits)
            if (k->kind == best && entries_[e].tier == tier &&
                (!time || entries_[e].category_id == kTime))
                m.push_back(e);
        std::sort(m.begin(), m.end());
        m.erase(std::unique(m.begin(), m.end()), m.end());
        return m;
    };
    // Every key of those units that means just the same: short forms (a
    // symbol or an alias of one word) and long ones (names, plurals, aliases
    // of several words). A trailing point or a foot or inch mark joins nothing.
    struct Readings {
        std::vector<std::string_view> shorts, longs;
    };
    std::map<std::pair<std::vector<std::uint32_t>, bool>, Readings> readings_of;
    std::vector<std::string_view> texts;
    auto readings = [&](const std::vector<std::uint32_t>& m, bool denominator) -> const Readings& {
        const auto [known, added] = readings_of.try_emplace({m, denominator});
        if (!added) return known->second;
        Readings& r = known->second;
        texts.clear();
        for (const std::uint32_t e : m)
            for (const std::uint32_t k : keys_of_unit(e)) {
                const Key& key = keys_[k];
                if (key.kind > Match::kPlural || key.kind == Match::kListLine) continue;
                if (denominator && key.kind == Match::kPlural) continue;
                const std::string_view t = key.exact;
                // The point spellings "sq.ft", "cu. m" stay with the squares and cubes.
                if (t.empty() || t.back() == '.' || t.find("sq.") != std::string_view::npos ||
                    t.find("cu.") != std::string_view::npos ||
                    t.find_first_of("'\"") != std::string_view::npos ||
                    std::none_of(t.begin(), t.end(), [](char c) { return IsAsciiLetter(c); }))
                    continue;
                texts.push_back(t);
            }
        std::sort(texts.begin(), texts.end());
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        for (const std::string_view t : texts) {
            // A text of one of those units: "lb" is a pound, even where another
            // row of that name ("pound [metric]") shares the name's readings.
            const std::vector<std::uint32_t>& of = meaning(t);
            if (of.empty() || !std::includes(m.begin(), m.end(), of.begin(), of.end())) continue;
            // "hrs" is "hr" again: one form of each is enough after a slash or a "per".
            const bool plural_again =
                t.size() > 1 && t.back() == 's' &&
                std::binary_search(texts.begin(), texts.end(), t.substr(0, t.size() - 1));
            const bool one_word = t.find(' ') == std::string_view::npos;
            bool named = false;
            for (const std::uint32_t e : m)
                for (const std::uint32_t k : keys_of_unit(e))
                    named = named || (keys_[k].exact == t && (keys_[k].kind == Match::kName ||
                                                              keys_[k].kind == Match::kPlural));
            if (one_word && !named && t.size() <= 5) {
                if (!plural_again) r.shorts.push_back(t);
                if (!denominator) r.longs.push_back(t);
            } else if (!denominator) {
                r.longs.push_back(t);
            }
        }
        return r;
    };
    // The forms made, as (exact, folded) texts in one buffer.
    struct Made {
        std::uint32_t exact_at, exact_size, folded_at, folded_size, entry;
    };
    std::vector<Made> made;
    std::string buffer, key, exact, folded;
    auto add = [&](std::string_view x, std::string_view joint, std::string_view y,
                   std::uint32_t id) {
        key.assign(x).append(joint).append(y);
        Fold(key, exact, folded);
        const auto at = static_cast<std::uint32_t>(buffer.size());
        buffer.append(exact).append(folded);
        made.push_back({at, static_cast<std::uint32_t>(exact.size()),
                        at + static_cast<std::uint32_t>(exact.size()),
                        static_cast<std::uint32_t>(folded.size()), id});
    };
    for (std::uint32_t id = 0; id < Units.size(); ++id) {
        const T_unit& u = Units[id];
        const std::string_view name = u.name, symbol = u.symbol;
        const std::size_t per = name.find(" per ");
        if (per == std::string_view::npos) continue;
        const std::string_view name_a = name.substr(0, per), name_b = name.substr(per + 5);
        const std::size_t slash = symbol.find('/');
        const bool has_symbol = slash != std::string_view::npos &&
                                symbol.find('/', slash + 1) == std::string_view::npos;
        const std::vector<std::uint32_t>* a = &meaning(name_a);
        const std::vector<std::uint32_t>* b = &meaning(name_b);
        if (a->empty() && has_symbol) a = &meaning(symbol.substr(0, slash));
        if (b->empty() && has_symbol) b = &meaning(symbol.substr(slash + 1));
        if (a->empty() || b->empty()) continue;
        const Readings& ra = readings(*a, false);
        const Readings& rb = readings(*b, true);
        for (const std::string_view x : ra.shorts)
            for (const std::string_view y : rb.shorts) add(x, "/", y, id);
        // After "per", the denominator as the name writes it ("per hour", not "per h").
        if (&meaning(name_b) == b)
            for (const std::string_view x : ra.longs) add(x, " per ", name_b, id);
        // German writes a rate with "pro" and its time in German: "Meilen pro
        // Stunde", "Meter pro Sekunde".
        for (const auto& [english, german] : kGermanTimes)
            if (name_b == english)
                for (const std::string_view x : ra.longs) add(x, " pro ", german, id);
    }
    // A form that could be read as another unit, or that two units of
    // different names would both claim, is left out.
    const auto exact_of = [&](const Made& m) {
        return std::string_view(buffer).substr(m.exact_at, m.exact_size);
    };
    const auto folded_of = [&](const Made& m) {
        return std::string_view(buffer).substr(m.folded_at, m.folded_size);
    };
    auto same_name = [&](std::uint32_t x, std::uint32_t y) {
        return entries_[x].folded == entries_[y].folded;
    };
    auto clash = [](std::string_view x, std::string_view y) {
        return !CaseRefuses(Match::kAlias, x, y) && !CaseRefuses(Match::kAlias, y, x);
    };
    // Forms of one folded text, chained in the order made.
    std::unordered_map<std::string_view, std::uint32_t> head;
    head.reserve(made.size());
    std::vector<std::uint32_t> next(made.size(), kEmpty);
    for (std::uint32_t x = static_cast<std::uint32_t>(made.size()); x-- > 0;) {
        const auto [at, added] = head.try_emplace(folded_of(made[x]), x);
        if (!added) {
            next[x] = at->second;
            at->second = x;
        }
    }
    std::vector<bool> refused(made.size(), false);
    for (std::uint32_t x = 0; x < made.size(); ++x) {
        const std::string_view x_exact = exact_of(made[x]);
        for (std::uint32_t y = head[folded_of(made[x])]; y != kEmpty && !refused[x]; y = next[y])
            refused[x] =
                !same_name(made[x].entry, made[y].entry) && clash(x_exact, exact_of(made[y]));
        ForFolded(folded_of(made[x]), [&](const Key& k) {
            if (clash(x_exact, k.exact) &&
                (k.entry >= Units.size() || !same_name(k.entry, made[x].entry)))
                refused[x] = true;
        });
    }
    for (std::uint32_t x = 0; x < made.size(); ++x) {
        if (refused[x]) continue;
        bool known = false;
        ForFolded(folded_of(made[x]),
                  [&](const Key& k) { known = known || k.entry == made[x].entry; });
        if (!known) AddFolded(folded_of(made[x]), exact_of(made[x]), made[x].entry, Match::kAlias);
    }
}

void Index::AddSubstances(Kind kind, const std::vector<T_substance>& table, int category_id) {
    std::string exact, folded;
    const int pos = std::max(FindCategory(category_id), 0);
    const std::uint32_t first = static_cast<std::uint32_t>(entries_.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        Fold(table[i].name, exact, folded);
        const std::uint32_t id = AddEntry({kind,
                                           static_cast<int>(i),
                                           category_id,
                                           0,
                                           pos,
                                           0,
                                           false,
                                           arena_.Add(table[i].name),
                                           arena_.Add(folded),
                                           {}});
        AddKey(table[i].name, id, Match::kName);
    }
    std::vector<std::uint32_t> targets;
    for (const AliasRow& row : AliasRows()) {
        if (row.kind != kind) continue;
        targets.clear();
        ForKey(row.target, [&](const Key& k) {
            if (k.entry >= first && k.kind == Match::kName && entries_[k.entry].text == row.target)
                targets.push_back(k.entry);
        });
        for (std::uint32_t e : targets) AddKey(row.alias, e, Match::kAlias);
    }
}

}  // namespace query::detail
