// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's search box is offered for a typed text: the answer the
// command line prints and the window shows, read by reader/ in this process.
// Only a conversion is offered; anything else (a word, an application's name,
// a refused query) gives nothing, so that the launcher's other results keep
// their places.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

struct Result {
    /// The text as typed, blanks made single: the result's id, handed back
    /// when the result is chosen.
    std::string id;
    /// The answer line ("10 mile = 16.09344 kilometer").
    std::string answer;
    /// The "read as" note: the units taken, and every choice among variants.
    std::string note;
    /// The value alone, as the answer writes it (what "Copy value" copies).
    std::string value;
    /// The query left out part of the conversion and the reader filled it in:
    /// a mass against a volume with no substance named reads as water.
    bool partial = false;
};

/// The result for a typed text, or nothing when it is not a conversion.
std::optional<Result> Find(std::string_view text);
/// The same for the words a launcher splits the text into.
std::optional<Result> Find(const std::vector<std::string>& terms);

}  // namespace search
