// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a typed query and as a name to resolve. Properties: no
// crash and no sanitizer report; a query that reads gives exactly the engine's
// answer for the units, category and density it was read as (the state the
// exact options would build); a composed answer never shows a carry.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/number_text.h"
#include "query/query.h"
#include "query/resolver.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "property broken: %s: \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

bool Same(Real a, Real b) { return (IsNan(a) && IsNan(b)) || a == b; }

void CheckQuery(std::string_view text, const query::Query& q) {
    if (q.from.empty() || q.to.empty()) Fail("empty query read", text);
    for (const query::Quantity& x : q.from)
        if (Units.at(static_cast<std::size_t>(x.unit)).category_id != q.category_id)
            Fail("unit outside the category", text);
    for (int k : q.to)
        if (Units.at(static_cast<std::size_t>(k)).category_id != q.category_id)
            Fail("unit outside the category", text);
    Real density = 1;
    if (q.substance >= 0) {
        const auto& table =
            q.substance_table == query::SubstanceTable::kCooking ? CookingIngredients : Materials;
        density = table.at(static_cast<std::size_t>(q.substance)).density;
    }
    if (q.density != density) Fail("density is not the table's", text);

    const int formats[][2] = {{kFormatAuto, 7}, {kFormatFixed, 2}, {kFormatScientific, 7}};
    for (const auto& [format, precision] : formats) {
        query::AnswerOptions o;
        o.format_line = format;
        o.decimals = precision;
        const query::Answer a = query::AnswerQuery(q, o);
        if (!q.IsSimple()) {
            if (a.text.empty()) Fail("composed answer without text", text);
            if (q.to.size() > 1 && q.fraction_denominator == 0 && !a.refused) {
                // No carry: the last part is less than one of the unit before it.
                const std::string& r = a.result_text;
                const std::size_t last_blank = r.rfind(' ');
                const std::size_t before = last_blank == std::string::npos || last_blank == 0
                                               ? std::string::npos
                                               : r.rfind(' ', last_blank - 1);
                const std::string last = r.substr(before + 1, last_blank - before - 1);
                ConversionState one;
                one.number_text = "1";
                one.category_id = q.category_id;
                one.input = Units.at(static_cast<std::size_t>(q.to[q.to.size() - 2]));
                one.output = Units.at(static_cast<std::size_t>(q.to.back()));
                one.density = density;
                one.with_listing = false;
                const std::optional<Real> size = ConvertedValue(one);
                const std::optional<Real> part = ReadNumber(last);
                if (size && part && IsFinite(*size) && *part >= *size && *size < 1e15L)
                    Fail("carry shown in a mixed output", text);
            }
            continue;
        }
        // The state the exact options would build: the units by row, the
        // number as typed, the density of the row.
        ConversionState s;
        s.number_text = q.from.front().number_text;
        s.category_id = q.category_id;
        s.input = Units.at(static_cast<std::size_t>(q.from.front().unit));
        s.output = Units.at(static_cast<std::size_t>(q.to.front()));
        s.density = density;
        s.format_line = format;
        s.decimals = precision;
        s.with_listing = false;
        const std::optional<Conversion> c = Convert(s);
        if (!c) Fail("read number the engine does not read", text);
        if (a.text != c->answer) Fail("answer differs from the engine's", text);
        const std::optional<Real> v = ConvertedValue(s);
        if (a.refused != !v) Fail("refusal differs from the engine's", text);
        if (v && !Same(a.value, *v)) Fail("value differs from the engine's", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = [] {
        LoadCatalogue();
        return true;
    }();
    (void)loaded;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    query::Resolve(text);
    const query::ReadResult r = query::ReadQuery(text);
    if (const auto* q = std::get_if<query::Query>(&r)) {
        CheckQuery(text, *q);
    } else if (std::get<query::QueryError>(r).message.empty()) {
        Fail("error without a message", text);
    }
    return 0;
}
