// SPDX-License-Identifier: GPL-3.0-or-later
// The other forms of one conversion, for copying and for explaining it: the
// value alone, the listing as rows (plain, tab-separated or Markdown), and the
// ratio or formula behind the answer line. Every value text is the one the
// answer line and the listing write, character for character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"

/// `value` with `digits` significant digits, trailing zeros dropped, plain
/// notation where std::to_chars' general format uses it ("1.609344",
/// "0.621371192237333970", "1e+20"); "NaN", "Infinity", "-Infinity".
std::string format_significant(Real value, int digits = 18);

/// The result of the answer line alone ("16.09344"); nothing when the number
/// text is no number or a temperature lies below absolute zero.
std::optional<std::string> ResultText(const ConversionState& state);

/// A catalogue symbol as plain text. Two symbols are written in HTML
/// ("g<sub>n</sub>", "o/<sub>oo</sub>"); their plain forms are "gₙ" and "‰".
/// A sub- or superscript becomes Unicode's small letters where it has all of
/// them, its own letters otherwise; other tags are dropped.
std::string PlainSymbol(std::string_view symbol);

/// A listing row's label as plain text: "Free fall on Earth(gₙ)".
std::string PlainLabel(const ListedValue& row);

/// Convert's listing (its lines and its rows) as plain text, for whatever
/// shows or copies it without rendering markup: each label as PlainLabel
/// writes it, the values still in one column; every other line as it is.
std::vector<std::string> PlainListing(const std::vector<std::string>& listing,
                                      const std::vector<ListedValue>& rows);

/// The same symbol as it is typed on a plain keyboard: tags dropped ("gn", "o/oo").
std::string TypedSymbol(std::string_view symbol);

/// One unit line of the listing, taken apart.
struct ListingRow {
    std::string system;  // the heading of its run ("Metric")
    std::string name;    // "kilometer"
    std::string symbol;  // "km", or empty; plain text (PlainSymbol)
    std::string value;   // as the line writes it
};

/// The unit lines of Convert(state)'s listing, in listing order; empty when the
/// number text is no number.
std::vector<ListingRow> ListingRows(const ConversionState& state);

/// Tab-separated, a header line then one line per unit: unit, symbol, value,
/// system. Lines end in "\n".
std::string ListingTable(const std::vector<ListingRow>& rows);

/// A Markdown table under its caption ("10 mile =", the listing's first line).
std::string ListingMarkdown(const std::string& caption, const std::vector<ListingRow>& rows);

/// The forms a conversion is copied in, as the window's menus and the web
/// page offer them; the numbers are the web page's.
enum class CopyForm : int { kAnswer = 0, kValue, kListing, kTable, kMarkdown };

/// The conversion as `form` copies it: the answer line, the value alone, the
/// listing as plain text without trailing blanks (a label's markup as
/// PlainListing writes it), or its rows as TSV or Markdown. Nothing when the
/// number text is no number, or a listing form has no listing.
std::optional<std::string> CopyText(const ConversionState& state, CopyForm form);

/// What stands behind the answer line, one line each: the ratio both ways at 18
/// significant digits ("1 mile [british & us] = 1.609344 kilometer [metric]"),
/// for reciprocal units the constant product, for temperatures the formula both
/// ways, for a mass against a volume also the density used (`substance` names
/// it). Empty when the two units are the same.
std::vector<std::string> ExplainConversion(const ConversionState& state,
                                           const std::string& substance = "");
