// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/records.h"

#include <algorithm>

#include "cli/json.h"
#include "engine/format.h"
#include "engine/forms.h"

namespace records {

namespace {

void Line(JsonObject& o, LineNumber line) {
    if (line)
        o.Integer("line", static_cast<long long>(*line));
    else
        o.Null("line");
}

// The unit's subcategory, null for a unit that has none.
std::string UnitSubcategory(const T_unit& u) { return SubcategoryName(u.subcategory_id); }

const T_unit* UnitOf(int position) {
    return position < 0 ? nullptr : &UnitRowAt(static_cast<std::size_t>(position));
}

void Density(JsonObject& o, const T_substance* s) {
    if (s) {
        o.Number("density", s->density);
        o.Text("density_text", format_general(s->density));
    } else {
        o.Null("density").Null("density_text");
    }
}

// The listing's unit lines, each with its exact value beside the text the
// engine wrote for it.
void AppendListing(std::string& out, const ConversionState& state,
                   const std::vector<ListedValue>& rows) {
    out += '[';
    ConversionState one = state;
    one.with_listing = false;
    bool first = true;
    for (const ListedValue& row : rows) {
        const T_unit& u = Units[row.unit];
        one.output = u;
        const std::optional<Real> value = ConvertedValue(one);
        if (!first) out += ',';
        first = false;
        JsonObject o(out);
        o.TextOrNull("system", row.system)
            .Text("unit", UnitListLine(u))
            .Text("label", PlainLabel(row));
        if (value)
            o.Number("value", *value).Text("value_text", format_significant(*value));
        else
            o.Null("value").Null("value_text");
        o.Text("result", row.value);
        o.Close();
    }
    out += ']';
}

}  // namespace

const T_substance* SubstanceOf(const query::Query& q) {
    if (q.substance < 0) return nullptr;
    const std::vector<T_substance>& table =
        q.substance_table == query::SubstanceTable::kCooking ? CookingIngredients : Materials;
    return static_cast<std::size_t>(q.substance) < table.size()
               ? &table[static_cast<std::size_t>(q.substance)]
               : nullptr;
}

std::string AnswerReading(const query::Query& q) {
    const T_unit* from = UnitOf(q.from.empty() ? -1 : q.from[0].unit);
    const T_unit* to = UnitOf(q.to.empty() ? -1 : q.to.back());
    const T_substance* substance = SubstanceOf(q);
    std::string out;
    JsonObject o(out, JsonObject::kContinued);
    o.Text("category", CategoryName(q.category_id));
    o.TextOrNull("subcategory", to ? UnitSubcategory(*to) : "");
    o.TextOrNull("from", from ? UnitListLine(*from) : "");
    o.TextOrNull("from_subcategory", from ? UnitSubcategory(*from) : "");
    o.TextOrNull("to", to ? UnitListLine(*to) : "");
    o.Bool("difference", q.difference);
    if (substance)
        o.Text("substance", substance->name);
    else
        o.Null("substance");
    Density(o, substance);
    return out;
}

void AppendAnswer(std::string& out, LineNumber line, const query::Query& q, const query::Answer& a,
                  const ConversionState* state, const std::vector<ListedValue>* listing) {
    AppendAnswer(out, line, q, a, AnswerReading(q), state, listing);
}

void AppendAnswer(std::string& out, LineNumber line, const query::Query& q, const query::Answer& a,
                  std::string_view reading, const ConversionState* state,
                  const std::vector<ListedValue>* listing) {
    JsonObject o(out);
    o.Text("type", "answer");
    Line(o, line);
    o.Text("query", q.text);
    o.Text("read_as",
           std::string_view(q.read_as).substr(q.read_as.starts_with("read as: ") ? 9 : 0));
    o.Fields(reading);
    if (q.from.empty())
        o.Null("number").Null("number_text");
    else
        o.Number("number", q.from[0].number).Text("number_text", q.from[0].number_text);
    if (a.refused) {
        o.Null("value").Null("value_text").Null("result");
    } else {
        o.Number("value", a.value).Text("value_text", a.value_text).Text("result", a.result_text);
    }
    if (a.fraction_denominator != 0) {
        o.Text("fraction", a.fraction)
            .Integer("fraction_denominator", a.fraction_denominator)
            .Bool("fraction_exact", a.fraction_exact);
    } else {
        o.Null("fraction").Null("fraction_denominator").Null("fraction_exact");
    }
    o.Text("answer", a.text);
    o.Bool("refused", a.refused);
    if (a.refused)
        o.Text("error", a.text);
    else
        o.Null("error");
    if (state && listing) {
        o.Raw("listing");
        AppendListing(out, *state, *listing);
    } else {
        o.Null("listing");
    }
    o.Close();
    out += '\n';
}

void AppendError(std::string& out, LineNumber line, std::string_view text,
                 std::string_view message) {
    JsonObject o(out);
    o.Text("type", "error");
    Line(o, line);
    o.Text("query", text).Text("error", message).Close();
    out += '\n';
}

void AppendPassedOver(std::string& out, std::size_t line, std::string_view text, bool blank) {
    JsonObject o(out);
    o.Text("type", blank ? "blank" : "comment");
    Line(o, line);
    o.Text("text", text).Close();
    out += '\n';
}

void AppendCategory(std::string& out, const T_category& c) {
    JsonObject(out).Text("type", "category").Text("name", c.name).Close();
    out += '\n';
}

void AppendSubcategory(std::string& out, const T_subcategory& s, std::string_view category) {
    JsonObject(out)
        .Text("type", "subcategory")
        .Text("name", s.name)
        .TextOrNull("category", category)
        .Close();
    out += '\n';
}

void AppendUnit(std::string& out, const T_unit& u) {
    JsonObject(out)
        .Text("type", "unit")
        .Text("name", UnitListLine(u))
        .Text("category", CategoryName(u.category_id))
        .TextOrNull("subcategory", UnitSubcategory(u))
        .TextOrNull("symbol", PlainSymbol(u.symbol))
        .Close();
    out += '\n';
}

void AppendSubstance(std::string& out, const T_substance& s, int category_id) {
    JsonObject o(out);
    o.Text("type", "substance").Text("name", s.name).Text("category", CategoryName(category_id));
    Density(o, &s);
    o.Close();
    out += '\n';
}

MatchFacts FactsOf(const query::Candidate& c) {
    MatchFacts f;
    switch (c.kind) {
        case query::Kind::kUnit:
            f.category = CategoryName(c.category_id);
            f.symbol = PlainSymbol(UnitRowAt(static_cast<std::size_t>(c.index)).symbol);
            break;
        case query::Kind::kCategory:
            f.category = Categories[static_cast<std::size_t>(c.index)].name;
            break;
        case query::Kind::kSubcategory:
            f.category = CategoryName(c.category_id);
            break;
        case query::Kind::kCookingIngredient:
            f.category = f.table = CategoryName(kCooking);
            f.substance = &CookingIngredients[static_cast<std::size_t>(c.index)];
            break;
        case query::Kind::kMaterial:
            f.category = f.table = CategoryName(kWeightToVolume);
            f.substance = &Materials[static_cast<std::size_t>(c.index)];
            break;
    }
    return f;
}

void AppendMatch(std::string& out, const query::Candidate& c) {
    const MatchFacts f = FactsOf(c);
    const std::string& category = f.category;
    const std::string& symbol = f.symbol;
    const std::string& table = f.table;
    const T_substance* substance = f.substance;
    JsonObject o(out);
    o.Text("type", "match")
        .Text("text", c.text)
        .Text("kind", query::KindName(c.kind))
        .TextOrNull("category", category)
        .TextOrNull("symbol", symbol)
        .TextOrNull("table", table);
    Density(o, substance);
    o.Text("why", c.Why()).Close();
    out += '\n';
}

}  // namespace records
