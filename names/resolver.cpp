// SPDX-License-Identifier: GPL-3.0-or-later
// The resolver's entry points: options, the one index per thread (built or
// compiled in), the suggestions and the wording of an unknown name.
#include "names/resolver.h"

#include <algorithm>

#include "base/quoted.h"
#include "names/index.h"

namespace query {

using detail::Index;
using detail::IsAsciiLetter;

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
    // A suggestion is only offered: it may come from letters that name nothing alone.
    o.naming_words = false;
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

std::vector<NearKey> UnitKeysOneEditFrom(std::string_view word) {
    return Index::Get().OneEditKeys(word);
}

std::string UnknownMessage(std::string_view what, std::string_view typed,
                           const std::vector<std::string>& suggestions) {
    std::string message = "unknown ";
    message.append(what).append(" ").append(Quoted(typed));
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        message += i == 0 ? "; did you mean " : i + 1 == suggestions.size() ? " or " : ", ";
        message += Quoted(suggestions[i]);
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
    const int at = FindSubcategory(subcategory_id);
    return at < 0 ? 0 : SubcategoryTable()[static_cast<std::size_t>(at)].tier;
}

}  // namespace query
