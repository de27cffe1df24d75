// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions written as quorvel-cli prints them: the engine's answer line
// (and listing), or a JSON record; refusals handed back for the caller to
// report where errors go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/names.h"
#include "cli/records.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "reader/query.h"

namespace cli {

struct Settings {
    int format_line = kFormatAuto;
    int decimals = kDefaultDecimals;
    /// --precision was given: it also writes a mixed output's last part.
    bool precision_given = false;
    bool all = false;
    bool json = false;
};

/// The query as the engine reads it, for a conversion named by the exact options.
query::Query QueryOf(const ConversionState& state, int input, int output, int substance);
query::AnswerOptions AnswerOptionsOf(const Settings& s, bool listing);
/// The one writer of a text answer: its line, then the listing's lines (which
/// there are only with --all). A refused conversion writes nothing and hands
/// its refusal back, for the caller to report where errors go.
std::optional<std::string> AppendTextAnswer(std::string& out, const std::string& answer,
                                            bool refused, const std::vector<std::string>& listing,
                                            const std::vector<ListedValue>& rows);
/// The same for the engine's conversion, which is refused below absolute zero.
std::optional<std::string> AppendTextAnswer(std::string& out, const Conversion& c);

/// Writes a read query's answer, as text or as a JSON record, and returns the
/// refusal when there is one. A refusal is not an answer: in text it is left
/// to the caller to report where errors go; a JSON record carries it.
/// `reading`: the record's fields that follow from the reading, and `state`:
/// the engine state of a simple query, when a batch has them already.
std::optional<std::string> WriteQueryAnswer(const query::Query& q, const Settings& s,
                                            records::LineNumber line, std::string& out,
                                            std::string_view reading = {},
                                            const ConversionState* state = nullptr);

/// --each-substance: the query's conversion once per row of its density table.
void WriteEachSubstance(query::Query q, const Settings& s, std::string& out);

struct Exact {
    ConversionState state;
    int input = -1, output = -1, substance = -1;
};

/// The exact options read into a conversion state (the number left empty).
Exact ReadExact(const Options& o, const Settings& s, Context& ctx);
/// One exact conversion; returns the refusal, if any (see WriteQueryAnswer).
/// Fails on a number that does not read.
std::optional<std::string> WriteExact(Exact& e, const std::string& number, const Settings& s,
                                      records::LineNumber line, std::string& out);

}  // namespace cli
