// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a typed query and as a name to resolve. Properties: no
// crash and no sanitizer report; a query that reads gives exactly the engine's
// answer for the units, category and density it was read as (the state the
// exact options would build); a volume against a mass through a density is a
// named substance's, one side a volume and the other a mass; a named
// substance has a word of it in the text; a composed answer never shows a
// carry. The answer is checked in one format, chosen by the input, and in all
// three for one input in eight: reading the query is where the reader's
// faults live, and answering it three times over spent much of a run on the
// engine.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/number_text.h"
#include "names/resolver.h"
#include "reader/query.h"

namespace {

// The input escaped, so that the line shows every byte and nothing else.
[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            shown += '\\';
            shown += c;
        } else if (b >= 0x20 && b < 0x7F) {
            shown += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex;
        }
    }
    std::fprintf(stderr, "property broken: %s: \"%s\"\n", what, shown.c_str());
    std::abort();
}

bool Same(Real a, Real b) { return (IsNan(a) && IsNan(b)) || a == b; }

// Through a density: every quantity a mass of Mass and Weight or a volume of
// Capacity and Volume, all of one kind, the output of the other; a named
// substance (never the water a category starts on).
void CheckThroughDensity(std::string_view text, const query::Query& q) {
    const auto is_mass = [&](int unit) {
        const int c = Units.at(static_cast<std::size_t>(unit)).category_id;
        if (c != kMassAndWeight && c != kCapacityAndVolume)
            Fail("unit outside mass and volume through a density", text);
        return c == kMassAndWeight;
    };
    const bool mass = is_mass(q.from.front().unit);
    for (const query::Quantity& x : q.from)
        if (is_mass(x.unit) != mass) Fail("masses and volumes added up", text);
    if (q.to.size() != 1 || is_mass(q.to.front()) == mass)
        Fail("through a density, not a mass against a volume", text);
    if (q.substance < 0 || q.substance_defaulted)
        Fail("through a density without a named substance", text);
    if (q.category_id != kWeightToVolume) Fail("through a density outside Weight to Volume", text);
}

// The lower-case words of a text of three letters or more, the joining words left out.
template <typename Emit>
void NameWords(std::string_view name, Emit emit) {
    std::string w;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            w += static_cast<char>(c | (c >= 'A' && c <= 'Z' ? 0x20 : 0));
            continue;
        }
        if (w.size() >= 3 && w != "and" && w != "the" && w != "with" && w != "for") emit(w);
        w.clear();
    }
}

// A named substance is named by a word of it: some word of its name or of one
// of its aliases (its first four letters, or the whole of a shorter one)
// stands in the text. Stray letters and joining words never name one.
void CheckSubstanceNamed(std::string_view text, const query::Query& q) {
    if (q.substance < 0 || q.substance_defaulted) return;
    const bool cooking = q.substance_table == query::SubstanceTable::kCooking;
    const std::string& name =
        (cooking ? CookingIngredients : Materials).at(static_cast<std::size_t>(q.substance)).name;
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    bool found = false;
    const auto look = [&](const std::string& w) {
        found = found || lower.find(w.substr(0, 4)) != std::string::npos;
    };
    NameWords(name, look);
    const query::Kind kind = cooking ? query::Kind::kCookingIngredient : query::Kind::kMaterial;
    for (const query::AliasRow& row : query::AliasRows())
        if (row.kind == kind && name == row.target) NameWords(row.alias, look);
    if (!found) Fail("substance named by no word of it", text);
}

void CheckQuery(std::string_view text, const query::Query& q) {
    if (q.compound) {
        // Units no row holds: no unit of the catalogue to hold it to, only
        // an answer, never an empty one.
        if (query::AnswerQuery(q, query::AnswerOptions{}).text.empty())
            Fail("compound answered without text", text);
        return;
    }
    if (q.from.empty() || q.to.empty()) Fail("empty query read", text);
    if (q.through_density) {
        CheckThroughDensity(text, q);
    } else {
        for (const query::Quantity& x : q.from)
            if (Units.at(static_cast<std::size_t>(x.unit)).category_id != q.category_id)
                Fail("unit outside the category", text);
        for (int k : q.to)
            if (Units.at(static_cast<std::size_t>(k)).category_id != q.category_id)
                Fail("unit outside the category", text);
    }
    Real density = 1;
    if (q.substance >= 0) {
        const auto& table =
            q.substance_table == query::SubstanceTable::kCooking ? CookingIngredients : Materials;
        density = table.at(static_cast<std::size_t>(q.substance)).density;
    }
    if (q.density != density) Fail("density is not the table's", text);
    CheckSubstanceNamed(text, q);

    // One format by the input; all three for one input in eight.
    const int formats[][2] = {{kFormatAuto, 7}, {kFormatFixed, 2}, {kFormatScientific, 7}};
    const std::size_t pick = std::hash<std::string_view>{}(text);
    const bool all = pick % 8 == 0;
    for (std::size_t f = 0; f < 3; ++f) {
        if (!all && f != pick / 8 % 3) continue;
        const auto [format, precision] = formats[f];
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
        // A temperature's answer keeps its digits; the window's line has 7 decimals.
        if (s.category_id != kTemperature && a.text != c->answer)
            Fail("answer differs from the engine's", text);
        const std::optional<Real> v = ConvertedValueInFull(s, q.from.front().number);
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
