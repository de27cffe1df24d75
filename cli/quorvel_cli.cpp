#include "cli/quorvel_cli.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "base/ascii.h"
#include "catalogue/data_unit.h"
#include "cli/docs.h"
#include "cli/json.h"
#include "cli/options.h"
#include "cli/prompt.h"
#include "cli/records.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "query/query.h"
#include "query/resolver.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0"
#endif

namespace {

struct UsageError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw UsageError{std::move(message)}; }

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A refused name, worded and with suggestions as the query reader gives them.
[[noreturn]] void FailUnknown(std::string_view what, std::string_view given,
                              const query::ResolveOptions& scope) {
    Fail(query::UnknownMessage(what, given, query::ClosestForms(given, scope)));
}

// ---------------------------------------------------------------- options

struct Options {
    std::array<std::optional<std::string>, kOptionCount> values;
    std::array<bool, kOptionCount> flags{};
    std::vector<std::string> positional;

    const std::optional<std::string>& operator[](OptionId id) const {
        return values[static_cast<std::size_t>(id)];
    }
    bool Has(OptionId id) const { return flags[static_cast<std::size_t>(id)]; }
};

bool LooksNumeric(const std::string& a) {
    // A negative number is a NUMBER or the start of a query, not an option.
    return a.size() > 1 && a[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.');
}

Options Parse(const std::vector<std::string>& args) {
    Options o;
    bool only_positional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (only_positional || a.size() < 2 || a[0] != '-' || LooksNumeric(a)) {
            o.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            only_positional = true;
            continue;
        }
        std::string name = a;
        std::optional<std::string> attached;
        if (const std::size_t eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            attached = a.substr(eq + 1);
        }
        const OptionRow* row = FindOption(name);
        if (row == nullptr) Fail("unknown option " + Quoted(a) + " (see --help)");
        const auto at = static_cast<std::size_t>(row->id);
        if (row->kind == ValueKind::kNone) {
            if (attached) Fail("option " + std::string(row->name) + " takes no value");
            o.flags[at] = true;
            continue;
        }
        if (!attached) {
            if (i + 1 >= args.size()) Fail("option " + name + " needs a value");
            attached = args[++i];
        }
        o.values[at] = std::move(*attached);
        o.flags[at] = true;
    }
    return o;
}

int FormatLineOf(const std::optional<std::string>& format) {
    if (!format) return kFormatAuto;
    for (const FormatChoice& choice : kFormatChoices)
        if (*format == choice.cli_name) return choice.line;
    Fail("unknown format " + Quoted(*format) + "; use auto, scientific or fixed");
}

int PrecisionOf(const std::optional<std::string>& text) {
    if (!text) return kDefaultDecimals;
    if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] - '0' <= kMaxDecimals)
        return (*text)[0] - '0';
    Fail("precision " + Quoted(*text) + " is not a whole number from 0 to 9");
}

// ---------------------------------------------------------------- names

// What the resolver may stand behind for an option's value: anything up to a
// words match. Substring and typo matches only suggest.
bool Acceptable(const query::Candidate& c) { return c.match <= query::Match::kWords; }

// The note for a name that was not the only reading: "read as: --from mile ->
// mile [british & us]; other: mile [russian], mile [greek]".
std::string NoteFor(std::string_view option, std::string_view given,
                    const std::vector<query::Candidate>& found) {
    std::string note = "read as: " + std::string(option) + " " + std::string(given) + " -> " +
                       std::string(found[0].text) + " (" + found[0].Why() + ")";
    std::string others;
    for (std::size_t i = 1; i < found.size() && i < 4; ++i) {
        if (found[i].match != found[0].match) break;
        others += (others.empty() ? "" : ", ") + std::string(found[i].text);
    }
    if (!others.empty()) note += "; other: " + others;
    return note;
}

bool NeedsNote(const std::vector<query::Candidate>& found) {
    return found.size() > 1 && found[1].match == found[0].match;
}

struct Context {
    bool explain = false;
    std::vector<std::string> notes;  // for stderr, printed after a success
};

const T_category& ResolveCategory(const std::string& name, Context& ctx) {
    for (const T_category& c : Categories)
        if (c.name == name) return c;
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(query::Kind::kCategory);
    ro.max_results = 4;
    const std::vector<query::Candidate> found = query::Resolve(name, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--category", name, found));
        return Categories[static_cast<std::size_t>(found[0].index)];
    }
    ro.max_results = 3;
    FailUnknown("category", name, ro);
}

std::vector<const T_subcategory*> SubcategoriesOf(const T_category& category) {
    std::vector<const T_subcategory*> list;
    for (const std::string& id : SplitString(";", category.subcategory_list, 0))
        list.push_back(&Subcategories[static_cast<std::size_t>(FindSubcategory(std::stoi(id)))]);
    return list;
}

int ResolveSubcategory(const T_category& category, const std::string& name, Context& ctx) {
    const std::vector<const T_subcategory*> listed = SubcategoriesOf(category);
    for (const T_subcategory* s : listed)
        if (s->name == name) return s->id;
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(query::Kind::kSubcategory);
    ro.max_results = 100;
    std::vector<query::Candidate> found = query::Resolve(name, ro);
    std::erase_if(found, [&](const query::Candidate& c) {
        return std::none_of(listed.begin(), listed.end(),
                            [&](const T_subcategory* s) { return s->id == c.subcategory_id; });
    });
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--subcategory", name, found));
        return found[0].subcategory_id;
    }
    ro.category_id = category.id;
    ro.max_results = 3;
    FailUnknown("subcategory of " + Quoted(category.name), name, ro);
}

// The density table of a category, loaded on first use.
const std::vector<T_substance>& SubstanceTable(const T_category& category) {
    if (category.id == kCooking) {
        if (CookingIngredients.empty()) LoadCookingIngredients();
        return CookingIngredients;
    }
    if (category.id == kWeightToVolume) {
        if (Materials.empty()) LoadMaterials();
        return Materials;
    }
    Fail("category " + Quoted(category.name) + " uses no substance");
}

bool HasDensity(int category_id) { return UsesDensity(category_id); }

// The row of a substance in its category's table: the water row by default.
int ResolveSubstance(const T_category& category, const std::optional<std::string>& name,
                     Context& ctx) {
    if (!HasDensity(category.id)) {
        if (name) SubstanceTable(category);  // reports that the category has none
        return -1;
    }
    const std::vector<T_substance>& table = SubstanceTable(category);
    if (!name) return WaterRow(category.id);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == *name) return static_cast<int>(i);
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(category.id == kCooking ? query::Kind::kCookingIngredient
                                                      : query::Kind::kMaterial);
    ro.max_results = 4;
    const std::vector<query::Candidate> found = query::Resolve(*name, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--substance", *name, found));
        return found[0].index;
    }
    ro.max_results = 3;
    FailUnknown("substance", *name, ro);
}

// A unit by its list line among the units a category line lists, else by any
// name the resolver takes. Returns the position in Units.
int ResolveUnit(std::string_view option, int category, int subcategory, const std::string& line,
                Context& ctx) {
    // The list line as written: found in the compiled index without loading
    // the units; the first of equal lines in catalogue order, as below.
    query::ResolveOptions exact;
    exact.kinds = query::kUnitsOnly;
    exact.category_id = category;
    exact.subcategory_id = subcategory;
    exact.worst = query::Match::kListLine;
    exact.ranked = false;
    int first = -1;
    for (const query::Candidate& c : query::Resolve(line, exact))
        if (c.exact_case && c.text == line && (first < 0 || c.index < first)) first = c.index;
    if (first >= 0) return first;
    if (Units.empty()) LoadUnits();
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const T_unit& u = Units[i];
        if (u.category_id == category && (subcategory == 0 || u.subcategory_id == subcategory) &&
            UnitListLine(u) == line)
            return static_cast<int>(i);
    }
    query::ResolveOptions ro;
    ro.kinds = query::kUnitsOnly;
    ro.category_id = category;
    ro.subcategory_id = subcategory;
    ro.max_results = 4;
    const std::vector<query::Candidate> found = query::Resolve(line, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found)) ctx.notes.push_back(NoteFor(option, line, found));
        return found[0].index;
    }
    ro.max_results = 3;
    FailUnknown("unit", line, ro);
}

// The first and second unit of a category line's list, as the window selects them.
std::pair<int, int> DefaultUnits(int category, int subcategory) {
    if (SortedUnits.empty()) LoadUnitTables();
    const std::vector<std::int32_t> listed = ListedUnits(category, subcategory);
    const std::size_t second = listed.size() > 1 ? 1 : 0;
    auto position = [](const T_unit& sorted) {
        for (std::size_t i = 0; i < Units.size(); ++i)
            if (Units[i].id == sorted.id && Units[i].category_id == sorted.category_id)
                return static_cast<int>(i);
        return -1;
    };
    return {position(SortedUnits[static_cast<std::size_t>(listed[0])]),
            position(SortedUnits[static_cast<std::size_t>(listed[second])])};
}

// ---------------------------------------------------------------- conversions

struct Settings {
    int format_line = kFormatAuto;
    int decimals = kDefaultDecimals;
    /// --precision was given: it also writes a mixed output's last part.
    bool precision_given = false;
    bool all = false;
    bool json = false;
};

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
    if (HasDensity(state.category_id)) {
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

// The engine's lines for the answer and, with --all, every unit.
void AppendLines(std::string& out, const Conversion& c) {
    out += c.answer;
    out += '\n';
    for (const std::string& line : c.listing) {
        out += line;
        out += '\n';
    }
}

// Writes a read query's answer, as text or as a JSON record, and returns the
// refusal when there is one. A refusal is not an answer: in text it is left
// to the caller to report where errors go; a JSON record carries it.
// `reading`: the record's fields that follow from the reading, and `state`:
// the engine state of a simple query, when a batch has them already.
std::optional<std::string> WriteQueryAnswer(const query::Query& q, const Settings& s,
                                            records::LineNumber line, std::string& out,
                                            std::string_view reading = {},
                                            const ConversionState* state = nullptr) {
    if (!s.json && q.IsSimple()) {
        // The window's answer line is all that is printed: the value's other
        // texts, which cost as much again to write, are left out.
        const std::optional<Conversion> c = Convert(query::StateOf(q, AnswerOptionsOf(s, s.all)));
        if (c) {
            if (c->answer == kBelowAbsoluteZeroAnswer) return c->answer;
            AppendLines(out, *c);
            return std::nullopt;
        }
    }
    const query::AnswerOptions options = AnswerOptionsOf(s, s.all && q.IsSimple());
    const query::Answer a =
        state ? query::AnswerQuery(q, options, *state) : query::AnswerQuery(q, options);
    if (s.json) {
        const std::string fields = reading.empty() ? records::AnswerReading(q) : std::string();
        if (reading.empty()) reading = fields;
        if (options.with_listing) {
            const ConversionState listed = state ? *state : query::StateOf(q, options);
            records::AppendAnswer(out, line, q, a, reading, &listed, &a.listing);
        } else {
            records::AppendAnswer(out, line, q, a, reading);
        }
    } else if (!a.refused) {
        out += a.text;
        out += '\n';
        if (s.all)
            for (const std::string& l : a.listing) {
                out += l;
                out += '\n';
            }
    }
    if (a.refused) return a.text;
    return std::nullopt;
}

// --each-substance: the query's conversion once per row of its density table.
void WriteEachSubstance(query::Query q, const Settings& s, std::string& out) {
    if (!HasDensity(q.category_id))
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
    if ((in.reciprocal & 0xFF) == (to.reciprocal & 0xFF))
        Fail("--each-substance needs a mass against a volume: " + Quoted(UnitListLine(in)) +
             " and " + Quoted(UnitListLine(to)) + " are both " +
             (in.reciprocal == 1 ? "volumes" : "masses"));
    const bool cooking = q.category_id == kCooking;
    if (cooking ? CookingIngredients.empty() : Materials.empty())
        cooking ? LoadCookingIngredients() : LoadMaterials();
    const std::vector<T_substance>& table = cooking ? CookingIngredients : Materials;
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

// ---------------------------------------------------------------- modes

struct Exact {
    ConversionState state;
    int input = -1, output = -1, substance = -1;
};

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
    // The listing walks every unit.
    if (s.all && Units.empty()) LoadUnits();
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
    if (result->answer == kBelowAbsoluteZeroAnswer) return result->answer;
    AppendLines(out, *result);
    return std::nullopt;
}

// The longest line --batch reads; a longer one is an error for that line
// alone, so that one huge line cannot take the memory of a whole file.
constexpr std::size_t kMaxLine = 1 << 16;

enum class LineRead { kLine, kTooLong, kEnd };

// One line into `line`, without its newline; a line over kMaxLine bytes is
// skipped to its end.
LineRead ReadLine(std::istream& in, std::string& line) {
    static char chunk[kMaxLine + 1];
    in.getline(chunk, sizeof chunk);
    const std::streamsize got = in.gcount();
    if (got == 0 && in.eof()) return LineRead::kEnd;
    if (in.fail() && !in.eof()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return LineRead::kTooLong;
    }
    // gcount counts the newline it took; a last line without one has none.
    line.assign(chunk, static_cast<std::size_t>(in.eof() ? got : got - 1));
    in.clear(in.rdstate() & ~std::ios::failbit);
    return LineRead::kLine;
}

// --batch: one output line per input line.
int RunBatch(const Options& o, const Settings& s, Context& ctx, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (!o.positional.empty())
        Fail("--batch reads its queries from standard input, not from " + Quoted(o.positional[0]));
    std::optional<Exact> exact;
    if (o[OptionId::kCategory]) exact = ReadExact(o, s, ctx);
    const std::string substance = exact ? "" : o[OptionId::kSubstance].value_or("");
    for (const std::string& note : ctx.notes) err << "quorvel-cli: " << note << '\n';
    ctx.notes.clear();

    // A query's reading does not depend on its leading number, so a line that
    // differs from an earlier one only there reuses that reading.
    struct Reading {
        query::Query query;
        std::string word;  // the leading number as the reading's texts hold it
        /// The engine state of a simple query, for answers that need nothing else.
        std::optional<ConversionState> state;
        /// With --json: the record's fields that follow from the reading.
        std::string fields;
    };
    std::unordered_map<std::string, Reading> readings;
    const bool plain = !s.json && !ctx.explain;
    std::string buffer, line, key;
    bool failed = false;
    std::size_t number = 0;
    auto error_line = [&](const std::string& message) {
        failed = true;
        if (s.json)
            records::AppendError(buffer, number, line, message);
        else
            buffer += "error: " + message + "\n";
    };
    // A refused conversion: a JSON record says so itself; a text line says why in its place.
    auto refused = [&](const std::optional<std::string>& refusal) {
        if (!refusal) return;
        if (s.json)
            failed = true;
        else
            error_line(*refusal);
    };
    auto answer = [&](const query::Query& q, std::string_view fields = {},
                      const ConversionState* state = nullptr) {
        if (ctx.explain) err << "quorvel-cli: line " << number << ": " << q.read_as << '\n';
        refused(WriteQueryAnswer(q, s, number, buffer, fields, state));
    };
    // A line the cache answers; false when it must be read in full.
    auto reuse = [&](Reading& r, std::string_view word) {
        if (r.state && plain) {
            r.state->number_text = word;
            const std::optional<Conversion> c = Convert(*r.state);
            if (!c) return false;  // not a number: the reader says why
            if (c->answer == kBelowAbsoluteZeroAnswer)
                error_line(c->answer);
            else
                AppendLines(buffer, *c);
            return true;
        }
        const std::optional<long double> lead = ReadNumber(word);
        if (!lead) return false;
        query::Query& q = r.query;
        q.from[0].number_text = word;
        q.from[0].number = *lead;
        q.text.replace(0, r.word.size(), word);
        q.read_as.replace(9, r.word.size(), word);
        r.word = word;
        if (r.state) r.state->number_text = word;
        answer(q, r.fields, r.state ? &*r.state : nullptr);
        return true;
    };
    auto query_line = [&](std::size_t start) {
        // The key: everything after the first word, which may be the number.
        const std::size_t word_end = std::min(line.find_first_of(" \t", start), line.size());
        const std::string_view word = std::string_view(line).substr(start, word_end - start);
        key.assign(line, word_end);
        if (!key.empty()) {
            if (auto hit = readings.find(key); hit != readings.end() && reuse(hit->second, word))
                return;
        }
        auto read = query::ReadQuery(std::string_view(line).substr(start), substance);
        if (auto* e = std::get_if<query::QueryError>(&read)) {
            error_line(e->message.empty() ? "cannot read the query" : e->message);
            return;
        }
        query::Query& q = std::get<query::Query>(read);
        answer(q);
        // Kept only when its first number is the first word and its texts
        // start with it, so that they can be rewritten for the next one.
        const std::string first(word);
        if (!key.empty() && readings.size() < 4096 && !q.from.empty() &&
            q.from[0].number_text == first && q.text.starts_with(first + " ") &&
            q.read_as.starts_with("read as: " + first + " ")) {
            Reading r{std::move(q), first, std::nullopt, {}};
            if (s.json) r.fields = records::AnswerReading(r.query);
            if (r.query.IsSimple()) r.state = query::StateOf(r.query, AnswerOptionsOf(s, s.all));
            readings.insert_or_assign(key, std::move(r));
        }
    };
    for (LineRead read = ReadLine(in, line); read != LineRead::kEnd; read = ReadLine(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (read == LineRead::kTooLong) {
            line.clear();
            error_line("a line longer than " + std::to_string(kMaxLine) + " bytes");
        } else if (start == std::string::npos || line[start] == '#') {
            if (s.json) {
                records::AppendPassedOver(buffer, number, line, start == std::string::npos);
            } else {
                buffer += line;
                buffer += '\n';
            }
        } else if (exact) {
            try {
                refused(WriteExact(*exact, line, s, number, buffer));
            } catch (const UsageError& e) {
                error_line(e.message);
            }
        } else {
            query_line(start);
        }
        // A filter answers each line as it comes: whatever is gathered goes
        // out as soon as the input has nothing more ready (a slow producer, a
        // terminal, a coprocess), while a file keeps its large writes.
        if (buffer.size() >= 1 << 16 || in.rdbuf()->in_avail() <= 0) {
            out << buffer;
            buffer.clear();
            if (in.rdbuf()->in_avail() <= 0) out.flush();
        }
    }
    out << buffer;
    out.flush();
    return failed ? kExitRefused : kExitOk;
}

std::string KindText(query::Kind k) { return query::KindName(k); }

// --find: the resolver's ranked candidates, one per line.
void RunFind(const std::string& text, const Settings& s, std::string& out) {
    if (text.find_first_not_of(" \t") == std::string::npos)
        Fail("--find needs a text to look for, such as --find mile");
    query::ResolveOptions ro;
    ro.max_results = 20;
    const std::vector<query::Candidate> found = query::Resolve(text, ro);
    if (found.empty()) Fail("nothing matches " + Quoted(text));
    for (const query::Candidate& c : found) {
        if (s.json) {
            records::AppendMatch(out, c);
            continue;
        }
        std::string category, symbol, density;
        switch (c.kind) {
            case query::Kind::kUnit:
                category = CategoryName(c.category_id);
                symbol = UnitRowAt(static_cast<std::size_t>(c.index)).symbol;
                break;
            case query::Kind::kCategory:
                category = Categories[static_cast<std::size_t>(c.index)].name;
                break;
            case query::Kind::kSubcategory:
                category = CategoryName(c.category_id);
                break;
            case query::Kind::kCookingIngredient:
                category = CategoryName(kCooking);
                density =
                    format_general(CookingIngredients[static_cast<std::size_t>(c.index)].density);
                break;
            case query::Kind::kMaterial:
                category = CategoryName(kWeightToVolume);
                density = format_general(Materials[static_cast<std::size_t>(c.index)].density);
                break;
        }
        // list line, kind, category, symbol or density, why
        out += std::string(c.text) + '\t' + KindText(c.kind) + '\t' + category + '\t' +
               (density.empty() ? symbol : density + " kg/l") + '\t' + c.Why() + '\n';
    }
}

// --list: one name per line, or one record per name with --json.
void RunList(const Options& o, const Settings& s, Context& ctx, std::string& out) {
    const std::string& what = *o[OptionId::kList];
    auto category_line = [&](const T_category& c) {
        if (s.json)
            records::AppendCategory(out, c);
        else
            out += c.name + '\n';
    };
    auto subcategory_line = [&](const T_subcategory& sub, std::string_view category) {
        if (s.json)
            records::AppendSubcategory(out, sub, category);
        else
            out += sub.name + '\n';
    };
    auto substance_line = [&](const T_substance& sub, int category_id) {
        if (s.json)
            records::AppendSubstance(out, sub, category_id);
        else
            out += sub.name + '\n';
    };
    if (what == "categories") {
        for (const T_category& c : Categories) category_line(c);
        return;
    }
    const bool known = what == "units" || what == "substances" || what == "subcategories";
    if (!o[OptionId::kCategory]) {
        if (!known) Fail("--list " + what + " needs --category NAME");
        // Without a category: every name of that kind, for completions.
        if (what == "subcategories") {
            for (const T_subcategory& sub : Subcategories) subcategory_line(sub, "");
        } else if (what == "substances") {
            LoadCookingIngredients();
            LoadMaterials();
            for (const T_substance& sub : CookingIngredients) substance_line(sub, kCooking);
            for (const T_substance& sub : Materials) substance_line(sub, kWeightToVolume);
        } else {
            LoadUnitTables();
            std::string previous;
            int previous_category = -1;
            for (const T_unit& u : SortedUnits) {
                std::string line = UnitListLine(u);
                // A text line names a unit once; a record is a unit of one category.
                if (line != previous || (s.json && u.category_id != previous_category)) {
                    if (s.json)
                        records::AppendUnit(out, u);
                    else
                        out += line + '\n';
                }
                previous = std::move(line);
                previous_category = u.category_id;
            }
        }
        return;
    }
    const T_category& category = ResolveCategory(*o[OptionId::kCategory], ctx);
    const int subcategory = o[OptionId::kSubcategory]
                                ? ResolveSubcategory(category, *o[OptionId::kSubcategory], ctx)
                                : 0;
    if (what == "substances") {
        for (const T_substance& sub : SubstanceTable(category)) substance_line(sub, category.id);
        return;
    }
    if (what == "subcategories") {
        for (const T_subcategory* sub : SubcategoriesOf(category))
            subcategory_line(*sub, category.name);
        return;
    }
    if (what != "units")
        Fail("unknown list " + Quoted(what) +
             "; use categories, subcategories, units or substances");
    LoadUnitTables();
    for (std::int32_t at : ListedUnits(category.id, subcategory)) {
        const T_unit& u = SortedUnits[static_cast<std::size_t>(at)];
        if (s.json)
            records::AppendUnit(out, u);
        else
            out += UnitListLine(u) + '\n';
    }
}

// The --category given, or else the one category that holds both --from and
// --to (and the --substance), as the query reader would find it.
std::optional<std::string> CategoryOf(const Options& o) {
    if (o[OptionId::kCategory]) return o[OptionId::kCategory];
    if (!o[OptionId::kFrom] || !o[OptionId::kTo] || o[OptionId::kSubcategory]) return std::nullopt;
    std::string text = "1 " + *o[OptionId::kFrom];
    if (o[OptionId::kSubstance]) text += " " + *o[OptionId::kSubstance];
    text += " to " + *o[OptionId::kTo];
    const query::ReadResult r = query::ReadQuery(text);
    const auto* q = std::get_if<query::Query>(&r);
    if (q == nullptr || !q->IsSimple()) return std::nullopt;
    return CategoryName(q->category_id);
}

int Run(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    Context ctx;
    ctx.explain = o.Has(OptionId::kExplain);
    std::string buffer;
    auto finish = [&](int status) {
        for (const std::string& note : ctx.notes) err << "quorvel-cli: " << note << '\n';
        out << buffer;
        out.flush();
        return status;
    };
    if (o.Has(OptionId::kHelp)) {
        buffer = HelpText();
        return finish(kExitOk);
    }
    if (o.Has(OptionId::kVersion)) {
        buffer = "quorvel-cli " QUORVEL_VERSION "\n";
        return finish(kExitOk);
    }
    Settings s;
    s.format_line = FormatLineOf(o[OptionId::kFormat]);
    s.decimals = PrecisionOf(o[OptionId::kPrecision]);
    s.precision_given = o[OptionId::kPrecision].has_value();
    if (const std::optional<std::string>& system = o[OptionId::kSystem]) {
        const query::MeasureSystem named =
            query::SystemNamed(*system).value_or(query::MeasureSystem::kUS);
        const char* units = named == query::MeasureSystem::kUK       ? "British units"
                            : named == query::MeasureSystem::kMetric ? "metric units"
                                                                     : "U.S. units";
        query::SetReaderSystem(named, std::string(units) + ", --system " + *system);
    }
    s.all = o.Has(OptionId::kAll);
    s.json = o.Has(OptionId::kJson);
    LoadCategoryTables();

    if (o[OptionId::kList]) {
        RunList(o, s, ctx, buffer);
        return finish(kExitOk);
    }
    if (o[OptionId::kFind]) {
        RunFind(*o[OptionId::kFind], s, buffer);
        return finish(kExitOk);
    }
    if (o.Has(OptionId::kBatch)) {
        if (o.Has(OptionId::kEachSubstance)) Fail("--each-substance does not go with --batch");
        // One line per line read: a listing fits only inside a JSON object.
        if (s.all && !s.json) Fail("--all with --batch needs --json (one line per query)");
        return RunBatch(o, s, ctx, in, out, err);
    }

    // A refusal is not a result: it goes where errors go, and stdout stays empty.
    auto refused = [&](const std::optional<std::string>& refusal) {
        if (!refusal) return finish(kExitOk);
        buffer.clear();
        ctx.notes.push_back(*refusal);
        return finish(kExitRefused);
    };
    // --substance alone goes with a query as well as with the exact options.
    const bool exact_options = o[OptionId::kCategory] || o[OptionId::kSubcategory] ||
                               o[OptionId::kFrom] || o[OptionId::kTo];
    const bool one_number = o.positional.size() == 1 && ReadNumber(o.positional[0]);
    if (exact_options || one_number) {
        if (o.positional.size() > 1)
            Fail("more than one NUMBER: " + Quoted(o.positional[0]) + " and " +
                 Quoted(o.positional[1]));
        if (o.positional.empty() && o[OptionId::kCategory]) Fail("missing NUMBER (see --help)");
        const std::optional<std::string> category = CategoryOf(o);
        if (!category)
            Fail("missing --category NAME (see --help), or give a query such as \"10 mile to km\"");
        if (o.positional.empty()) Fail("missing NUMBER (see --help)");
        Options with_category = o;
        with_category.values[static_cast<std::size_t>(OptionId::kCategory)] = *category;
        if (ctx.explain && !o[OptionId::kCategory])
            ctx.notes.push_back("read as: --category " + *category +
                                ", the category of both units");
        Exact e = ReadExact(with_category, s, ctx);
        if (ctx.explain)
            ctx.notes.push_back("read as: " + o.positional[0] + " " + UnitListLine(e.state.input) +
                                " -> " + UnitListLine(e.state.output) + " (" +
                                CategoryName(e.state.category_id) + ")");
        if (o.Has(OptionId::kEachSubstance)) {
            e.state.number_text = o.positional[0];
            if (!ReadNumber(o.positional[0])) Fail("not a number: " + Quoted(o.positional[0]));
            WriteEachSubstance(QueryOf(e.state, e.input, e.output, e.substance), s, buffer);
            return finish(kExitOk);
        }
        return refused(WriteExact(e, o.positional[0], s, std::nullopt, buffer));
    }
    if (o.positional.empty())
        Fail("missing --category NAME (see --help), or give a query such as \"10 mile to km\"");

    auto r = query::ReadQuery(o.positional, o[OptionId::kSubstance].value_or(""));
    if (auto* e = std::get_if<query::QueryError>(&r))
        Fail(e->message.empty() ? "cannot read the query (see --help)" : e->message);
    const query::Query& q = std::get<query::Query>(r);
    if (o.Has(OptionId::kEachSubstance)) {
        // Every substance is used in turn: the one the query named or defaulted does not matter.
        if (ctx.explain) ctx.notes.push_back(q.read_as);
        WriteEachSubstance(q, s, buffer);
        return finish(kExitOk);
    }
    if (ctx.explain || q.NeedsNote()) ctx.notes.push_back(q.read_as);
    return refused(WriteQueryAnswer(q, s, std::nullopt, buffer));
}

}  // namespace

namespace {

// Runs `run`, with a usage error or a refused query as one line on `err`.
template <typename F>
int Guarded(std::ostream& err, F run) {
    // Output is collected first, so that an error leaves stdout empty.
    try {
        return run();
    } catch (const UsageError& e) {
        err << "quorvel-cli: " << e.message << '\n';
    } catch (const std::exception& e) {
        err << "quorvel-cli: " << e.what() << '\n';
    }
    return kExitUsage;
}

// The prompt answers each line as the one-off query it is, with the options
// given beside --interactive, so both say the same for the same line.
int RunInteractive(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!o.positional.empty())
        Fail("--interactive reads its queries at the prompt, not from " + Quoted(o.positional[0]));
    if (o.Has(OptionId::kBatch) || o[OptionId::kList] || o[OptionId::kFind])
        Fail("--interactive does not go with --batch, --list or --find");
    if (&in != &std::cin || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        Fail("--interactive needs a terminal; --batch reads queries from a pipe or a file");
    return RunPrompt(
        [&](const std::string& line) {
            Options one = o;
            one.positional = {line};
            Guarded(err, [&] { return Run(one, in, out, err); });
        },
        QueryGrammarLines(), out, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    return Guarded(err, [&] {
        const Options o = Parse(args);
        if (o.Has(OptionId::kHelp) || o.Has(OptionId::kVersion)) return Run(o, in, out, err);
        // Started on a terminal with nothing to do: the prompt.
        const bool on_terminal =
            args.empty() && &in == &std::cin && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
        if (o.Has(OptionId::kInteractive) || on_terminal) return RunInteractive(o, in, out, err);
        return Run(o, in, out, err);
    });
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunCli(args, std::cin, out, err);
}
