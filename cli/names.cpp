// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/names.h"

#include <algorithm>
#include <set>

#include "cli/args.h"
#include "engine/conversion.h"
#include "names/resolver.h"

namespace cli {

namespace {

// What the resolver may stand behind for an option's value: anything up to a
// words match. Substring and typo matches only suggest.
bool Acceptable(const query::Candidate& c) { return c.match <= query::Match::kWords; }

// The note for a name that was not the only reading: "read as: --from mile ->
// mile [british & us]; other: mile [russian], mile [greek]".
std::string NoteFor(std::string_view option, std::string_view given,
                    const std::vector<query::Candidate>& found) {
    std::string note = "read as: " + std::string(option) + " " + std::string(given) + " -> " +
                       std::string(found[0].text) + " (" + found[0].Why() + ")";
    std::string others;
    for (std::size_t i = 1; i < found.size() && i < 4; ++i) {
        if (found[i].match != found[0].match) break;
        others += (others.empty() ? "" : ", ") + std::string(found[i].text);
    }
    if (!others.empty()) note += "; other: " + others;
    return note;
}

bool NeedsNote(const std::vector<query::Candidate>& found) {
    return found.size() > 1 && found[1].match == found[0].match;
}

}  // namespace

const T_category& ResolveCategory(const std::string& name, Context& ctx) {
    for (const T_category& c : CategoryTable())
        if (c.name == name) return c;
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(query::Kind::kCategory);
    ro.max_results = 4;
    const std::vector<query::Candidate> found = query::Resolve(name, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--category", name, found));
        return CategoryTable()[static_cast<std::size_t>(found[0].index)];
    }
    ro.max_results = 3;
    FailUnknown("category", name, ro);
}

std::vector<const T_subcategory*> SubcategoriesOf(const T_category& category) {
    std::vector<const T_subcategory*> list;
    for (const std::string& id : SplitString(";", category.subcategory_list, 0))
        list.push_back(
            &SubcategoryTable()[static_cast<std::size_t>(FindSubcategory(std::stoi(id)))]);
    return list;
}

int ResolveSubcategory(const T_category& category, const std::string& name, Context& ctx) {
    const std::vector<const T_subcategory*> listed = SubcategoriesOf(category);
    for (const T_subcategory* s : listed)
        if (s->name == name) return s->id;
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(query::Kind::kSubcategory);
    ro.max_results = 100;
    std::vector<query::Candidate> found = query::Resolve(name, ro);
    std::erase_if(found, [&](const query::Candidate& c) {
        return std::none_of(listed.begin(), listed.end(),
                            [&](const T_subcategory* s) { return s->id == c.subcategory_id; });
    });
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--subcategory", name, found));
        return found[0].subcategory_id;
    }
    ro.category_id = category.id;
    ro.max_results = 3;
    FailUnknown("subcategory of " + Quoted(category.name), name, ro);
}

// The density table of a category, loaded on first use.
const std::vector<T_substance>& SubstanceTable(const T_category& category) {
    if (UsesDensity(category.id)) return SubstancesOf(category.id);
    Fail("category " + Quoted(category.name) + " uses no substance");
}

// The row of a substance in its category's table: the water row by default.
int ResolveSubstance(const T_category& category, const std::optional<std::string>& name,
                     Context& ctx) {
    if (!UsesDensity(category.id)) {
        if (name) SubstanceTable(category);  // reports that the category has none
        return -1;
    }
    const std::vector<T_substance>& table = SubstanceTable(category);
    if (!name) return WaterRow(category.id);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == *name) return static_cast<int>(i);
    query::ResolveOptions ro;
    ro.kinds = query::KindBit(category.id == kCooking ? query::Kind::kCookingIngredient
                                                      : query::Kind::kMaterial);
    ro.max_results = 4;
    // As in a query: stray letters and stop words name no substance.
    ro.naming_words = true;
    const std::vector<query::Candidate> found = query::Resolve(*name, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found))
            ctx.notes.push_back(NoteFor("--substance", *name, found));
        return found[0].index;
    }
    ro.max_results = 3;
    FailUnknown("substance", *name, ro);
}

// A unit by its list line among the units a category line lists, else by any
// name the resolver takes. Returns the position in Units.
int ResolveUnit(std::string_view option, int category, int subcategory, const std::string& line,
                Context& ctx) {
    // The list line as written: found in the compiled index without loading
    // the units; the first of equal lines in catalogue order, as below.
    query::ResolveOptions exact;
    exact.kinds = query::kUnitsOnly;
    exact.category_id = category;
    exact.subcategory_id = subcategory;
    exact.worst = query::Match::kListLine;
    exact.ranked = false;
    int first = -1;
    for (const query::Candidate& c : query::Resolve(line, exact))
        if (c.exact_case && c.text == line && (first < 0 || c.index < first)) first = c.index;
    if (first >= 0) return first;
    const std::vector<T_unit>& units = UnitTable();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const T_unit& u = units[i];
        if (u.category_id == category && (subcategory == 0 || u.subcategory_id == subcategory) &&
            UnitListLine(u) == line)
            return static_cast<int>(i);
    }
    query::ResolveOptions ro;
    ro.kinds = query::kUnitsOnly;
    ro.category_id = category;
    ro.subcategory_id = subcategory;
    ro.max_results = 4;
    const std::vector<query::Candidate> found = query::Resolve(line, ro);
    if (!found.empty() && Acceptable(found[0])) {
        if (ctx.explain || NeedsNote(found)) ctx.notes.push_back(NoteFor(option, line, found));
        return found[0].index;
    }
    ro.max_results = 3;
    FailUnknown("unit", line, ro);
}

// The units a category line selects when it is chosen, as the window selects them.
std::pair<int, int> DefaultUnits(int category, int subcategory) {
    const std::vector<std::int32_t> listed = ListedUnits(category, subcategory);
    const auto [first, second] = DefaultPairIn(listed);
    const std::vector<T_unit>& units = UnitTable();
    const std::vector<T_unit>& sorted = SortedUnitTable();
    auto position = [&](const T_unit& shown) {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i].id == shown.id && units[i].category_id == shown.category_id)
                return static_cast<int>(i);
        return -1;
    };
    return {position(sorted[static_cast<std::size_t>(listed[first])]),
            position(sorted[static_cast<std::size_t>(listed[second])])};
}

std::vector<const T_unit*> FirstOfEachLine(const std::vector<T_unit>& units, bool per_category) {
    // Equal names sort apart (by the other names between them, and the sort's
    // order of equal names), so a line's twin need not be next to it.
    std::set<std::pair<std::string, int>> seen;
    std::vector<const T_unit*> first;
    for (const T_unit& u : units)
        if (seen.emplace(UnitListLine(u), per_category ? u.category_id : 0).second)
            first.push_back(&u);
    return first;
}

}  // namespace cli
