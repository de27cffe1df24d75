#include "cli/quorvel_cli.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "engine/format.h"
#include "engine/number_text.h"

namespace {

constexpr int kUsageError = 2;

const char* const kHelp =
    "Usage:\n"
    "  quorvel-cli --category NAME [--subcategory NAME] [--from UNIT] [--to UNIT]\n"
    "              [--format auto|scientific|fixed] [--precision 0-9] [--substance NAME]\n"
    "              [--all] [--] NUMBER\n"
    "  quorvel-cli --list categories\n"
    "  quorvel-cli --list units --category NAME [--subcategory NAME]\n"
    "  quorvel-cli --list substances --category NAME\n"
    "  quorvel-cli --help\n"
    "\n"
    "Converts NUMBER from one unit to another and prints the answer line; with --all\n"
    "also the number in every unit of the category, grouped by measurement system.\n"
    "\n"
    "  --category NAME     a category as --list categories prints it (\"Fuel Economy\")\n"
    "  --subcategory NAME  narrows the units to one system (\"Troy\")\n"
    "  --from, --to UNIT   a unit as --list units prints it (\"pound [troy]\");\n"
    "                      default the first and the second unit of the list\n"
    "  --format            auto (default), scientific or fixed\n"
    "  --precision 0-9     decimals of the fixed format (default 7)\n"
    "  --substance NAME    the density used by Cooking and Weight to Volume\n"
    "                      (default water); --list substances prints the names\n"
    "  NUMBER              read as the window reads it: \"1.5\", \"-40\", \"2e-3\"\n";

struct UsageError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw UsageError{std::move(message)}; }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "unknown unit "x"; closest: "a", "b", "c"" - up to three names, nearest first.
[[noreturn]] void FailUnknown(const std::string& what, const std::string& given,
                              const std::vector<std::string>& candidates) {
    std::vector<std::pair<std::size_t, const std::string*>> ranked;
    const std::string key = Lower(given);
    for (const std::string& c : candidates) ranked.emplace_back(EditDistance(key, Lower(c)), &c);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string message = "unknown " + what + " " + Quoted(given);
    for (std::size_t i = 0; i < ranked.size() && i < 3; ++i)
        message += (i == 0 ? "; closest: " : ", ") + Quoted(*ranked[i].second);
    Fail(message);
}

struct Options {
    std::optional<std::string> category, subcategory, from, to, substance, list, number;
    std::string format = "auto";
    std::optional<std::string> precision;
    bool all = false;
    bool help = false;
};

Options Parse(const std::vector<std::string>& args) {
    Options o;
    auto value = [&](std::size_t& i) -> std::string {
        if (i + 1 >= args.size()) Fail("option " + args[i] + " needs a value");
        return args[++i];
    };
    bool only_number = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A negative number is a NUMBER, not an option.
        bool looks_numeric = a.size() > 1 && a[0] == '-' &&
                             (std::isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.');
        if (only_number || a.empty() || a[0] != '-' || looks_numeric) {
            if (o.number) Fail("more than one NUMBER: " + Quoted(*o.number) + " and " + Quoted(a));
            o.number = a;
        } else if (a == "--") {
            only_number = true;
        } else if (a == "--category") {
            o.category = value(i);
        } else if (a == "--subcategory") {
            o.subcategory = value(i);
        } else if (a == "--from") {
            o.from = value(i);
        } else if (a == "--to") {
            o.to = value(i);
        } else if (a == "--format") {
            o.format = value(i);
        } else if (a == "--precision") {
            o.precision = value(i);
        } else if (a == "--substance") {
            o.substance = value(i);
        } else if (a == "--list") {
            o.list = value(i);
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            Fail("unknown option " + Quoted(a) + " (see --help)");
        }
    }
    return o;
}

const T_category& FindCategoryByName(const std::string& name) {
    for (const T_category& c : Categories)
        if (c.name == name) return c;
    std::vector<std::string> names;
    for (const T_category& c : Categories) names.push_back(c.name);
    FailUnknown("category", name, names);
}

int FindSubcategoryByName(const T_category& category, const std::string& name) {
    std::vector<std::string> names;
    for (const std::string& id : SplitString(";", category.subcategory_list, 0)) {
        const T_subcategory& s = Subcategories[static_cast<std::size_t>(FindSubcategory(std::stoi(id)))];
        if (s.name == name) return s.id;
        names.push_back(s.name);
    }
    FailUnknown("subcategory of " + Quoted(category.name), name, names);
}

const std::vector<T_substance>& SubstanceTable(const T_category& category) {
    if (category.id == kCooking) {
        LoadCookingIngredients();
        return CookingIngredients;
    }
    if (category.id == kWeightToVolume) {
        LoadMaterials();
        return Materials;
    }
    Fail("category " + Quoted(category.name) + " uses no substance");
}

long double Density(const T_category& category, const std::optional<std::string>& name) {
    if (category.id != kCooking && category.id != kWeightToVolume) {
        if (name) SubstanceTable(category);  // reports that the category has none
        return 1;
    }
    const std::vector<T_substance>& table = SubstanceTable(category);
    if (!name) return table.at(static_cast<std::size_t>(category.id == kCooking ? kCookingWaterRow : kMaterialsWaterRow)).density;
    std::vector<std::string> names;
    for (const T_substance& s : table) {
        if (s.name == *name) return s.density;
        names.push_back(s.name);
    }
    FailUnknown("substance", *name, names);
}

int FormatLineOf(const std::string& format) {
    if (format == "auto") return kFormatAuto;
    if (format == "scientific") return kFormatScientific;
    if (format == "fixed") return kFormatFixed;
    Fail("unknown format " + Quoted(format) + "; use auto, scientific or fixed");
}

int PrecisionOf(const std::optional<std::string>& text) {
    if (!text) return 7;
    if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9') return (*text)[0] - '0';
    Fail("precision " + Quoted(*text) + " is not a whole number from 0 to 9");
}

// A unit by its list line among the units a category line lists. `units` is
// SortedUnits when the list order matters, or Units when it does not.
const T_unit& FindUnit(const std::vector<T_unit>& units, int category, int subcategory,
                       const std::string& line) {
    std::vector<std::string> lines;
    for (const T_unit& u : units) {
        if (u.category_id != category || (subcategory != 0 && u.subcategory_id != subcategory))
            continue;
        std::string l = UnitListLine(u);
        if (l == line) return u;
        lines.push_back(std::move(l));
    }
    FailUnknown("unit", line, lines);
}

void Run(const Options& o, std::ostream& out) {
    if (o.help) {
        out << kHelp;
        return;
    }
    LoadCategoryTables();
    if (o.list == std::optional<std::string>("categories")) {
        for (const T_category& c : Categories) out << c.name << '\n';
        return;
    }
    if (!o.category) Fail(o.list ? "--list " + *o.list + " needs --category NAME" : "missing --category NAME (see --help)");
    const T_category& category = FindCategoryByName(*o.category);
    const int subcategory = o.subcategory ? FindSubcategoryByName(category, *o.subcategory) : 0;

    if (o.list) {
        if (*o.list == "substances") {
            for (const T_substance& s : SubstanceTable(category)) out << s.name << '\n';
            return;
        }
        if (*o.list != "units") Fail("unknown list " + Quoted(*o.list) + "; use categories, units or substances");
        LoadUnitTables();
        for (std::int32_t at : ListedUnits(category.id, subcategory))
            out << UnitListLine(SortedUnits[static_cast<std::size_t>(at)]) << '\n';
        return;
    }

    // Every input is checked before anything is converted or printed.
    ConversionState state;
    state.category_id = category.id;
    state.subcategory_id = subcategory;
    state.format_line = FormatLineOf(o.format);
    state.decimals = PrecisionOf(o.precision);
    state.density = Density(category, o.substance);
    if (o.from && o.to) {
        // Both units named: their list lines are unique within a category, so
        // no name sort is needed to find them.
        LoadUnits();
        state.input = FindUnit(Units, category.id, subcategory, *o.from);
        state.output = FindUnit(Units, category.id, subcategory, *o.to);
    } else {
        LoadUnitTables();
        const std::vector<std::int32_t> listed = ListedUnits(category.id, subcategory);
        const std::size_t second = listed.size() > 1 ? 1 : 0;
        state.input = o.from ? FindUnit(SortedUnits, category.id, subcategory, *o.from)
                             : SortedUnits[static_cast<std::size_t>(listed[0])];
        state.output = o.to ? FindUnit(SortedUnits, category.id, subcategory, *o.to)
                            : SortedUnits[static_cast<std::size_t>(listed[second])];
    }
    state.with_listing = o.all;
    if (!o.number) Fail("missing NUMBER (see --help)");
    state.number_text = *o.number;
    const std::optional<Conversion> result = Convert(state);
    if (!result) Fail("not a number: " + Quoted(*o.number));

    out << result->answer << '\n';
    if (o.all)
        for (const std::string& line : result->listing) out << line << '\n';
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Output is collected first, so that an error leaves stdout empty.
    std::ostringstream buffer;
    try {
        Run(Parse(args), buffer);
    } catch (const UsageError& e) {
        err << "quorvel-cli: " << e.message << '\n';
        return kUsageError;
    } catch (const std::exception& e) {
        err << "quorvel-cli: " << e.what() << '\n';
        return kUsageError;
    }
    out << buffer.str();
    out.flush();
    return 0;
}
