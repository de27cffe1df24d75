// SPDX-License-Identifier: GPL-3.0-or-later
// Building the index's exact keys from the rows: list lines, names, symbols,
// plurals, row keys, powers, micro signs and alias rows.
#include "base/ascii.h"
#include "engine/conversion.h"
#include "engine/forms.h"
#include "names/index.h"

namespace query::detail {

std::string ListLine(const T_unit& u) {
    const auto at = static_cast<std::size_t>(u.subcategory_id - 1);
    if (u.subcategory_id < 1 || at >= Subcategories.size() ||
        Subcategories[at].id != u.subcategory_id)
        return UnitListLine(u);
    std::string line;
    line.reserve(u.name.size() + Subcategories[at].key.size() + 3);
    line.append(u.name).append(" [").append(Subcategories[at].key).append(1, ']');
    return line;
}

void Index::AddKey(std::string_view text, std::uint32_t entry, Match kind) {
    Fold(text, key_exact_, key_folded_);
    AddFolded(key_folded_, key_exact_, entry, kind);
}

void Index::AddFolded(std::string_view folded, std::string_view exact, std::uint32_t entry,
                      Match kind) {
    if (folded.empty()) return;
    // One key per entry and folded text: the best kind wins.
    const std::uint64_t h = Hash(folded);
    for (std::size_t s = h & (kTableSize - 1);; s = (s + 1) & (kTableSize - 1)) {
        const std::uint32_t k = table_[s];
        if (k == kEmpty) {
            Key key{arena_.Add(folded), {}, entry, kind};
            key.exact = exact == folded ? key.folded : arena_.Add(exact);
            keys_.push_back(key);
            table_[s] = static_cast<std::uint32_t>(keys_.size() - 1);
            return;
        }
        Key& existing = keys_[k];
        if (existing.entry == entry && existing.folded == folded) {
            if (kind < existing.kind) {
                existing.kind = kind;
                existing.exact = exact == folded ? existing.folded : arena_.Add(exact);
            }
            return;
        }
    }
}

void Index::BuildBase() {
    entries_.reserve(Units.size() + Categories.size() + Subcategories.size() + 600);
    keys_.reserve(Units.size() * 5 + 512);
    std::string exact, folded;
    auto category_pos = [](int id) {
        const int at = FindCategory(id);
        return at < 0 ? static_cast<int>(Categories.size()) : at;
    };
    const auto& rows = catalogue_rows::kUnitRows;
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const T_unit& u = Units[i];
        Entry e{Kind::kUnit,
                static_cast<int>(i),
                u.category_id,
                u.subcategory_id,
                category_pos(u.category_id),
                SystemTier(u.subcategory_id),
                UsesDensity(u.category_id),
                arena_.Add(ListLine(u)),
                {},
                {}};
        Fold(u.name, exact, folded);
        e.folded = arena_.Add(folded);
        const std::uint32_t id = AddEntry(std::move(e));
        // Catalogue names are single-spaced ASCII: the name's folded form
        // serves for the name and, with the lower-case key, for the list line.
        AddFolded(entries_[id].folded, u.name, id, Match::kName);
        key_folded_.assign(entries_[id].folded);
        key_folded_ += entries_[id].text.substr(u.name.size());
        AddFolded(key_folded_, entries_[id].text, id, Match::kListLine);
        if (u.symbol.find('<') != std::string::npos) {
            // A symbol the catalogue writes in HTML is read as its plain
            // text and as typed on a plain keyboard ("gₙ", "gn").
            AddKey(PlainSymbol(u.symbol), id, Match::kSymbol);
            AddKey(TypedSymbol(u.symbol), id, Match::kSymbol);
        } else if (!u.symbol.empty()) {
            AddKey(ByteSymbol(u), id, Match::kSymbol);
        }
        const std::string plural = Plural(u.name);
        if (!plural.empty()) AddKey(plural, id, Match::kPlural);
        if (i < rows.size()) {
            // The row key is the second field of the row: "5;kilogram;...".
            std::string_view row = rows[i];
            const std::size_t a = row.find(';');
            const std::size_t b = a == std::string_view::npos ? a : row.find(';', a + 1);
            if (b != std::string_view::npos) AddKey(row.substr(a + 1, b - a - 1), id, Match::kKey);
        }
    }
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        const T_category& c = Categories[i];
        Fold(c.name, exact, folded);
        const std::uint32_t id = AddEntry({Kind::kCategory,
                                           static_cast<int>(i),
                                           c.id,
                                           0,
                                           static_cast<int>(i),
                                           0,
                                           false,
                                           arena_.Add(c.name),
                                           arena_.Add(folded),
                                           {}});
        AddKey(c.name, id, Match::kName);
    }
    listed_in_.assign(Subcategories.size() + 1, 0);
    for (std::size_t c = 0; c < Categories.size(); ++c)
        for (const std::string& part : SplitString(";", Categories[c].subcategory_list, 0)) {
            const int at = FindSubcategory(std::atoi(part.c_str()));
            if (at >= 0) listed_in_[static_cast<std::size_t>(at)] |= 1u << c;
        }
    for (std::size_t i = 0; i < Subcategories.size(); ++i) {
        const T_subcategory& s = Subcategories[i];
        // The first category, in selector order, whose list names it.
        const int owner_pos =
            listed_in_[i] ? std::countr_zero(listed_in_[i]) : static_cast<int>(Categories.size());
        const int owner = listed_in_[i] ? Categories[static_cast<std::size_t>(owner_pos)].id : 0;
        Fold(s.name, exact, folded);
        const std::uint32_t id = AddEntry({Kind::kSubcategory,
                                           static_cast<int>(i),
                                           owner,
                                           s.id,
                                           owner_pos,
                                           0,
                                           false,
                                           arena_.Add(s.name),
                                           arena_.Add(folded),
                                           {}});
        AddKey(s.name, id, Match::kName);
        AddKey(s.key, id, Match::kKey);
    }
    // Aliases of units name list lines; a line may stand in several categories.
    std::vector<std::uint32_t> targets;
    for (const AliasRow& row : AliasRows()) {
        if (row.kind != Kind::kUnit) continue;
        targets.clear();
        ForKey(row.target, [&](const Key& k) {
            if (k.kind == Match::kListLine && entries_[k.entry].text == row.target &&
                (row.category_id == 0 || entries_[k.entry].category_id == row.category_id))
                targets.push_back(k.entry);
        });
        for (std::uint32_t e : targets) AddKey(row.alias, e, Match::kAlias);
    }
    AddPowerKeys();
    AddMicroKeys();
    AddPluralSymbols();
    AddCompoundKeys();
}

void Index::AddPowerKeys() {
    // The everyday lengths by name: symbols and plurals of tier-0 units of
    // Distance and Length.
    struct Length {
        std::string_view name, symbol;
        std::string plural;
    };
    std::vector<Length> lengths;
    for (const T_unit& u : Units)
        if (u.category_id == kDistanceAndLength && SystemTier(u.subcategory_id) == 0 &&
            !u.symbol.empty() && u.symbol.find('<') == std::string::npos)
            lengths.push_back({u.name, u.symbol, Plural(u.name)});
    std::vector<std::string> keys;
    for (std::uint32_t id = 0; id < Units.size(); ++id) {
        const T_unit& u = Units[id];
        const std::string_view name = u.name;
        const bool square = name.starts_with("square ");
        if ((!square && !name.starts_with("cubic ")) || entries_[id].tier != 0) continue;
        const std::string_view length = name.substr(square ? 7 : 6);
        const std::string_view word = square ? "square " : "cubic ",
                               short_word = square ? "sq " : "cu ";
        const char power = square ? '2' : '3';
        keys.clear();
        for (const Length& l : lengths) {
            if (l.name != length) continue;
            const std::string symbol(l.symbol);
            const std::string sq(short_word.substr(0, 2));
            keys.insert(keys.end(),
                        {std::string(word) + symbol, std::string(short_word) + symbol,
                         std::string(short_word) + std::string(length), symbol + power,
                         sq + ". " + symbol, sq + "." + symbol, sq + ". " + symbol + "."});
            // "sqft", "sqm"; "cum" and "cuin" are not how volumes are written.
            if (square) keys.push_back(sq + symbol);
            // The power after the name as after the symbol: "inch³", "feet²".
            keys.push_back(std::string(length) + power);
            if (!l.plural.empty())
                keys.insert(keys.end(), {std::string(short_word) + l.plural, l.plural + power});
            for (const std::string_view p : kTypedPlurals)
                if (p == symbol)
                    keys.insert(keys.end(),
                                {std::string(short_word) + symbol + "s", sq + ". " + symbol + "s"});
        }
        for (const std::string& key : keys) {
            // A key the unit already has keeps its own kind.
            bool known = false;
            ForKey(key, [&](const Key& k) { known = known || k.entry == id; });
            if (!known) AddKey(key, id, Match::kAlias);
        }
    }
}

void Index::ExactUnits(std::string_view text,
                       std::vector<std::pair<std::uint32_t, const Key*>>& out) {
    out.clear();
    ForKey(text, [&](const Key& k) {
        if (k.entry < Units.size() && !CaseRefuses(k.kind, key_exact_, k.exact))
            out.emplace_back(k.entry, &k);
    });
}

void Index::AddMicroKeys() {
    // A micro unit and its base unit share a category and a subcategory.
    std::string exact, folded;
    for (std::uint32_t id = 0; id < Units.size(); ++id) {
        std::string_view base = Units[id].name;
        if (!base.starts_with("micro")) continue;
        base.remove_prefix(5);
        base = base.substr(0, base.find(" ("));
        Fold(base, exact, folded);
        for (const T_unit& b : Units) {
            if (b.category_id != Units[id].category_id ||
                b.subcategory_id != Units[id].subcategory_id || b.symbol.empty() ||
                b.symbol.find('<') != std::string::npos ||
                entries_[static_cast<std::size_t>(&b - Units.data())].folded != folded)
                continue;
            std::vector<std::string> symbols = {b.symbol};
            if (b.symbol == "l") symbols.emplace_back("L");
            // The micro sign, the Greek small mu, and the "u" of plain keyboards.
            for (const char* micro : {"\xC2\xB5", "\xCE\xBC", "u"})
                for (const std::string& symbol : symbols) {
                    const std::string key = micro + symbol;
                    bool taken = false;
                    ForKey(key, [&](const Key& k) {
                        taken = taken || !CaseRefuses(k.kind, key, k.exact);
                    });
                    if (!taken) AddKey(key, id, Match::kAlias);
                }
        }
    }
}

void Index::AddPluralSymbols() {
    std::vector<std::pair<std::uint32_t, const Key*>> hits;
    std::vector<std::pair<std::uint32_t, Match>> reads;
    for (const std::string_view symbol : kTypedPlurals) {
        ExactUnits(symbol, hits);
        // What the symbol reads letter for letter ("gal" a gallon, not Galileo's "Gal").
        const bool any_exact = std::any_of(
            hits.begin(), hits.end(), [&](const auto& h) { return h.second->exact == symbol; });
        reads.clear();
        for (const auto& [entry, key] : hits)
            if ((key->kind == Match::kSymbol || key->kind == Match::kAlias) &&
                (!any_exact || key->exact == symbol))
                reads.emplace_back(entry, key->kind);
        const std::string plural = std::string(symbol) + "s";
        bool other = false;
        ForKey(plural, [&](const Key& k) {
            other = other || std::none_of(reads.begin(), reads.end(),
                                          [&](const auto& r) { return r.first == k.entry; });
        });
        if (other) continue;
        // The plural matches as the symbol does: "gals" is the U.S. gallon first, as "gal" is.
        for (const auto& [entry, kind] : reads) AddKey(plural, entry, kind);
    }
}

}  // namespace query::detail
