// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answers.h"

#include "engine/forms.h"
#include "engine/number_text.h"

namespace cli {

using records::CategoryName;

// The query as the engine reads it, for a conversion named by the exact options.
query::Query QueryOf(const ConversionState& state, int input, int output, int substance) {
    query::Query q;
    q.category_id = state.category_id;
    q.subcategory_id = state.subcategory_id;
    query::Quantity quantity;
    quantity.number_text = state.number_text;
    quantity.number = ReadNumber(state.number_text).value_or(0);
    quantity.unit = input;
    quantity.unit_text = UnitListLine(UnitRowAt(static_cast<std::size_t>(input)));
    q.from.push_back(std::move(quantity));
    q.to.push_back(output);
    if (UsesDensity(state.category_id)) {
        q.substance_table = state.category_id == kCooking ? query::SubstanceTable::kCooking
                                                          : query::SubstanceTable::kMaterials;
        q.substance = substance;
    }
    q.density = state.density;
    q.text = state.number_text + " " + q.from[0].unit_text + " to " +
             UnitListLine(UnitRowAt(static_cast<std::size_t>(output)));
    q.read_as = "read as: " + q.text;
    return q;
}

query::AnswerOptions AnswerOptionsOf(const Settings& s, bool listing) {
    query::AnswerOptions ao;
    ao.format_line = s.format_line;
    ao.decimals = s.decimals;
    ao.last_part_decimals = s.precision_given ? s.decimals : -1;
    ao.with_listing = listing;
    return ao;
}

// Every text answer of the command line is written here, so that a query,
// the exact options and a batch's cached reading print the same bytes.
std::optional<std::string> AppendTextAnswer(std::string& out, const std::string& answer,
                                            bool refused, const std::vector<std::string>& listing,
                                            const std::vector<ListedValue>& rows) {
    if (refused) return answer;
    out += answer;
    out += '\n';
    for (const std::string& line : PlainListing(listing, rows)) {
        out += line;
        out += '\n';
    }
    return std::nullopt;
}

std::optional<std::string> AppendTextAnswer(std::string& out, const Conversion& c) {
    return AppendTextAnswer(out, c.answer, c.answer == kBelowAbsoluteZeroAnswer, c.listing, c.rows);
}

// Writes a read query's answer, as text or as a JSON record, and returns the
// refusal when there is one. A refusal is not an answer: in text it is left
// to the caller to report where errors go; a JSON record carries it.
// `reading`: the record's fields that follow from the reading, and `state`:
// the engine state of a simple query, when a batch has them already.
std::optional<std::string> WriteQueryAnswer(const query::Query& q, const Settings& s,
                                            records::LineNumber line, std::string& out,
                                            std::string_view reading,
                                            const ConversionState* state) {
    if (!s.json && q.IsSimple() && q.category_id != kTemperature) {
        // The window's answer line is all that is printed: the value's other
        // texts, which cost as much again to write, are left out. A
        // temperature's is the reader's, with every digit.
        const std::optional<Conversion> c = Convert(query::StateOf(q, AnswerOptionsOf(s, s.all)));
        if (c) return AppendTextAnswer(out, *c);
    }
    const query::AnswerOptions options = AnswerOptionsOf(s, s.all && q.IsSimple());
    const query::Answer a = state ? query::AnswerQuery(q, *state) : query::AnswerQuery(q, options);
    if (!s.json) return AppendTextAnswer(out, a.text, a.refused, a.listing, a.rows);
    const std::string fields = reading.empty() ? records::AnswerReading(q) : std::string();
    if (reading.empty()) reading = fields;
    if (options.with_listing) {
        const ConversionState listed = state ? *state : query::StateOf(q, options);
        records::AppendAnswer(out, line, q, a, reading, &listed, &a.rows);
    } else {
        records::AppendAnswer(out, line, q, a, reading);
    }
    if (a.refused) return a.text;
    return std::nullopt;
}

// --each-substance: the query's conversion once per row of its density table.
void WriteEachSubstance(query::Query q, const Settings& s, std::string& out) {
    if (!UsesDensity(q.category_id))
        Fail("--each-substance: category " + Quoted(CategoryName(q.category_id)) +
             " uses no substance");
    if (q.through_density)
        Fail("--each-substance needs units of Cooking or Weight to Volume; " +
             Quoted(UnitListLine(UnitRowAt(static_cast<std::size_t>(q.from[0].unit)))) +
             " is in neither");
    if (q.from.size() != 1 || q.to.size() != 1)
        Fail("--each-substance needs one quantity and one unit to convert to");
    const T_unit& in = UnitRowAt(static_cast<std::size_t>(q.from[0].unit));
    const T_unit& to = UnitRowAt(static_cast<std::size_t>(q.to[0]));
    if (!ReciprocalFlagsDiffer(in, to))
        Fail("--each-substance needs a mass against a volume: " + Quoted(UnitListLine(in)) +
             " and " + Quoted(UnitListLine(to)) + " are both " +
             (in.reciprocal == 1 ? "volumes" : "masses"));
    const bool cooking = q.category_id == kCooking;
    const std::vector<T_substance>& table = SubstancesOf(q.category_id);
    const query::SubstanceTable which =
        cooking ? query::SubstanceTable::kCooking : query::SubstanceTable::kMaterials;
    const query::AnswerOptions options = AnswerOptionsOf(s, false);
    for (std::size_t i = 0; i < table.size(); ++i) {
        query::UseSubstance(q, which, static_cast<int>(i));
        const query::Answer a = query::AnswerQuery(q, options);
        if (s.json) {
            records::AppendAnswer(out, std::nullopt, q, a);
        } else {
            out += table[i].name;
            out += '\t';
            out += a.result_text;
            out += '\n';
        }
    }
}

// The exact options read into a conversion state (the number left empty).
Exact ReadExact(const Options& o, const Settings& s, Context& ctx) {
    const T_category& category = ResolveCategory(*o[OptionId::kCategory], ctx);
    Exact e;
    e.state.category_id = category.id;
    e.state.subcategory_id = o[OptionId::kSubcategory]
                                 ? ResolveSubcategory(category, *o[OptionId::kSubcategory], ctx)
                                 : 0;
    e.state.format_line = s.format_line;
    e.state.decimals = s.decimals;
    e.substance = ResolveSubstance(category, o[OptionId::kSubstance], ctx);
    if (e.substance >= 0)
        e.state.density = SubstanceTable(category)[static_cast<std::size_t>(e.substance)].density;
    const int sub = e.state.subcategory_id;
    // Both units named: no name sort is needed to find them.
    if (o[OptionId::kFrom])
        e.input = ResolveUnit("--from", category.id, sub, *o[OptionId::kFrom], ctx);
    if (o[OptionId::kTo]) e.output = ResolveUnit("--to", category.id, sub, *o[OptionId::kTo], ctx);
    if (e.input < 0 || e.output < 0) {
        const auto [first, second] = DefaultUnits(category.id, sub);
        if (e.input < 0) e.input = first;
        if (e.output < 0) e.output = second;
    }
    e.state.input = UnitRowAt(static_cast<std::size_t>(e.input));
    e.state.output = UnitRowAt(static_cast<std::size_t>(e.output));
    e.state.with_listing = s.all;
    return e;
}

// One exact conversion; returns the refusal, if any (see WriteQueryAnswer).
// Fails on a number that does not read.
std::optional<std::string> WriteExact(Exact& e, const std::string& number, const Settings& s,
                                      records::LineNumber line, std::string& out) {
    e.state.number_text = number;
    if (s.json) {
        if (!ReadNumber(number)) Fail("not a number: " + Quoted(number));
        return WriteQueryAnswer(QueryOf(e.state, e.input, e.output, e.substance), s, line, out);
    }
    const std::optional<Conversion> result = Convert(e.state);
    if (!result) Fail("not a number: " + Quoted(number));
    return AppendTextAnswer(out, *result);
}

}  // namespace cli
