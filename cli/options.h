// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of quorvel-cli's options. Parsing, --help, the man page and
// the bash, zsh and fish completions are all made from it, so a new option is
// one row here (and its handling in quorvel_cli.cpp).
#pragma once

#include <span>
#include <string_view>
#include <vector>

enum class OptionId {
    kCategory,
    kSubcategory,
    kFrom,
    kTo,
    kSubstance,
    kFormat,
    kPrecision,
    kSystem,
    kAll,
    kEachSubstance,
    kJson,
    kExplain,
    kBatch,
    kFind,
    kList,
    kInteractive,
    kHelp,
    kVersion,
};
inline constexpr int kOptionCount = static_cast<int>(OptionId::kVersion) + 1;

/// What a shell offers for an option's value.
enum class ValueKind {
    kNone,         // a flag: the option takes no value
    kText,         // free text: nothing to offer
    kCategory,     // quorvel-cli --list categories
    kSubcategory,  // quorvel-cli --list subcategories [--category NAME]
    kUnit,         // quorvel-cli --list units [--category NAME]
    kSubstance,    // quorvel-cli --list substances [--category NAME]
    kChoice,       // one of the words in `choices`
};

struct OptionRow {
    OptionId id;
    std::string_view name;   // "--category"
    char short_name;         // 'h' for -h, 0 for none
    std::string_view value;  // "NAME" for the help's synopsis; empty for a flag
    ValueKind kind;
    std::string_view choices;  // space-separated words for kChoice
    std::string_view brief;    // a few words, for the shells' option menus
    std::string_view help;     // one sentence or two, plain text
};

std::span<const OptionRow> OptionTable();

/// The row of "--name" or "-x", or nullptr.
const OptionRow* FindOption(std::string_view text);

/// The query grammar (query::kQueryGrammar) line by line, shown by --help and the man page.
std::vector<std::string_view> QueryGrammarLines();
/// How bare names and symbols read (query::kHowNamesRead), line by line.
std::vector<std::string_view> HowNamesReadLines();

/// The forms of the command, each what follows "quorvel-cli " in a synopsis.
std::span<const std::string_view> Synopses();

/// Examples of use, "command" then "what it does", for --help and the man page.
struct Example {
    std::string_view command;
    std::string_view meaning;
};
std::span<const Example> Examples();
