// SPDX-License-Identifier: GPL-3.0-or-later
// The resolver's index of every name, symbol, alias and derived form, with its
// word index for prefix, word and typo searches. Internal to the resolver: its
// members are defined in names/index_keys.cpp (building the exact keys),
// names/index_compound.cpp ("A per B" forms and the density tables),
// names/index_search.cpp (meeting typed words, offering and ordering
// candidates), names/index_resolve.cpp (one search, end to end) and
// names/index_source.cpp (the compiled exact index's source).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_unit.h"
#include "catalogue/rows.h"
#include "names/exact_index.h"
#include "names/folding.h"
#include "names/resolver.h"

namespace query::detail {

// Texts the index hands out as string_views: blocks that never move.
class Arena {
public:
    std::string_view Add(std::string_view s) {
        if (blocks_.empty() || used_ + s.size() > kBlock) {
            blocks_.push_back(std::make_unique<char[]>(std::max(kBlock, s.size())));
            used_ = 0;
        }
        char* at = blocks_.back().get() + used_;
        std::memcpy(at, s.data(), s.size());
        used_ += s.size();
        return {at, s.size()};
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;
};

struct Entry {
    Kind kind;
    int index;
    int category_id;
    int subcategory_id;
    int category_pos;  // place of the category in the selector
    int tier;
    bool density_category;
    std::string_view text;             // what to show
    std::string_view folded;           // the folded name
    std::vector<std::uint32_t> words;  // word ids (fuzzy part)
};

struct Key {
    std::string_view folded;
    std::string_view exact;
    std::uint32_t entry;
    Match kind;
};

inline std::uint64_t Hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

// UnitListLine's text, without its search for the subcategory: the rows are
// in id order.
std::string ListLine(const T_unit& u);

class Index {
public:
    static Index& Get() {
        static Index index;
        return index;
    }

    void EnsureBase() {
        CategoryTable();
        UnitTable();
        if (base_built_) return;
        base_built_ = true;
        table_.assign(kTableSize, kEmpty);
        BuildBase();
    }

    /// The compiled exact index when it answers these options, else nullptr.
    const exact_index::Table* CompiledFor(const ResolveOptions& o) {
        if (!use_compiled_ || o.worst > Match::kKey || (o.kinds & kSubstances) != 0) return nullptr;
        // Subcategories inside one category need the run-time listing of them.
        if ((o.kinds & KindBit(Kind::kSubcategory)) != 0 && o.category_id != 0) return nullptr;
        return CompiledTable();
    }

    void UseCompiled(bool use) { use_compiled_ = use; }

    std::string WriteSource();

    void EnsureSubstances(unsigned kinds) {
        if ((kinds & KindBit(Kind::kCookingIngredient)) && !cooking_built_) {
            cooking_built_ = true;
            AddSubstances(Kind::kCookingIngredient, CookingTable(), kCooking);
        }
        if ((kinds & KindBit(Kind::kMaterial)) && !materials_built_) {
            materials_built_ = true;
            AddSubstances(Kind::kMaterial, MaterialTable(), kWeightToVolume);
        }
    }

    void EnsureFuzzy() {
        if (fuzzy_entries_ == entries_.size()) return;
        BuildFuzzy();
    }

    void Resolve(std::string_view text, const ResolveOptions& options, std::vector<Candidate>& out);
    /// Names in scope within a small edit distance of the whole text, nearest first.
    std::vector<std::string> Nearest(std::string_view text, const ResolveOptions& scope);
    /// UnitKeysOneEditFrom of names/resolver.h.
    std::vector<NearKey> OneEditKeys(std::string_view word);
    void ResolveBuilt(std::string_view text, const ResolveOptions& o, std::vector<Candidate>& out);
    void Rank(const ResolveOptions& o, std::vector<Candidate>& out);

private:
    Index() = default;

    // Loads no units: a caller reads the few it needs with UnitRowAt.
    const exact_index::Table* CompiledTable() {
        CategoryTable();
        if (!compiled_checked_) {
            compiled_checked_ = true;
            const exact_index::Table* t = exact_index::Compiled();
            if (t != nullptr && t->units == catalogue_rows::kUnitRows.size() &&
                t->categories == Categories.size() && t->subcategories == Subcategories.size())
                compiled_ = t;
        }
        return compiled_;
    }
    void ResolveCompiled(const exact_index::Table& t, const ResolveOptions& o,
                         std::vector<Candidate>& out);

    // What the ranking rule reads of an entry, from whichever index holds it.
    struct RankView {
        Kind kind;
        bool density_category;
        int tier;
        int category_pos;
        int index;
        std::size_t folded_size;
    };
    RankView RankOf(std::uint32_t e) const {
        if (e < entries_.size()) {
            const Entry& x = entries_[e];
            return {x.kind, x.density_category, x.tier, x.category_pos, x.index, x.folded.size()};
        }
        const exact_index::EntryRow& r = compiled_->entries[e];
        return {r.kind, r.density_category, r.tier, r.category_pos, r.index, r.folded.size};
    }

    void BuildBase();
    void AddSubstances(Kind kind, const std::vector<T_substance>& table, int category_id);
    /// "square km", "sq km", "sqkm", "sq. km", "km2", "cubic ft", "cu ft", "ft3":
    /// area and volume units named after an everyday length, by the length's
    /// symbol, typed plural and name.
    void AddPowerKeys();
    /// "µg", "μg", "ug": a micro unit by its base unit's symbol.
    void AddMicroKeys();
    /// "kms", "yds", "pts": the plurals people type of a few symbols.
    void AddPluralSymbols();
    /// "km/h", "km per hour", "m3/hr", "gallons per minute": a unit named
    /// "A per B" by the readings of A and B.
    void AddCompoundKeys();
    /// The units a typed text reads exactly, as Resolve finds them.
    void ExactUnits(std::string_view text, std::vector<std::pair<std::uint32_t, const Key*>>& out);
    std::uint32_t AddEntry(Entry e) {
        entries_.push_back(std::move(e));
        return static_cast<std::uint32_t>(entries_.size() - 1);
    }
    void AddKey(std::string_view text, std::uint32_t entry, Match kind);
    /// The same for a text already folded (and its exact form).
    void AddFolded(std::string_view folded, std::string_view exact, std::uint32_t entry,
                   Match kind);
    void BuildFuzzy();
    bool MeetWords(bool typo);
    /// THE NAMING RULE of names/resolver.h for the typed words (stop words
    /// already left out) and one entry.
    bool Names(const Entry& e);
    bool Augment(const Entry& e, std::size_t typed);
    void OfferMet(Match kind, const ResolveOptions& o, std::vector<Candidate>& out);
    bool Accepts(const Entry& e, const ResolveOptions& o) const;
    void Offer(std::uint32_t entry, Match kind, bool exact_case, int distance,
               std::string_view matched, const ResolveOptions& o, std::vector<Candidate>& out);

public:
    bool Less(const Candidate& a, std::uint32_t ea, const Candidate& b, std::uint32_t eb);

private:
    int ListRank(int unit);
    // Calls visit(key) for every key whose folded text equals text's.
    template <typename Visit>
    void ForKey(std::string_view text, Visit visit) {
        Fold(text, key_exact_, key_folded_);
        ForFolded(key_folded_, visit);
    }
    // The same for a text already folded.
    template <typename Visit>
    void ForFolded(std::string_view folded, Visit visit) {
        for (std::size_t s = Hash(folded) & (kTableSize - 1); table_[s] != kEmpty;
             s = (s + 1) & (kTableSize - 1))
            if (keys_[table_[s]].folded == folded) visit(keys_[table_[s]]);
    }

    static constexpr std::size_t kTableSize = 1u << 14;  // keys stay below a third of it
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

    bool base_built_ = false, cooking_built_ = false, materials_built_ = false;
    bool use_compiled_ = true, compiled_checked_ = false;
    const exact_index::Table* compiled_ = nullptr;
    Arena arena_;
    std::vector<Entry> entries_;
    std::vector<Key> keys_;
    // Open addressing over keys_, by folded text; equal texts sit in a chain
    // of slots, so a lookup walks every slot until an empty one.
    std::vector<std::uint32_t> table_;

    // Fuzzy part: words of every entry's name, sorted, with their postings.
    std::size_t fuzzy_entries_ = 0;
    std::vector<std::string_view> words_;                   // by id
    std::vector<std::uint32_t> letters_;                    // by id
    std::vector<Histogram> histogram_;                      // by id
    std::string blob_;                                      // every word, each after a '\n'
    std::vector<std::uint32_t> blob_at_;                    // by id: where it starts in blob_
    std::array<std::vector<std::uint32_t>, 64> by_length_;  // ids by word length
    // Per typed word (at most kMaxWords): the vocabulary words it meets.
    static constexpr std::size_t kMaxWords = 8;
    std::array<std::vector<std::pair<std::uint32_t, int>>, kMaxWords> met_;
    std::array<std::vector<std::int8_t>, kMaxWords> cost_;  // by word id, -1 = no
    std::vector<std::vector<std::uint32_t>> postings_;      // by id: entries
    std::vector<std::uint32_t> sorted_words_;               // ids in text order
    std::vector<std::uint32_t> by_name_;                    // entries sorted by folded name
    std::vector<int> list_rank_;                            // by unit: place in name order

    // Subcategory id -> bit (1 << position in Categories) of each category listing it.
    std::vector<std::uint32_t> listed_in_;

    // Per-call scratch, kept to spare allocations.
    std::string key_exact_, key_folded_;
    std::string exact_, folded_, stripped_;
    std::vector<std::uint32_t> entry_of_;  // for each candidate in out
    std::vector<std::uint32_t> stamp_;     // by entry: call number that offered it
    std::vector<std::uint32_t> slot_;      // by entry: its place in out
    std::uint32_t call_ = 0;
    std::vector<std::string_view> query_words_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> word_ranges_;
    std::vector<std::uint32_t> order_;
    // Nearest: by entry, the sizes and letters of its folded name and of its
    // text in lower case (a unit's list line).
    struct NearView {
        std::size_t folded_size, text_size;
        std::uint32_t folded_letters, text_letters;
    };
    std::vector<NearView> near_;
    std::vector<int> typed_of_;  // Names: by word of the entry, the typed word it takes, or -1
    std::vector<std::uint8_t> tried_;  // Names: by word of the entry, tried for this typed word
};

}  // namespace query::detail
