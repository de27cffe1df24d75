// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quorvel_cli.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "catalogue/data_unit.h"
#include "cli/answers.h"
#include "cli/args.h"
#include "cli/batch.h"
#include "cli/docs.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/prompt.h"
#include "cli/records.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "names/resolver.h"
#include "reader/query.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0"
#endif

namespace cli {

using records::CategoryName;

namespace {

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
        const records::MatchFacts f = records::FactsOf(c);
        const std::string density = f.substance ? format_general(f.substance->density) : "";
        const std::string& category = f.category;
        const std::string& symbol = f.symbol;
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
        for (const T_category& c : CategoryTable()) category_line(c);
        return;
    }
    const bool known = what == "units" || what == "substances" || what == "subcategories";
    if (!o[OptionId::kCategory]) {
        if (!known) Fail("--list " + what + " needs --category NAME");
        // Without a category: every name of that kind, for completions.
        if (what == "subcategories") {
            for (const T_subcategory& sub : SubcategoryTable()) subcategory_line(sub, "");
        } else if (what == "substances") {
            for (const T_substance& sub : CookingTable()) substance_line(sub, kCooking);
            for (const T_substance& sub : MaterialTable()) substance_line(sub, kWeightToVolume);
        } else {
            for (const T_unit* u : FirstOfEachLine(SortedUnitTable(), s.json)) {
                if (s.json)
                    records::AppendUnit(out, *u);
                else
                    out += UnitListLine(*u) + '\n';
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
    for (std::int32_t at : ListedUnits(category.id, subcategory)) {
        const T_unit& u = SortedUnitTable()[static_cast<std::size_t>(at)];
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
        // A system that is not one must not read as the default one unnoticed.
        const std::optional<query::MeasureSystem> given = query::SystemNamed(*system);
        if (!given) Fail("unknown system " + Quoted(*system) + "; use us, uk or metric");
        const query::MeasureSystem named = *given;
        const char* units = named == query::MeasureSystem::kUK       ? "British units"
                            : named == query::MeasureSystem::kMetric ? "metric units"
                                                                     : "U.S. units";
        query::SetReaderSystem(named, std::string(units) + ", --system " + *system);
    }
    s.all = o.Has(OptionId::kAll);
    s.json = o.Has(OptionId::kJson);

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

}  // namespace cli

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    using namespace cli;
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
