// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/resolver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>

#include "base/ascii.h"
#include "catalogue/data_unit.h"
#include "catalogue/rows.h"
#include "engine/conversion.h"
#include "engine/forms.h"
#include "query/exact_index.h"

namespace query {

namespace {

// ---------------------------------------------------------------------------
// Folding: the form in which typed texts and keys are compared.

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Blanks trimmed and made single, a middle dot read as a blank; "°" (and the
// ordinal "º") as "o", "²" and "³" (and "^2", "^3") as "2" and "3", so that
// "°C", "m²", "m^3" and "N·m" meet the catalogue's ASCII symbols. `exact`
// keeps the letter case, `folded` is lower case with "metre" and "litre"
// spelt "meter" and "liter".
void Fold(std::string_view text, std::string& exact, std::string& folded) {
    // Catalogue texts are nearly all single-spaced ASCII: copy them whole.
    bool clean = !text.empty() && text.front() != ' ' && text.back() != ' ';
    folded.resize(text.size());
    char* f = folded.data();
    for (std::size_t i = 0; clean && i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        // Control characters, blanks other than single spaces, non-ASCII
        // bytes (a "°" to map) and a power sign take the slow path.
        if (u <= ' ' || u >= 0x80 || c == '^') clean = u == ' ' && text[i + 1] != ' ';
        f[i] = AsciiLower(c);
    }
    if (clean) {
        exact.assign(text);
    } else {
        exact.clear();
        bool pending_blank = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            // A middle dot joins like a blank ("N·m", "ft·lb").
            const bool dot = static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() &&
                             static_cast<unsigned char>(text[i + 1]) == 0xB7;
            if (IsBlank(c) || dot) {
                pending_blank = !exact.empty();
                i += dot ? 1 : 0;
                continue;
            }
            // "m^2" is written "m2" by the catalogue.
            if (c == '^' && i + 1 < text.size() && (text[i + 1] == '2' || text[i + 1] == '3'))
                continue;
            if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                const char mapped = (next == 0xB0 || next == 0xBA) ? 'o'
                                    : next == 0xB2                 ? '2'
                                    : next == 0xB3                 ? '3'
                                                                   : '\0';
                if (mapped != '\0') {
                    c = mapped;
                    ++i;
                }
            }
            if (pending_blank) {
                exact.push_back(' ');
                pending_blank = false;
            }
            exact.push_back(c);
        }
        folded.assign(exact);
        for (char& c : folded) c = AsciiLower(c);
    }
    // "metre" and "litre" spelt the way the catalogue mostly spells them.
    for (std::size_t at = folded.find("tre"); at != std::string::npos;
         at = folded.find("tre", at + 3)) {
        if (at >= 2 &&
            (folded.compare(at - 2, 3, "met") == 0 || folded.compare(at - 2, 3, "lit") == 0)) {
            folded[at + 1] = 'e';
            folded[at + 2] = 'r';
        }
    }
}

// "Mm" is not "mm": M (mega) and m (milli), P (peta) and p (pico) are
// different prefixes. A typed symbol in mixed case whose first letter is one
// of them, in the other case than the symbol's, is taken as meant.
bool PrefixCaseDecides(std::string_view typed, std::string_view symbol) {
    if (typed.size() < 2 || symbol.empty() || typed[0] == symbol[0]) return false;
    if (std::strchr("MmPp", typed[0]) == nullptr) return false;
    bool upper = false, lower = false;
    for (char c : typed) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
    }
    return upper && lower;
}

// Where a key writes a bit or a byte after a prefix ("Mb", "MB", "KiB",
// "Mbps", "MB/s", or a bare "b", "B", "bps"): the position of that letter,
// else npos. A b that goes on into a word ("mbar", "Mbit", "tbsp") is none.
std::size_t DataLetterAt(std::string_view key) {
    std::size_t at = 0;
    if (!key.empty() && std::strchr("kKmMgGtTpPeE", key[0]) != nullptr) {
        at = key.size() > 2 && key[1] == 'i' ? 2 : 1;
    }
    if (at >= key.size() || (key[at] != 'b' && key[at] != 'B')) return std::string_view::npos;
    const std::string_view rest = key.substr(at + 1);
    if (rest.empty() || rest.starts_with('/') || rest == "ps" || rest == "PS") return at;
    return std::string_view::npos;
}

// "Mb" is a megabit and "MB" a megabyte: in such a key the case of the b
// must be typed as the key writes it. The storage units' own symbols, which
// write bytes with a small b, are indexed with a capital one (see BuildBase).
bool ByteCaseDecides(std::string_view typed, std::string_view key) {
    const std::size_t at = DataLetterAt(key);
    return at != std::string_view::npos && at < typed.size() && typed[at] != key[at];
}

// Symbols that case alone tells apart, and only case: "nm" the nanometre,
// "NM" the nautical mile, "Nm" the newton metre.
bool CaseAlwaysDecides(std::string_view folded) { return folded == "nm"; }

// Whether a key that agrees with the typed text after folding is still
// refused: only symbols and aliases, where case can tell units apart.
bool CaseRefuses(Match kind, std::string_view typed, std::string_view key) {
    if ((kind != Match::kSymbol && kind != Match::kAlias) || typed == key) return false;
    if (PrefixCaseDecides(typed, key) || ByteCaseDecides(typed, key)) return true;
    if (typed.size() != 2) return false;
    const char folded[2] = {AsciiLower(typed[0]), AsciiLower(typed[1])};
    return CaseAlwaysDecides({folded, 2});
}

// The unit filter of ResolveOptions, the same for both indexes.
bool UnitAccepted(int category_id, int subcategory_id, const ResolveOptions& o) {
    return (o.category_id == 0 || category_id == o.category_id) &&
           (o.subcategory_id == 0 || subcategory_id == o.subcategory_id);
}

// Splits a folded text into its words (letters, digits and non-ASCII bytes).
template <typename Emit>
void ForEachWord(std::string_view folded, Emit emit) {
    std::size_t i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && !IsWordChar(static_cast<unsigned char>(folded[i]))) ++i;
        std::size_t start = i;
        while (i < folded.size() && IsWordChar(static_cast<unsigned char>(folded[i]))) ++i;
        if (i > start) emit(folded.substr(start, i - start));
    }
}

// The plural of a unit's name: its head noun (the word before " per ", " of ",
// " on ", " from ", "," or " (", else the last word) made plural. Names whose
// first word already ends in "s" ("degrees Celsius", "litres per 100 km") have none.
std::string Plural(const std::string& name) {
    if (name.empty()) return {};
    const std::string_view n = name;
    std::size_t first_end = n.size(), head_end = n.size();
    for (std::size_t i = 0; i < n.size() && head_end == n.size(); ++i) {
        const char c = n[i];
        if (c == ',' || c == ' ' || c == '(') first_end = std::min(first_end, i);
        if (c == ',') head_end = i;
        if (c != ' ') continue;
        const std::string_view rest = n.substr(i);
        if (rest.starts_with(" per ") || rest.starts_with(" of ") || rest.starts_with(" on ") ||
            rest.starts_with(" from ") || rest.starts_with(" ("))
            head_end = i;
    }
    if (first_end > 0 && n[first_end - 1] == 's') return {};
    std::size_t head_start = head_end;
    while (head_start > 0 && n[head_start - 1] != ' ') --head_start;
    const std::string_view head = n.substr(head_start, head_end - head_start);
    if (head.empty() || head.ends_with("feet")) return {};
    std::string out;
    out.reserve(n.size() + 3);
    out.append(n.substr(0, head_start));
    const auto is_vowel = [](char c) { return std::strchr("aeiou", c) != nullptr; };
    if (head == "foot") {
        out += "feet";
    } else if (head.ends_with('s') || head.ends_with('x') || head.ends_with('z') ||
               head.ends_with("ch") || head.ends_with("sh")) {
        out.append(head).append("es");
    } else if (head.size() > 1 && head.back() == 'y' && !is_vowel(head[head.size() - 2])) {
        out.append(head.substr(0, head.size() - 1)).append("ies");
    } else {
        out.append(head).append(1, 's');
    }
    out.append(n.substr(head_end));
    return out;
}

// The storage units write a byte with a small b ("Mb" megabyte, "Kb"
// kilobyte), which people read as a bit: their symbol is indexed as "MB".
std::string ByteSymbol(const T_unit& u) {
    std::string symbol = u.symbol;
    if (std::string_view(u.name).ends_with("byte") && symbol.size() == 2 && symbol[1] == 'b')
        symbol[1] = 'B';
    return symbol;
}

// Symbols whose plural people type with an "s" ("kms", "lbs"), where that
// plural is no other unit's symbol ("ms", "ins" and "mis" are not here).
constexpr std::string_view kTypedPlurals[] = {"cm", "km", "mm",  "kg",  "mg", "yd",  "gal", "qt",
                                              "pt", "hr", "min", "sec", "ml", "tsp", "tbsp"};

// ---------------------------------------------------------------------------
// The index.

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

std::uint64_t Hash(std::string_view s) { return std::hash<std::string_view>{}(s); }

int AllowedDistance(std::size_t length) { return length <= 3 ? 0 : length <= 7 ? 1 : 2; }

// Optimal string alignment distance, or limit + 1 once it must exceed limit.
int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit || n > 63 || m > 63) return limit + 1;
    int rows[3][64];
    int* prev2 = rows[0];
    int* prev = rows[1];
    int* cur = rows[2];
    for (int j = 0; j <= m; ++j) prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int row_min = i;
        const char ai = a[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= m; ++j) {
            const char bj = b[static_cast<std::size_t>(j - 1)];
            int v = std::min(std::min(prev[j], cur[j - 1]) + 1, prev[j - 1] + (ai == bj ? 0 : 1));
            if (i > 1 && j > 1 && ai == b[static_cast<std::size_t>(j - 2)] &&
                a[static_cast<std::size_t>(i - 2)] == bj)
                v = std::min(v, prev2[j - 2] + 1);
            cur[j] = v;
            row_min = std::min(row_min, v);
        }
        if (row_min > limit) return limit + 1;
        int* spare = prev2;
        prev2 = prev;
        prev = cur;
        cur = spare;
    }
    return prev[m];
}

// Letter counts: an edit changes their sum of differences by at most two.
using Histogram = std::array<std::uint8_t, 26>;

Histogram HistogramOf(std::string_view w) {
    Histogram h{};
    for (char c : w)
        if (c >= 'a' && c <= 'z') ++h[static_cast<std::size_t>(c - 'a')];
    return h;
}

// Which letters occur: a first, cheaper filter (an edit flips at most two bits).
std::uint32_t LettersOf(std::string_view w) {
    std::uint32_t m = 0;
    for (char c : w)
        if (c >= 'a' && c <= 'z') m |= 1u << (c - 'a');
    return m;
}

// Without a popcount instruction in the target, std::popcount is a library call.
int Bits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

int HistogramDistance(const Histogram& a, const Histogram& b) {
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(int(a[i]) - int(b[i]));
    return d;
}

// UnitListLine's text, without its search for the subcategory: the rows are
// in id order.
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

class Index {
public:
    static Index& Get() {
        static Index index;
        return index;
    }

    void EnsureBase() {
        if (Categories[0].name.empty()) LoadCategoryTables();
        if (Units.empty()) LoadUnits();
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
            if (CookingIngredients.empty()) LoadCookingIngredients();
            cooking_built_ = true;
            AddSubstances(Kind::kCookingIngredient, CookingIngredients, kCooking);
        }
        if ((kinds & KindBit(Kind::kMaterial)) && !materials_built_) {
            if (Materials.empty()) LoadMaterials();
            materials_built_ = true;
            AddSubstances(Kind::kMaterial, Materials, kWeightToVolume);
        }
    }

    void EnsureFuzzy() {
        if (fuzzy_entries_ == entries_.size()) return;
        BuildFuzzy();
    }

    void Resolve(std::string_view text, const ResolveOptions& options, std::vector<Candidate>& out);
    /// Names in scope within a small edit distance of the whole text, nearest first.
    std::vector<std::string> Nearest(std::string_view text, const ResolveOptions& scope);
    void ResolveBuilt(std::string_view text, const ResolveOptions& o, std::vector<Candidate>& out);
    void Rank(const ResolveOptions& o, std::vector<Candidate>& out);

private:
    Index() = default;

    // Loads no units: a caller reads the few it needs with UnitRowAt.
    const exact_index::Table* CompiledTable() {
        if (Categories[0].name.empty()) LoadCategoryTables();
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
    std::string exact_, folded_;
    std::vector<std::uint32_t> entry_of_;  // for each candidate in out
    std::vector<std::uint32_t> stamp_;     // by entry: call number that offered it
    std::vector<std::uint32_t> slot_;      // by entry: its place in out
    std::uint32_t call_ = 0;
    std::vector<std::string_view> query_words_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> word_ranges_;
    std::vector<std::uint32_t> order_;
};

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
        for (std::size_t i = 0; i < Categories.size(); ++i)
            if (Categories[i].id == id) return static_cast<int>(i);
        return static_cast<int>(Categories.size());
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
            if (k.kind == Match::kListLine && entries_[k.entry].text == row.target)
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
    constexpr int kDistanceAndLength = 2;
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
            if (!l.plural.empty()) keys.push_back(std::string(short_word) + l.plural);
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

void Index::AddCompoundKeys() {
    constexpr int kTime = 8;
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
            if (meaning(t) != m) continue;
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
    const int pos = [&] {
        for (std::size_t i = 0; i < Categories.size(); ++i)
            if (Categories[i].id == category_id) return static_cast<int>(i);
        return 0;
    }();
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

void Index::BuildFuzzy() {
    // Every (word, entry) pair of the new entries, then one id per distinct word.
    std::vector<std::pair<std::string_view, std::uint32_t>> pairs;
    for (std::size_t e = fuzzy_entries_; e < entries_.size(); ++e) {
        ForEachWord(entries_[e].folded, [&](std::string_view w) {
            pairs.emplace_back(w, static_cast<std::uint32_t>(e));
        });
        by_name_.push_back(static_cast<std::uint32_t>(e));
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (std::size_t i = 0; i < pairs.size();) {
        const std::string_view w = pairs[i].first;
        auto known =
            std::lower_bound(sorted_words_.begin(), sorted_words_.end(), w,
                             [&](std::uint32_t id, std::string_view x) { return words_[id] < x; });
        std::uint32_t id;
        if (known != sorted_words_.end() && words_[*known] == w) {
            id = *known;
        } else {
            id = static_cast<std::uint32_t>(words_.size());
            words_.push_back(w);
            histogram_.push_back(HistogramOf(w));
            letters_.push_back(LettersOf(w));
            postings_.emplace_back();
            sorted_words_.insert(known, id);
        }
        for (; i < pairs.size() && pairs[i].first == w; ++i) {
            postings_[id].push_back(pairs[i].second);
            entries_[pairs[i].second].words.push_back(id);
        }
    }
    std::sort(by_name_.begin(), by_name_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return entries_[a].folded < entries_[b].folded ||
               (entries_[a].folded == entries_[b].folded && a < b);
    });
    blob_.clear();
    blob_at_.assign(words_.size(), 0);
    for (auto& ids : by_length_) ids.clear();
    for (std::uint32_t id = 0; id < words_.size(); ++id) {
        blob_ += '\n';
        blob_at_[id] = static_cast<std::uint32_t>(blob_.size());
        blob_ += words_[id];
        by_length_[std::min<std::size_t>(words_[id].size(), 63)].push_back(id);
    }
    for (auto& cost : cost_) cost.assign(words_.size(), -1);
    fuzzy_entries_ = entries_.size();
}

bool Index::MeetWords(bool typo) {
    if (query_words_.size() > kMaxWords) return false;
    bool ok = true;
    std::size_t i = 0;
    for (; i < query_words_.size() && ok; ++i) {
        auto& met = met_[i];
        auto& cost = cost_[i];
        met.clear();
        const std::string_view w = query_words_[i];
        auto meet = [&](std::uint32_t id, int d) {
            if (cost[id] < 0) met.emplace_back(id, d);
            if (cost[id] < 0 || d < cost[id]) cost[id] = static_cast<std::int8_t>(d);
        };
        if (!typo) {
            // Words that contain the typed word (of three letters or more:
            // shorter ones sit inside too many words to mean anything).
            if (w.size() < 3) {
                ok = false;
                ++i;
                break;
            }
            const char* const begin = blob_.data();
            const char* const end = begin + blob_.size();
            for (const char* at = begin; at < end;) {
                // memchr for the first letter is vectorised; the C library's
                // memmem walks short needles a byte at a time.
                const void* hit = std::memchr(at, w[0], static_cast<std::size_t>(end - at));
                if (!hit) break;
                const char* h = static_cast<const char*>(hit);
                std::size_t k = 1;
                if (static_cast<std::size_t>(end - h) >= w.size())
                    while (k < w.size() && h[k] == w[k]) ++k;
                if (k < w.size()) {
                    at = h + 1;
                    continue;
                }
                const auto pos = static_cast<std::uint32_t>(static_cast<const char*>(hit) - begin);
                const auto it = std::upper_bound(blob_at_.begin(), blob_at_.end(), pos);
                meet(static_cast<std::uint32_t>(it - blob_at_.begin() - 1), 0);
                at = static_cast<const char*>(hit) + 1;
            }
        } else {
            // Words that start with it, and words within the allowed distance.
            auto lo = std::lower_bound(
                sorted_words_.begin(), sorted_words_.end(), w,
                [&](std::uint32_t id, std::string_view x) { return words_[id] < x; });
            for (; lo != sorted_words_.end() && words_[*lo].starts_with(w); ++lo) meet(*lo, 0);
            const int allowed = AllowedDistance(w.size());
            if (allowed > 0 && w.size() < 64) {
                const Histogram h = HistogramOf(w);
                const std::uint32_t letters = LettersOf(w);
                const std::size_t min_len = w.size() - static_cast<std::size_t>(allowed);
                const std::size_t max_len =
                    std::min<std::size_t>(63, w.size() + static_cast<std::size_t>(allowed));
                for (std::size_t len = min_len; len <= max_len; ++len)
                    for (std::uint32_t id : by_length_[len]) {
                        if (Bits(letters ^ letters_[id]) > 2 * allowed) continue;
                        if (HistogramDistance(h, histogram_[id]) > 2 * allowed) continue;
                        const int d = EditDistance(w, words_[id], allowed);
                        if (d <= allowed) meet(id, d);
                    }
            }
        }
        ok = !met.empty();
    }
    if (!ok) {
        for (std::size_t k = 0; k < i; ++k)
            for (const auto& [id, d] : met_[k]) cost_[k][id] = -1;
    }
    return ok;
}

void Index::OfferMet(Match kind, const ResolveOptions& o, std::vector<Candidate>& out) {
    const std::size_t n = query_words_.size();
    std::size_t pick = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (met_[i].size() < met_[pick].size()) pick = i;
    for (const auto& [wid, d0] : met_[pick]) {
        for (std::uint32_t e : postings_[wid]) {
            if (stamp_[e] == call_) continue;
            int total = 0, worst = -1;
            std::uint32_t worst_word = wid;  // the word read with the largest typo
            bool all = true;
            for (std::size_t i = 0; i < n && all; ++i) {
                int best = -1;
                std::uint32_t best_word = wid;
                for (std::uint32_t id : entries_[e].words) {
                    const int c = cost_[i][id];
                    if (c >= 0 && (best < 0 || c < best)) {
                        best = c;
                        best_word = id;
                    }
                }
                all = best >= 0;
                total += best;
                if (best > worst) {
                    worst = best;
                    worst_word = best_word;
                }
            }
            if (all && (kind != Match::kTypo || total > 0))
                Offer(e, kind, false, total,
                      kind == Match::kTypo ? words_[worst_word] : entries_[e].text, o, out);
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (const auto& [id, d] : met_[i]) cost_[i][id] = -1;
}

int Index::ListRank(int unit) {
    if (compiled_ != nullptr && unit >= 0 && static_cast<std::size_t>(unit) < compiled_->units)
        return compiled_->entries[unit].list_rank;
    if (list_rank_.size() != Units.size()) {
        const std::vector<std::int32_t> order = UnitNameOrder();
        list_rank_.assign(Units.size(), 0);
        for (std::size_t k = 0; k < order.size(); ++k)
            list_rank_[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    }
    return unit >= 0 && static_cast<std::size_t>(unit) < list_rank_.size()
               ? list_rank_[static_cast<std::size_t>(unit)]
               : unit;
}

bool Index::Accepts(const Entry& e, const ResolveOptions& o) const {
    if (!(o.kinds & KindBit(e.kind))) return false;
    if (e.kind == Kind::kUnit) {
        if (!UnitAccepted(e.category_id, e.subcategory_id, o)) return false;
    } else if (e.kind == Kind::kSubcategory && o.category_id != 0) {
        const int at = FindCategory(o.category_id);
        if (at < 0 || !(listed_in_[static_cast<std::size_t>(e.index)] & (1u << at))) return false;
    }
    return true;
}

void Index::Offer(std::uint32_t entry, Match kind, bool exact_case, int distance,
                  std::string_view matched, const ResolveOptions& o, std::vector<Candidate>& out) {
    if (kind > o.worst) return;
    const Entry& e = entries_[entry];
    if (!Accepts(e, o)) return;
    if (stamp_[entry] == call_) {
        Candidate& c = out[slot_[entry]];
        if (kind < c.match || (kind == c.match && exact_case && !c.exact_case)) {
            c.match = kind;
            c.exact_case = exact_case;
            c.distance = distance;
            c.matched = matched;
        }
        return;
    }
    stamp_[entry] = call_;
    slot_[entry] = static_cast<std::uint32_t>(out.size());
    Candidate c;
    c.kind = e.kind;
    c.index = e.index;
    c.category_id = e.category_id;
    c.subcategory_id = e.subcategory_id;
    c.text = e.text;
    c.match = kind;
    c.exact_case = exact_case;
    c.distance = distance;
    c.matched = matched;
    c.entry = entry;
    out.push_back(c);
    entry_of_.push_back(entry);
}

bool Index::Less(const Candidate& a, std::uint32_t ea, const Candidate& b, std::uint32_t eb) {
    const auto group = [](Match m) { return m <= Match::kKey ? Match::kListLine : m; };
    if (group(a.match) != group(b.match)) return group(a.match) < group(b.match);
    if (a.exact_case != b.exact_case) return a.exact_case;
    if (a.match != b.match) return a.match < b.match;
    if (a.distance != b.distance) return a.distance < b.distance;
    const RankView x = RankOf(ea);
    const RankView y = RankOf(eb);
    if (a.match >= Match::kPrefix && x.folded_size != y.folded_size)
        return x.folded_size < y.folded_size;
    if (a.kind != b.kind) return a.kind < b.kind;
    if (x.density_category != y.density_category) return !x.density_category;
    if (x.tier != y.tier) return x.tier < y.tier;
    if (x.category_pos != y.category_pos) return x.category_pos < y.category_pos;
    if (x.kind == Kind::kUnit && compiled_ != nullptr) {
        // The compiled ranks are the name order, equal names included.
        return ListRank(x.index) < ListRank(y.index);
    }
    if (x.kind == Kind::kUnit) {
        // The unit list is in name order; only equal names need the sort's own order.
        const int by_name = CompareUnitNames(Units[static_cast<std::size_t>(x.index)].name,
                                             Units[static_cast<std::size_t>(y.index)].name);
        if (by_name != 0) return by_name < 0;
        return ListRank(x.index) < ListRank(y.index);
    }
    return x.index < y.index;
}

void Index::Resolve(std::string_view text, const ResolveOptions& o, std::vector<Candidate>& out) {
    out.clear();
    entry_of_.clear();
    if (o.max_results <= 0) return;
    if (const exact_index::Table* t = CompiledFor(o)) {
        Fold(text, exact_, folded_);
        if (folded_.empty()) return;
        ResolveCompiled(*t, o, out);
    } else {
        ResolveBuilt(text, o, out);
    }
    if (o.ranked) Rank(o, out);
}

std::vector<std::string> Index::Nearest(std::string_view text, const ResolveOptions& scope) {
    EnsureBase();
    EnsureSubstances(scope.kinds);
    Fold(text, exact_, folded_);
    const std::string q = folded_;
    // About one edit in four letters: "squaremeter", not any name at all.
    const int limit = std::clamp(static_cast<int>(q.size() + 2) / 4, 1, 3);
    std::vector<std::pair<int, std::uint32_t>> near;
    std::string line;
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
        if (!Accepts(entries_[e], scope)) continue;
        int d = EditDistance(q, entries_[e].folded, limit);
        if (d > limit && entries_[e].text.size() > entries_[e].folded.size()) {
            // A unit's list line: "pund [troy]".
            line.assign(entries_[e].text);
            std::transform(line.begin(), line.end(), line.begin(), AsciiLower);
            d = EditDistance(q, line, limit);
        }
        if (d <= limit) near.emplace_back(d, e);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (const auto& [d, e] : near) {
        if (static_cast<int>(out.size()) >= scope.max_results) break;
        const std::string_view t = entries_[e].text;
        if (std::find(out.begin(), out.end(), t) == out.end()) out.emplace_back(t);
    }
    return out;
}

void Index::ResolveBuilt(std::string_view text, const ResolveOptions& o,
                         std::vector<Candidate>& out) {
    EnsureBase();
    EnsureSubstances(o.kinds);
    Fold(text, exact_, folded_);
    if (folded_.empty()) return;
    if (stamp_.size() < entries_.size()) {
        stamp_.resize(entries_.size() + 1024, 0);
        slot_.resize(entries_.size() + 1024, 0);
    }
    if (++call_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        call_ = 1;
    }
    const auto limit = static_cast<std::size_t>(o.max_results);

    // Exact keys: list line, alias, name, symbol, plural, row key.
    const std::uint64_t h = Hash(folded_);
    for (std::size_t s = h & (kTableSize - 1); table_[s] != kEmpty;
         s = (s + 1) & (kTableSize - 1)) {
        const Key& k = keys_[table_[s]];
        if (k.folded != folded_) continue;
        if (CaseRefuses(k.kind, exact_, k.exact)) continue;
        Offer(k.entry, k.kind, k.exact == exact_, 0, k.exact, o, out);
    }

    if (o.worst > Match::kKey) {
        EnsureFuzzy();
        const std::string_view q = folded_;
        // Prefix of the name (or of the list line, which starts with it).
        auto first = std::lower_bound(
            by_name_.begin(), by_name_.end(), q,
            [&](std::uint32_t e, std::string_view x) { return entries_[e].folded < x; });
        for (auto it = first; it != by_name_.end() && entries_[*it].folded.starts_with(q); ++it)
            Offer(*it, Match::kPrefix, false, 0, entries_[*it].text, o, out);
        if (q.size() > 1) {
            // A text that runs past the name into the list line: "mile [bri".
            const std::size_t bracket = q.find(" [");
            if (bracket != std::string::npos) {
                const std::string_view name = q.substr(0, bracket);
                auto f = std::lower_bound(
                    by_name_.begin(), by_name_.end(), name,
                    [&](std::uint32_t e, std::string_view x) { return entries_[e].folded < x; });
                for (auto it = f; it != by_name_.end() && entries_[*it].folded == name; ++it) {
                    std::string line(entries_[*it].text);
                    std::transform(line.begin(), line.end(), line.begin(), AsciiLower);
                    if (line.starts_with(q))
                        Offer(*it, Match::kPrefix, false, 0, entries_[*it].text, o, out);
                }
            }
        }

        // Words: each typed word starts a word of the name.
        query_words_.clear();
        ForEachWord(q, [&](std::string_view w) { query_words_.push_back(w); });
        word_ranges_.clear();
        std::size_t best = 0, best_size = SIZE_MAX;
        for (std::size_t i = 0; i < query_words_.size(); ++i) {
            const std::string_view w = query_words_[i];
            auto lo = std::lower_bound(
                sorted_words_.begin(), sorted_words_.end(), w,
                [&](std::uint32_t id, std::string_view x) { return words_[id] < x; });
            auto hi = lo;
            std::size_t size = 0;
            while (hi != sorted_words_.end() && words_[*hi].starts_with(w))
                size += postings_[*hi++].size();
            word_ranges_.emplace_back(static_cast<std::uint32_t>(lo - sorted_words_.begin()),
                                      static_cast<std::uint32_t>(hi - sorted_words_.begin()));
            if (size < best_size) {
                best_size = size;
                best = i;
            }
        }
        auto entry_has_prefix = [&](const Entry& e, std::string_view w) {
            for (std::uint32_t id : e.words)
                if (words_[id].starts_with(w)) return true;
            return false;
        };
        if (!query_words_.empty()) {
            const auto [lo, hi] = word_ranges_[best];
            for (std::uint32_t r = lo; r < hi; ++r)
                for (std::uint32_t e : postings_[sorted_words_[r]]) {
                    if (stamp_[e] == call_) continue;
                    bool all = true;
                    for (std::size_t i = 0; i < query_words_.size() && all; ++i)
                        if (i != best) all = entry_has_prefix(entries_[e], query_words_[i]);
                    if (all) Offer(e, Match::kWords, false, 0, entries_[e].text, o, out);
                }
        }

        // Inside words, then typos: each typed word meets a word of the name.
        const bool few = out.size() < limit;
        if (few && o.worst >= Match::kSubstring && MeetWords(false))
            OfferMet(Match::kSubstring, o, out);
        bool better = false;
        for (const Candidate& c : out) better = better || c.match <= Match::kWords;
        if (!better && o.worst >= Match::kTypo && MeetWords(true)) OfferMet(Match::kTypo, o, out);
    }
}

void Index::Rank(const ResolveOptions& o, std::vector<Candidate>& out) {
    const auto limit = static_cast<std::size_t>(o.max_results);
    // Keep the best max_results.
    order_.resize(out.size());
    for (std::uint32_t i = 0; i < out.size(); ++i) order_[i] = i;
    auto less = [&](std::uint32_t a, std::uint32_t b) {
        return Less(out[a], entry_of_[a], out[b], entry_of_[b]);
    };
    if (order_.size() > limit) {
        std::partial_sort(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(limit),
                          order_.end(), less);
        order_.resize(limit);
    } else {
        std::sort(order_.begin(), order_.end(), less);
    }
    // Apply the permutation through the tail of `out` as scratch.
    const std::size_t n = out.size();
    out.reserve(n + order_.size());
    for (std::uint32_t i : order_) out.push_back(out[i]);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

void Index::ResolveCompiled(const exact_index::Table& t, const ResolveOptions& o,
                            std::vector<Candidate>& out) {
    const auto text = [&](exact_index::TextRef r) {
        return std::string_view(t.blob + r.at, r.size);
    };
    const exact_index::KeyRow* const end = t.keys + t.key_count;
    const exact_index::KeyRow* k = std::lower_bound(
        t.keys, end, std::string_view(folded_),
        [&](const exact_index::KeyRow& row, std::string_view x) { return text(row.folded) < x; });
    // Keys of one folded text name distinct entries, so unlike the built
    // index's search nothing can be offered twice.
    for (; k != end && text(k->folded) == folded_; ++k) {
        if (k->kind > o.worst) continue;
        const std::string_view key_exact = text(k->exact);
        if (CaseRefuses(k->kind, exact_, key_exact)) continue;
        const exact_index::EntryRow& e = t.entries[k->entry];
        if (!(o.kinds & KindBit(e.kind))) continue;
        if (e.kind == Kind::kUnit && !UnitAccepted(e.category_id, e.subcategory_id, o)) continue;
        Candidate c;
        c.kind = e.kind;
        c.index = e.index;
        c.category_id = e.category_id;
        c.subcategory_id = e.subcategory_id;
        c.text = text(e.text);
        c.match = k->kind;
        c.exact_case = key_exact == exact_;
        c.matched = key_exact;
        c.entry = k->entry;
        out.push_back(c);
        entry_of_.push_back(k->entry);
    }
}

// A C++ string literal for any bytes, in lines of moderate length; octal
// escapes of three digits never run into the next character.
void WriteLiteral(std::string_view bytes, std::string& out) {
    out += "    \"";
    std::size_t column = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '"' || u == '\\') {
            out += '\\';
            out += c;
            column += 2;
        } else if (u < 0x20 || u >= 0x7F || u == '?') {
            out += '\\';
            out += static_cast<char>('0' + ((u >> 6) & 7));
            out += static_cast<char>('0' + ((u >> 3) & 7));
            out += static_cast<char>('0' + (u & 7));
            column += 4;
        } else {
            out += c;
            ++column;
        }
        if (column >= 90) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    out += "\"";
}

std::string Index::WriteSource() {
    EnsureBase();
    // Every text once, in one blob.
    std::string blob;
    std::unordered_map<std::string, exact_index::TextRef> placed;
    auto place = [&](std::string_view s) {
        const auto [at, added] = placed.try_emplace(std::string(s));
        if (added) {
            at->second = {static_cast<std::uint32_t>(blob.size()),
                          static_cast<std::uint32_t>(s.size())};
            blob.append(s);
        }
        return at->second;
    };
    // Only the base entries: density tables are never part of it.
    const std::size_t base = Units.size() + Categories.size() + Subcategories.size();
    const auto ref = [](exact_index::TextRef r) {
        return "{" + std::to_string(r.at) + ", " + std::to_string(r.size) + "}";
    };
    std::string entries, keys;
    for (std::uint32_t e = 0; e < base; ++e) {
        const Entry& x = entries_[e];
        const int rank = x.kind == Kind::kUnit ? ListRank(x.index) : 0;
        entries += "    {static_cast<Kind>(" + std::to_string(static_cast<int>(x.kind)) + "), " +
                   (x.density_category ? "true" : "false") + ", " + std::to_string(x.tier) + ", " +
                   std::to_string(x.category_pos) + ", " + std::to_string(x.index) + ", " +
                   std::to_string(x.category_id) + ", " + std::to_string(x.subcategory_id) + ", " +
                   ref(place(x.text)) + ", " + ref(place(x.folded)) + ", " + std::to_string(rank) +
                   "},\n";
    }
    // By folded text, then in the order the built index meets them.
    std::vector<std::uint32_t> order(keys_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keys_[a].folded < keys_[b].folded;
    });
    for (const std::uint32_t i : order) {
        const Key& k = keys_[i];
        if (k.entry >= base) continue;
        keys += "    {" + ref(place(k.folded)) + ", " + ref(place(k.exact)) + ", " +
                std::to_string(k.entry) + ", static_cast<Match>(" +
                std::to_string(static_cast<int>(k.kind)) + ")},\n";
    }
    std::string out =
        "// Written by quorvel-exact-index from the catalogue rows at build time.\n"
        "#include \"query/exact_index.h\"\n\n"
        "#include <iterator>\n\n"
        "namespace query::exact_index {\n"
        "namespace {\n\n"
        "// clang-format off\n"
        "constexpr char kBlob[] =\n";
    WriteLiteral(blob, out);
    out += ";\n\nconstexpr EntryRow kEntries[] = {\n" + entries + "};\n\n";
    out += "constexpr KeyRow kKeys[] = {\n" + keys + "};\n";
    out +=
        "// clang-format on\n\n"
        "constexpr Table kTable{kBlob, kKeys, std::size(kKeys), kEntries, std::size(kEntries), " +
        std::to_string(Units.size()) + ", " + std::to_string(Categories.size()) + ", " +
        std::to_string(Subcategories.size()) +
        "};\n\n"
        "}  // namespace\n\n"
        "const Table* Compiled() { return &kTable; }\n\n"
        "}  // namespace query::exact_index\n";
    return out;
}

}  // namespace

const char* MatchName(Match m) {
    switch (m) {
        case Match::kListLine:
            return "list line";
        case Match::kAlias:
            return "alias";
        case Match::kName:
            return "name";
        case Match::kSymbol:
            return "symbol";
        case Match::kPlural:
            return "plural";
        case Match::kKey:
            return "key";
        case Match::kPrefix:
            return "prefix";
        case Match::kWords:
            return "words";
        case Match::kSubstring:
            return "substring";
        case Match::kTypo:
            return "typo";
    }
    return "";
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::kUnit:
            return "unit";
        case Kind::kCategory:
            return "category";
        case Kind::kSubcategory:
            return "subcategory";
        case Kind::kCookingIngredient:
            return "cooking ingredient";
        case Kind::kMaterial:
            return "material";
    }
    return "";
}

std::string Candidate::Why() const {
    std::string why = MatchName(match);
    switch (match) {
        case Match::kListLine:
        case Match::kName:
            break;
        case Match::kPrefix:
        case Match::kWords:
        case Match::kSubstring:
            why += " of ";
            why += text;
            break;
        case Match::kTypo:
            why = "typo of ";
            why += matched;
            break;
        default:
            why += ' ';
            why += matched;
            break;
    }
    return why;
}

std::vector<Candidate> Resolve(std::string_view text, const ResolveOptions& options) {
    std::vector<Candidate> out;
    Resolve(text, options, out);
    return out;
}

void Resolve(std::string_view text, const ResolveOptions& options, std::vector<Candidate>& out) {
    Index::Get().Resolve(text, options, out);
}

std::vector<std::string> ClosestForms(std::string_view text, unsigned kinds, int max,
                                      int category_id) {
    ResolveOptions scope;
    scope.kinds = kinds;
    scope.max_results = max;
    scope.category_id = category_id;
    return ClosestForms(text, scope);
}

std::vector<std::string> ClosestForms(std::string_view text, const ResolveOptions& scope) {
    // Words of digits and signs ("2" of "x^2", "200") would start or lie
    // inside names that have nothing to do with the text: they are dropped,
    // and a text of nothing else gets no suggestion.
    std::string words;
    bool dropped = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto is_digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
        const auto word_char = [&](std::size_t k) {
            return IsAsciiLetter(text[k]) || is_digit(k) ||
                   static_cast<unsigned char>(text[k]) >= 0x80;
        };
        while (i < text.size() && !word_char(i)) ++i;
        const std::size_t start = i;
        bool letter = false;
        for (; i < text.size() && word_char(i); ++i) letter = letter || !is_digit(i);
        if (i == start) break;
        if (!letter) {
            dropped = true;
            continue;
        }
        if (!words.empty()) words += ' ';
        words.append(text.substr(start, i - start));
    }
    if (words.empty() || scope.max_results <= 0) return {};
    ResolveOptions o = scope;
    o.worst = Match::kTypo;
    o.ranked = true;
    // Equal texts (a line of two categories, a substance of both tables) count once.
    o.max_results = scope.max_results * 3;
    std::vector<std::string> out;
    // A text of letters is resolved as typed, so that "mile [bri" is still a prefix.
    for (const Candidate& c : Resolve(dropped ? std::string_view(words) : text, o))
        if (std::find(out.begin(), out.end(), c.text) == out.end()) out.emplace_back(c.text);
    if (out.empty()) out = Index::Get().Nearest(dropped ? std::string_view(words) : text, o);
    if (out.size() > static_cast<std::size_t>(scope.max_results))
        out.resize(static_cast<std::size_t>(scope.max_results));
    return out;
}

std::string UnknownMessage(std::string_view what, std::string_view typed,
                           const std::vector<std::string>& suggestions) {
    std::string message = "unknown ";
    message.append(what).append(" \"").append(typed).append("\"");
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        message += i == 0 ? "; did you mean \"" : i + 1 == suggestions.size() ? " or \"" : ", \"";
        message.append(suggestions[i]).append("\"");
    }
    if (!suggestions.empty()) message += '?';
    return message;
}

namespace exact_index {

std::string WriteSource() { return Index::Get().WriteSource(); }

void UseCompiled(bool use) { Index::Get().UseCompiled(use); }

}  // namespace exact_index

bool RanksBefore(const Candidate& a, const Candidate& b) {
    return Index::Get().Less(a, a.entry, b, b.entry);
}

int SystemTier(int subcategory_id) {
    switch (subcategory_id) {
        case 3:   // troy
        case 4:   // apothecaries
        case 17:  // nautical
        case 18:  // geographical
        case 19:  // typographical ATA
        case 20:  // typographical Didot
        case 21:  // astronomical lengths
        case 43:  // astronomical times
        case 47:  // artillery
            return 1;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 22:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
            return 2;  // Japanese ... Old Spanish, and the old liquid and dry measures
        default:
            return 0;
    }
}

}  // namespace query
