// SPDX-License-Identifier: GPL-3.0-or-later
// What the page asks of the libraries, as plain C exports. Every answer,
// listing, list and finder line is quorvel-cli's own run over the same
// arguments, so that the page prints the command line's bytes; the copy forms
// are the window's, made from the same conversion state.
#include <emscripten/emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "cli/answers.h"
#include "cli/args.h"
#include "cli/names.h"
#include "cli/quorvel_cli.h"
#include "engine/conversion.h"
#include "engine/forms.h"

namespace {

// What the last call wrote, kept until the next: the page copies it out.
std::string out_text;
std::string err_text;

// The page hands the arguments over as one text, separated by the unit
// separator, which nothing the page sends can hold.
std::vector<std::string> SplitArgs(const char* joined) {
    std::vector<std::string> args;
    if (joined == nullptr || *joined == '\0') return args;
    std::string rest = joined;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = rest.find('\x1f', start);
        args.push_back(rest.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return args;
}

// The conversion the exact options name, with its number, as the command
// line reads them; nothing when they do not read.
std::optional<ConversionState> StateOf(const std::vector<std::string>& args) {
    try {
        const cli::Options o = cli::Parse(args);
        if (!o[OptionId::kCategory] || o.positional.size() != 1) return std::nullopt;
        cli::Settings s;
        s.format_line = cli::FormatLineOf(o[OptionId::kFormat]);
        s.decimals = cli::PrecisionOf(o[OptionId::kPrecision]);
        s.all = true;
        cli::Context ctx;
        cli::Exact e = cli::ReadExact(o, s, ctx);
        e.state.number_text = o.positional[0];
        return e.state;
    } catch (const cli::UsageError&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" {

/// Runs quorvel-cli over the arguments; returns its exit status, and leaves
/// its standard output and error for quorvel_out and quorvel_err.
EMSCRIPTEN_KEEPALIVE int quorvel_run(const char* joined_args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(SplitArgs(joined_args), in, out, err);
    out_text = out.str();
    err_text = err.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_out() { return out_text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* quorvel_err() { return err_text.c_str(); }

/// A copy form of the conversion the exact options name; 0 when there is
/// nothing to copy, else 1 with the text left for quorvel_out.
EMSCRIPTEN_KEEPALIVE int quorvel_copy(const char* joined_args, int form) {
    out_text.clear();
    err_text.clear();
    const std::optional<ConversionState> state = StateOf(SplitArgs(joined_args));
    if (!state) return 0;
    const std::optional<std::string> text =
        form >= 0 && form <= static_cast<int>(CopyForm::kMarkdown)
            ? CopyText(*state, static_cast<CopyForm>(form))
            : std::nullopt;
    if (!text) return 0;
    out_text = *text;
    return 1;
}

/// The category selector's lines: per category, its name, whether it uses a
/// substance, its water row, its starting number and its systems, as lines
/// "category\tNAME\tDENSITY\tWATER\tNUMBER" each followed by "system\tNAME" lines.
EMSCRIPTEN_KEEPALIVE const char* quorvel_choices() {
    LoadCatalogue();
    out_text.clear();
    for (const T_category& c : CategoryTable()) {
        const bool density = UsesDensity(c.id);
        out_text += "category\t" + c.name + '\t' + (density ? "1" : "0") + '\t' +
                    std::to_string(density ? WaterRow(c.id) : -1) + '\t' +
                    (c.id == kTemperature ? "0" : "1") + '\n';
        for (const T_subcategory* sub : cli::SubcategoriesOf(c))
            out_text += "system\t" + sub->name + '\n';
    }
    return out_text.c_str();
}

}  // extern "C"
