// SPDX-License-Identifier: GPL-3.0-or-later
// The exact options' names read against the catalogue: a list line as
// written, else any name the resolver stands behind, with a note when other
// readings were as good; else a usage error with suggestions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/data_unit.h"

namespace cli {

struct Context {
    bool explain = false;
    std::vector<std::string> notes;  // for stderr, printed after a success
};

const T_category& ResolveCategory(const std::string& name, Context& ctx);
std::vector<const T_subcategory*> SubcategoriesOf(const T_category& category);
/// The subcategory's id among the category's.
int ResolveSubcategory(const T_category& category, const std::string& name, Context& ctx);
/// The density table of a category, loaded on first use; fails for a category without one.
const std::vector<T_substance>& SubstanceTable(const T_category& category);
/// The row of a substance in its category's table: the water row by default;
/// -1 for a category without a density.
int ResolveSubstance(const T_category& category, const std::optional<std::string>& name,
                     Context& ctx);
/// A unit by its list line among the units a category line lists, else by any
/// name the resolver takes. Returns the position in Units.
int ResolveUnit(std::string_view option, int category, int subcategory, const std::string& line,
                Context& ctx);
/// The positions in Units of the first and second unit a category line lists.
std::pair<int, int> DefaultUnits(int category, int subcategory);
/// The units `--list units` names without a category, in their order: the
/// first of each list line, or with `per_category` of each line and category
/// (a record is a unit of one category).
std::vector<const T_unit*> FirstOfEachLine(const std::vector<T_unit>& units, bool per_category);

}  // namespace cli
