// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/answers.h"

#include <variant>

#include "query/query.h"

namespace search {

namespace {

std::optional<Result> ResultOf(const query::ReadResult& read) {
    const auto* q = std::get_if<query::Query>(&read);
    if (q == nullptr) return std::nullopt;
    // The command line's defaults: the general format, the window's decimals.
    const query::Answer a = query::AnswerQuery(*q, query::AnswerOptions{});
    if (a.refused) return std::nullopt;
    Result r;
    r.id = q->text;
    r.answer = a.text;
    r.note = q->read_as;
    r.value = a.result_text;
    r.partial = q->substance_defaulted;
    return r;
}

}  // namespace

std::optional<Result> Find(std::string_view text) { return ResultOf(query::ReadQuery(text)); }

std::optional<Result> Find(const std::vector<std::string>& terms) {
    return ResultOf(query::ReadQuery(terms));
}

}  // namespace search
