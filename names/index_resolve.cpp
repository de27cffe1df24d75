// SPDX-License-Identifier: GPL-3.0-or-later
// One search of the index, end to end: exact keys, then prefixes, words,
// substrings and typos, under the naming rule, then the ranking.
#include "base/ascii.h"
#include "names/index.h"

namespace query::detail {

std::vector<std::string> Index::Nearest(std::string_view text, const ResolveOptions& scope) {
    EnsureBase();
    EnsureSubstances(scope.kinds);
    Fold(text, exact_, folded_);
    const std::string q = folded_;
    // About one edit in four letters: "squaremeter", not any name at all.
    const int limit = std::clamp(static_cast<int>(q.size() + 2) / 4, 1, 3);
    std::vector<std::pair<int, std::uint32_t>> near;
    std::string line;
    // A text can be near only where its length and its set of letters are
    // (an edit changes the length by one and the set by two letters at most):
    // most names are passed over without the distance.
    for (std::size_t e = near_.size(); e < entries_.size(); ++e) {
        line.assign(entries_[e].text);
        std::transform(line.begin(), line.end(), line.begin(), AsciiLower);
        near_.push_back({entries_[e].folded.size(), line.size(), LettersOf(entries_[e].folded),
                         LettersOf(line)});
    }
    const std::uint32_t letters = LettersOf(q);
    const auto may_be_near = [&](std::size_t size, std::uint32_t of) {
        const std::size_t apart = size > q.size() ? size - q.size() : q.size() - size;
        return apart <= static_cast<std::size_t>(limit) && Bits(letters ^ of) <= 2 * limit;
    };
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
        if (!Accepts(entries_[e], scope)) continue;
        const NearView& v = near_[e];
        int d = limit + 1;
        if (may_be_near(v.folded_size, v.folded_letters))
            d = EditDistance(q, entries_[e].folded, limit);
        if (d > limit && v.text_size > v.folded_size && may_be_near(v.text_size, v.text_letters)) {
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

namespace {

// Words of English and German one slip from a unit's name, which people type
// around a quantity or instead of one ("10 shoes in kg", "chair", "Wagen"):
// never a misspelt unit.
// clang-format off
constexpr std::string_view kNoSlips[] = {
    "areas", "batch", "beans", "carbs", "chair", "chips", "cubic", "decides", "foods", "found",
    "grads", "grapes", "grass", "hairs", "kinds", "match", "means", "medium", "milks", "mince",
    "minus", "paint", "pills", "pipes", "pools", "quarter", "quarters", "races", "rains", "roofs",
    "rooms", "round", "shoes", "short", "smile", "sound", "space", "squared", "stack", "table",
    "tables", "tanks", "there", "trade", "train", "woods", "words", "glas", "haus", "kanne",
    "ofen", "wagen",
};
// clang-format on

}  // namespace

std::vector<NearKey> Index::OneEditKeys(std::string_view word) {
    EnsureBase();
    Fold(word, exact_, folded_);
    const std::string q = folded_;
    std::vector<NearKey> out;
    if (q.empty() || std::find(std::begin(kNoSlips), std::end(kNoSlips), q) != std::end(kNoSlips))
        return out;
    bool own = false;
    ForFolded(q, [&](const Key& k) { own = own || entries_[k.entry].kind == Kind::kUnit; });
    if (own) return out;
    const std::uint32_t letters = LettersOf(q);
    std::vector<std::string_view> seen;
    for (const Key& k : keys_) {
        if (k.kind != Match::kAlias && k.kind != Match::kName && k.kind != Match::kSymbol &&
            k.kind != Match::kPlural)
            continue;
        if (entries_[k.entry].kind != Kind::kUnit) continue;
        const std::string_view f = k.folded;
        // One word of letters: a key of several words or with digits and
        // signs ("sq ft", "m3", "km/h") is no slip of one word.
        const std::size_t apart = f.size() > q.size() ? f.size() - q.size() : q.size() - f.size();
        if (apart > 1 || Bits(letters ^ LettersOf(f)) > 2) continue;
        if (!std::all_of(f.begin(), f.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
            }))
            continue;
        if (EditDistance(q, f, 1) != 1) continue;
        if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
        seen.push_back(f);
        bool swap = false;
        if (f.size() == q.size()) {
            std::size_t i = 0;
            while (q[i] == f[i]) ++i;
            swap = i + 1 < q.size() && q[i] == f[i + 1] && q[i + 1] == f[i] &&
                   q.substr(i + 2) == f.substr(i + 2);
        }
        out.push_back({k.exact, swap});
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
    if (o.naming_words) {
        // "the flour", "a sugar": the words left when the stop words are out may be a key.
        stripped_.clear();
        bool dropped = false;
        ForEachWord(folded_, [&](std::string_view w) {
            if (IsStopWord(w)) {
                dropped = true;
            } else {
                if (!stripped_.empty()) stripped_ += ' ';
                stripped_ += w;
            }
        });
        if (dropped && !stripped_.empty())
            ForFolded(stripped_, [&](const Key& k) {
                if (!CaseRefuses(k.kind, stripped_, k.exact))
                    Offer(k.entry, k.kind, false, 0, k.exact, o, out);
            });
    }

    if (o.worst > Match::kKey) {
        EnsureFuzzy();
        const std::string_view q = folded_;
        query_words_.clear();
        ForEachWord(q, [&](std::string_view w) { query_words_.push_back(w); });
        if (o.naming_words) {
            std::erase_if(query_words_, IsStopWord);
            // Nothing of three letters or more says what is meant.
            if (std::none_of(query_words_.begin(), query_words_.end(),
                             [](std::string_view w) { return w.size() >= 3; }))
                return;
        }
        const auto named = [&](std::uint32_t e) { return !o.naming_words || Names(entries_[e]); };

        // Prefix of the name (or of the list line, which starts with it).
        auto first = std::lower_bound(
            by_name_.begin(), by_name_.end(), q,
            [&](std::uint32_t e, std::string_view x) { return entries_[e].folded < x; });
        for (auto it = first; it != by_name_.end() && entries_[*it].folded.starts_with(q); ++it)
            if (named(*it)) Offer(*it, Match::kPrefix, false, 0, entries_[*it].text, o, out);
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
                    if (line.starts_with(q) && named(*it))
                        Offer(*it, Match::kPrefix, false, 0, entries_[*it].text, o, out);
                }
            }
        }

        // Words: each typed word starts a word of the name.
        word_ranges_.clear();
        std::size_t best = 0, best_size = SIZE_MAX;
        for (std::size_t i = 0; i < query_words_.size(); ++i) {
            const std::string_view w = query_words_[i];
            auto lo = std::lower_bound(
                sorted_words_.begin(), sorted_words_.end(), w,
                [&](std::uint32_t id, std::string_view x) { return words_[id] < x; });
            auto hi = lo;
            std::size_t size = 0;
            // Under the naming rule a single letter is a whole word.
            const bool whole = o.naming_words && w.size() == 1;
            while (hi != sorted_words_.end() &&
                   (whole ? words_[*hi] == w : words_[*hi].starts_with(w)))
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
                    if (o.naming_words)
                        all = Names(entries_[e]);
                    else
                        for (std::size_t i = 0; i < query_words_.size() && all; ++i)
                            if (i != best) all = entry_has_prefix(entries_[e], query_words_[i]);
                    if (all) Offer(e, Match::kWords, false, 0, entries_[e].text, o, out);
                }
        }

        // Inside words, then typos: each typed word meets a word of the name.
        if (o.naming_words) return;
        const bool few = out.size() < limit;
        if (few && o.worst >= Match::kSubstring && MeetWords(false))
            OfferMet(Match::kSubstring, o, out);
        bool better = false;
        for (const Candidate& c : out) better = better || c.match <= Match::kWords;
        if (!better && o.worst >= Match::kTypo && MeetWords(true)) OfferMet(Match::kTypo, o, out);
    }
}

bool Index::Names(const Entry& e) {
    // Each typed word takes a word of the name of its own: a bipartite
    // matching, grown by augmenting paths (a few words on either side).
    const std::size_t n = e.words.size();
    if (query_words_.size() > n) return false;
    typed_of_.assign(n, -1);
    for (std::size_t t = 0; t < query_words_.size(); ++t) {
        tried_.assign(n, 0);
        if (!Augment(e, t)) return false;
    }
    // One word of three letters or more says what is meant: a whole word of the
    // name, or four letters of one ("fur" is not "furan", "sug" alone not sugar,
    // and the "s" of "U.S." beside "flo" names no flour).
    for (const std::string_view typed : query_words_) {
        if (typed.size() < 3) continue;
        for (const std::uint32_t id : e.words)
            if (words_[id] == typed || (typed.size() >= 4 && words_[id].starts_with(typed)))
                return true;
    }
    return false;
}

bool Index::Augment(const Entry& e, std::size_t t) {
    const std::string_view typed = query_words_[t];
    for (std::size_t k = 0; k < e.words.size(); ++k) {
        const std::string_view w = words_[e.words[k]];
        if (tried_[k] || !(typed.size() == 1 ? w == typed : w.starts_with(typed))) continue;
        tried_[k] = 1;
        if (typed_of_[k] < 0 || Augment(e, static_cast<std::size_t>(typed_of_[k]))) {
            typed_of_[k] = static_cast<int>(t);
            return true;
        }
    }
    return false;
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

}  // namespace query::detail
