// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/answers.h"

#include <algorithm>
#include <variant>

#include "reader/query.h"

namespace search {

namespace {

// The typed words, blanks made single: the id the launcher hands back.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        if (w.empty()) continue;
        if (!text.empty()) text += ' ';
        text += w;
    }
    return text;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\n", at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t\n", at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<Result> ResultOf(const query::ReadResult& read, std::string id) {
    const auto* q = std::get_if<query::Query>(&read);
    if (q == nullptr) return std::nullopt;
    // The command line's defaults: the general format, the window's decimals.
    const query::Answer a = query::AnswerQuery(*q, query::AnswerOptions{});
    if (a.refused) return std::nullopt;
    Result r;
    r.id = std::move(id);
    r.answer = a.text;
    r.note = q->read_as;
    r.value = a.result_text;
    r.partial = q->substance_defaulted;
    return r;
}

}  // namespace

std::optional<Result> Find(std::string_view text) { return Find(Words(text)); }

std::optional<Result> Find(const std::vector<std::string>& terms) {
    std::string text = Joined(terms);
    const query::ReadResult read = query::ReadQuery(text);
    return ResultOf(read, std::move(text));
}

}  // namespace search
