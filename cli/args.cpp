// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/args.h"

#include <cctype>

#include "engine/format.h"

namespace cli {

void Fail(std::string message) { throw UsageError{std::move(message)}; }

void FailUnknown(std::string_view what, std::string_view given,
                 const query::ResolveOptions& scope) {
    Fail(query::UnknownMessage(what, given, query::ClosestForms(given, scope)));
}

namespace {

bool LooksNumeric(const std::string& a) {
    // A negative number is a NUMBER or the start of a query, not an option.
    return a.size() > 1 && a[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.');
}

}  // namespace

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

}  // namespace cli
