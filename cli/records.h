// SPDX-License-Identifier: GPL-3.0-or-later
// The records that --json writes, one JSON object per output line in every
// form. Their fields and types are written down in quorvel-cli.schema.json;
// a field keeps one type wherever it appears, and is null where there is none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "names/resolver.h"
#include "reader/query.h"

namespace records {

/// The input line a --batch record answers (from 1), or nothing outside a batch.
using LineNumber = std::optional<std::size_t>;

using ::CategoryName;
using ::SubcategoryName;

/// The density table row that a query names, or nullptr.
const T_substance* SubstanceOf(const query::Query& q);

/// {"type":"answer",...}: a conversion, refused or not. `state` is the
/// engine's state of a simple query, when the listing of every unit
/// (`listing`, the engine's rows for that state) goes with it.
void AppendAnswer(std::string& out, LineNumber line, const query::Query& q, const query::Answer& a,
                  const ConversionState* state = nullptr,
                  const std::vector<ListedValue>* listing = nullptr);

/// The answer's fields that follow from its reading alone (category, units,
/// substance), as JSON text: a batch writes them once for all the lines that
/// differ only in their number.
std::string AnswerReading(const query::Query& q);
void AppendAnswer(std::string& out, LineNumber line, const query::Query& q, const query::Answer& a,
                  std::string_view reading, const ConversionState* state = nullptr,
                  const std::vector<ListedValue>* listing = nullptr);

/// {"type":"error",...}: a batch line that could not be answered, in its place.
void AppendError(std::string& out, LineNumber line, std::string_view text,
                 std::string_view message);

/// {"type":"comment"|"blank",...}: a batch line that holds no query, kept as it is.
void AppendPassedOver(std::string& out, std::size_t line, std::string_view text, bool blank);

/// --list: one record per name.
void AppendCategory(std::string& out, const T_category& c);
void AppendSubcategory(std::string& out, const T_subcategory& s, std::string_view category);
void AppendUnit(std::string& out, const T_unit& u);
void AppendSubstance(std::string& out, const T_substance& s, int category_id);

/// What --find says of a candidate beside its name: its category, its
/// symbol (a unit), and its density table and row (a substance).
struct MatchFacts {
    std::string category, symbol, table;
    const T_substance* substance = nullptr;
};
MatchFacts FactsOf(const query::Candidate& c);

/// --find: one record per candidate, best first.
void AppendMatch(std::string& out, const query::Candidate& c);

}  // namespace records
