// SPDX-License-Identifier: GPL-3.0-or-later
// A text as every message names it: as typed, between double quotes. One
// form for every layer and program, so that a name refused by the catalogue,
// the resolver, the reader, the command line or the window reads alike.
#pragma once

#include <string>
#include <string_view>

inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}
