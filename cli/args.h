// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read into options, and the one error type of a command:
// a usage error, printed as one line on stderr with exit status 2.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/quoted.h"
#include "cli/options.h"
#include "names/resolver.h"

namespace cli {

struct UsageError {
    std::string message;
};

[[noreturn]] void Fail(std::string message);

/// A refused name, worded and with suggestions as the query reader gives them.
[[noreturn]] void FailUnknown(std::string_view what, std::string_view given,
                              const query::ResolveOptions& scope);

struct Options {
    std::array<std::optional<std::string>, kOptionCount> values;
    std::array<bool, kOptionCount> flags{};
    std::vector<std::string> positional;

    const std::optional<std::string>& operator[](OptionId id) const {
        return values[static_cast<std::size_t>(id)];
    }
    bool Has(OptionId id) const { return flags[static_cast<std::size_t>(id)]; }
};

Options Parse(const std::vector<std::string>& args);

/// --format's line of the engine's format selector (auto when not given).
int FormatLineOf(const std::optional<std::string>& format);
/// --precision's decimals (the default when not given).
int PrecisionOf(const std::optional<std::string>& text);

}  // namespace cli
