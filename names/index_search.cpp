// SPDX-License-Identifier: GPL-3.0-or-later
// The index's searches: meeting typed words with the words of names (inside
// words and by typos), offering candidates and the order the ranking rule
// states, and the entry of a search.
#include "base/ascii.h"
#include "names/index.h"

namespace query::detail {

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
    // "mass" is Mass and Weight, the selector's first, before Mass flow rate.
    if (a.kind == Kind::kCategory && b.kind == Kind::kCategory && x.category_pos != y.category_pos)
        return x.category_pos < y.category_pos;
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

}  // namespace query::detail
