// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>
#include <array>

#include "reader/query.h"

namespace {

using K = ValueKind;

// clang-format off
constexpr std::array kTable{
    OptionRow{OptionId::kCategory,      "--category",       0,   "NAME",  K::kCategory,    "",
               "category of the units",
               "the category, as --list categories prints it (\"Fuel Economy\") or any name that "
               "names one category (\"length\", \"temp\")"},
    OptionRow{OptionId::kSubcategory,   "--subcategory",    0,   "NAME",  K::kSubcategory, "",
               "measurement system of the units",
               "narrows the units to one measurement system (\"Troy\")"},
    OptionRow{OptionId::kFrom,          "--from",           0,   "UNIT",  K::kUnit,        "",
               "unit to convert from",
               "the unit to convert from, as --list units prints it (\"pound [troy]\") or any "
               "name, symbol, plural or alias that names one unit (\"mi\", \"miles\", \"km/h\"); "
               "default the first unit of the list"},
    OptionRow{OptionId::kTo,            "--to",             0,   "UNIT",  K::kUnit,        "",
               "unit to convert to",
               "the unit to convert to, named like --from; default the second unit of the list"},
    OptionRow{OptionId::kSubstance,     "--substance",      0,   "NAME",  K::kSubstance,   "",
               "substance whose density is used",
               "the substance whose density Cooking and Weight to Volume use (default water); "
               "--list substances prints the names; with a query (or --batch queries) it is the "
               "substance the query means (--substance flour '1 cup to g')"},
    OptionRow{OptionId::kFormat,        "--format",         0,   "FORMAT", K::kChoice,     "auto scientific fixed",
               "number format",
               "auto (default), scientific or fixed"},
    OptionRow{OptionId::kPrecision,     "--precision",      0,   "DIGITS", K::kChoice,     "0 1 2 3 4 5 6 7 8 9",
               "decimals of the fixed format",
               "decimals of the fixed format, 0 to 9 (default 7), and of the last part of a "
               "mixed output in any format (\"5 ft 8.9 in\" with 1)"},
    OptionRow{OptionId::kSystem,        "--system",         0,   "SYSTEM", K::kChoice,     "us uk metric",
               "system of bare unit names",
               "the system a query's bare names mean where several systems share one (gallon, "
               "pint, fluid ounce, cup, tablespoon, ton, hundredweight, mpg): us (the default), "
               "uk (British imperial; the default under a GB or IE locale) or metric"},
    OptionRow{OptionId::kAll,           "--all",            0,   "",      K::kNone,        "",
               "also the number in every unit",
               "also print the number in every unit of the category, grouped by measurement "
               "system"},
    OptionRow{OptionId::kEachSubstance, "--each-substance", 0,   "",      K::kNone,        "",
               "once for every substance",
               "convert between a mass and a volume once for every substance of the category's "
               "table, one line per substance (its name, a tab, the value), in table order"},
    OptionRow{OptionId::kJson,          "--json",           0,   "",      K::kNone,        "",
               "JSON output",
               "write JSON Lines: one JSON object per output line in every form (answers, "
               "--batch lines with their comments and errors, --find, --list), values as JSON "
               "numbers beside their exact texts; the JSON Schema is installed as "
               "/usr/share/quorvel/quorvel-cli.schema.json"},
    OptionRow{OptionId::kExplain,       "--explain",        0,   "",      K::kNone,        "",
               "say how the query was read",
               "always print how a query was read, as a \"read as:\" line on standard error"},
    OptionRow{OptionId::kBatch,         "--batch",          0,   "",      K::kNone,        "",
               "one query per line from stdin",
               "read one query per line from standard input and print exactly one line per "
               "line read: the answer, or \"error: ...\" in its place, as soon as the line is "
               "read; blank lines and lines starting with # are printed as they are (with "
               "--json, as records that keep their text); with --category each line is a "
               "NUMBER"},
    OptionRow{OptionId::kFind,          "--find",           0,   "TEXT",  K::kText,        "",
               "what a name can mean",
               "print the units, categories, subcategories and substances that TEXT names, best "
               "match first, one per line"},
    OptionRow{OptionId::kList,          "--list",           0,   "WHAT",  K::kChoice,      "categories subcategories units substances",
               "list names",
               "print the categories, or the subcategories, units or substances (of --category "
               "NAME when given), one per line"},
    OptionRow{OptionId::kInteractive,   "--interactive",    'i', "",      K::kNone,        "",
               "queries at a prompt",
               "read queries at a prompt with line editing, Tab completion of names and a "
               "history kept in $XDG_STATE_HOME/quorvel/history (by default "
               "~/.local/state/quorvel/history); each line is answered as the same query given "
               "as arguments, with the other options; there, help explains it and quit, exit or "
               "Ctrl-D ends it; the default on a terminal without arguments"},
    OptionRow{OptionId::kHelp,          "--help",           'h', "",      K::kNone,        "",
               "show the help",
               "print this help and exit"},
    OptionRow{OptionId::kVersion,       "--version",        0,   "",      K::kNone,        "",
               "show the version",
               "print the version and exit"},
};


constexpr std::array kExamples{
    Example{"quorvel-cli 10 mile to km", "a query: prints \"10 mile = 16.09344 kilometer\""},
    Example{"quorvel-cli '2 cups flour to g'", "mass against volume through a substance's density"},
    Example{"quorvel-cli 1.75 m to ft in", "a mixed answer in feet and inches"},
    Example{"quorvel-cli --category Temperature --from C --to F -- -40",
            "the exact options, with everyday names"},
    Example{"quorvel-cli --find fahrenheit", "what a name can mean, best match first"},
    Example{"quorvel-cli --system uk 1 gallon to l",
            "a bare name in British units: prints \"1 gallon = 4.54609 liter\""},
    Example{"quorvel-cli --substance 'sugar, granulated' 1 cup to g",
            "the substance given apart from the query: prints \"1 cup = 191.636471565 gram\""},
    Example{"quorvel-cli --precision 2 1.75 m to ft in",
            "a mixed answer to two decimals: prints \"1.75 meter = 5 ft 8.9 in\""},
    Example{"quorvel-cli --each-substance '1 cup flour to g'", "one cup of every cooking ingredient"},
    Example{"printf '1 mi to km\\n2 lb to kg\\n' | quorvel-cli --batch --json",
            "one JSON line per query"},
};
// clang-format on

}  // namespace

std::span<const OptionRow> OptionTable() { return kTable; }

const OptionRow* FindOption(std::string_view text) {
    for (const OptionRow& o : kTable) {
        if (text == o.name) return &o;
        if (o.short_name != 0 && text.size() == 2 && text[0] == '-' && text[1] == o.short_name)
            return &o;
    }
    return nullptr;
}

std::span<const Example> Examples() { return kExamples; }

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

constexpr std::array<std::string_view, 8> kSynopses{
    "[OPTIONS] QUERY...",
    "[-i] [OPTIONS]",
    "--category NAME [--subcategory NAME] [--from UNIT] [--to UNIT] [--substance NAME] "
    "[OPTIONS] [--] NUMBER",
    "--batch [OPTIONS] < QUERIES",
    "--each-substance [OPTIONS] QUERY...",
    "--find TEXT [--json]",
    "--list categories|subcategories|units|substances [--category NAME [--subcategory NAME]] "
    "[--json]",
    "--help | --version",
};

}  // namespace

std::vector<std::string_view> QueryGrammarLines() { return Lines(query::kQueryGrammar); }

std::vector<std::string_view> HowNamesReadLines() { return Lines(query::kHowNamesRead); }

std::span<const std::string_view> Synopses() { return kSynopses; }
