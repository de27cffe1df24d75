// Names people type that the catalogue does not hold: one row per alias, as
// (alias, kind, target). A unit target is a list line and names every unit
// with that line (a line may stand in several categories); a substance target
// is a name in its density table. Letter case is kept: where two aliases or
// symbols differ only in case, the one typed letter for letter wins.
#include "query/resolver.h"

namespace query {

namespace {

constexpr Kind U = Kind::kUnit;
constexpr Kind C = Kind::kCookingIngredient;
constexpr Kind M = Kind::kMaterial;

}  // namespace

const std::vector<AliasRow>& AliasRows() {
    // clang-format off
    static const std::vector<AliasRow> rows = {
        // Temperature: degree signs, bare scale letters, spelt-out scales
        {"°C",          U, "degrees Celsius [scale]"},
        {"C",           U, "degrees Celsius [scale]"},
        {"degC",        U, "degrees Celsius [scale]"},
        {"celsius",     U, "degrees Celsius [scale]"},
        {"centigrade",  U, "degrees Celsius [scale]"},
        {"degree Celsius", U, "degrees Celsius [scale]"},
        {"°F",          U, "degrees Fahrenheit [scale]"},
        {"F",           U, "degrees Fahrenheit [scale]"},
        {"degF",        U, "degrees Fahrenheit [scale]"},
        {"fahrenheit",  U, "degrees Fahrenheit [scale]"},
        {"degree Fahrenheit", U, "degrees Fahrenheit [scale]"},
        {"kelvins",     U, "kelvin [scale]"},
        {"°R",          U, "rankine [scale]"},
        {"reaumur",     U, "degrees Reaumur [scale]"},
        {"°Re",         U, "degrees Reaumur [scale]"},

        // Speed
        {"kph",         U, "kilometer per hour [metric]"},
        {"km/h",        U, "kilometer per hour [metric]"},
        {"kmh",         U, "kilometer per hour [metric]"},
        {"kmph",        U, "kilometer per hour [metric]"},
        {"km/hr",       U, "kilometer per hour [metric]"},
        {"mi/h",        U, "mile per hour [british & us]"},
        {"mi/hr",       U, "mile per hour [british & us]"},
        {"ft/s",        U, "foot per second [british & us]"},
        {"fps",         U, "foot per second [british & us]"},
        {"kn",          U, "knot [nautical]"},
        {"kt",          U, "knot [nautical]"},
        {"min/km",      U, "minute per kilometer [for runners]"},
        {"min/mi",      U, "minute per mile [for runners]"},

        // Mass: avoirdupois abbreviations (also the kitchen and density tables' pound and ounce)
        {"lbs",         U, "pound [u.s. & british]"},
        {"lb.",         U, "pound [u.s. & british]"},
        {"oz",          U, "ounce [u.s. & british]"},
        {"oz",          U, "fluid ounce [u.s. liquid]"},
        {"ozs",         U, "ounce [u.s. & british]"},
        {"st",          U, "stone [u.s. & british]"},
        {"t",           U, "tonne [metric]"},
        {"t",           U, "tonne [metric mass]"},
        {"metric ton",  U, "tonne [metric]"},
        {"long ton",    U, "ton long, UK [u.s. & british]"},
        {"short ton",   U, "ton short, US [u.s. & british]"},
        {"ct",          U, "carat [metric]"},
        {"µg",          U, "microgram [metric]"},
        {"ug",          U, "microgram [metric]"},
        {"kilo",        U, "kilogram [metric]"},
        {"kilos",       U, "kilogram [metric]"},
        {"gm",          U, "gram [metric]"},
        {"ozt",         U, "ounce [troy]"},
        {"troy ounce",  U, "ounce [troy]"},
        // "ton" alone is the U.S. short ton, as most converters read it
        {"ton",         U, "ton short, US [u.s. & british]"},
        {"tons",        U, "ton short, US [u.s. & british]"},
        {"short tons",  U, "ton short, US [u.s. & british]"},
        {"long tons",   U, "ton long, UK [u.s. & british]"},
        {"metric tons", U, "tonne [metric]"},

        // Length
        {"µm",          U, "micrometre (micron) [metric]"},
        {"um",          U, "micrometre (micron) [metric]"},
        {"micron",      U, "micrometre (micron) [metric]"},
        {"micrometre",  U, "micrometre (micron) [metric]"},
        {"nmi",         U, "sea mile [nautical]"},
        {"nautical mile", U, "sea mile [nautical]"},
        {"ly",          U, "light year [astronomical]"},
        {"thou",        U, "mil [british & us]"},
        // Feet and inch marks: 5'11"
        {"'",           U, "foot [british & us]"},
        {"\"",          U, "inch [british & us]"},

        // Volume: metric letters in both cases; U.S. customary by default
        {"l",           U, "liter [metric]"},
        {"L",           U, "liter [metric]"},
        {"L",           U, "liter [european]"},
        {"L",           U, "liter [metric volume]"},
        {"ltr",         U, "liter [metric]"},
        {"mL",          U, "milliliter [metric]"},
        {"mL",          U, "milliliter [european]"},
        {"mL",          U, "milliliter [metric volume]"},
        {"cL",          U, "centiliter [metric]"},
        {"dL",          U, "deciliter [metric]"},
        {"m³",          U, "cubic meter [metric]"},
        {"m³",          U, "cubic meter [metric volume]"},
        {"cm3",         U, "cubic centimeter [metric]"},
        {"cm³",         U, "cubic centimeter [metric]"},
        {"ft³",         U, "cubic foot [british & u.s.]"},
        {"cu ft",       U, "cubic foot [british & u.s.]"},
        {"in³",         U, "cubic inch [british & u.s.]"},
        {"cu in",       U, "cubic inch [british & u.s.]"},
        {"yd³",         U, "cubic yard [british & u.s.]"},
        {"gal",         U, "gallon [u.s. liquid]"},
        {"gallon",      U, "gallon [u.s. liquid]"},
        {"gallons",     U, "gallon [u.s. liquid]"},
        {"gal",         U, "fluid gallon [u.s. volume]"},
        {"gallon",      U, "fluid gallon [u.s. volume]"},
        {"gallons",     U, "fluid gallon [u.s. volume]"},
        {"qt",          U, "quart [u.s. liquid]"},
        {"quart",       U, "quart [u.s. liquid]"},
        {"quarts",      U, "quart [u.s. liquid]"},
        {"pt",          U, "pint [u.s. liquid]"},
        {"pint",        U, "pint [u.s. liquid]"},
        {"pints",       U, "pint [u.s. liquid]"},
        {"fl oz",       U, "fluid ounce [u.s. liquid]"},
        {"fl oz",       U, "fluid ounce [u.s. volume]"},
        {"fl oz",       U, "fluid ounce [u.s. & british]"},
        {"floz",        U, "fluid ounce [u.s. liquid]"},
        {"fl. oz.",     U, "fluid ounce [u.s. liquid]"},
        {"imperial gallon", U, "gallon [british liquid & dry]"},
        // U.S. and British (imperial) measures named by their country
        {"imperial gallons", U, "gallon [british liquid & dry]"},
        {"UK gallon",   U, "gallon [british liquid & dry]"},
        {"UK gallons",  U, "gallon [british liquid & dry]"},
        {"imp gal",     U, "gallon [british liquid & dry]"},
        {"US gallon",   U, "gallon [u.s. liquid]"},
        {"US gallons",  U, "gallon [u.s. liquid]"},
        {"U.S. gallon", U, "gallon [u.s. liquid]"},
        {"US gal",      U, "gallon [u.s. liquid]"},
        {"imperial pint", U, "pint [british liquid & dry]"},
        {"imperial pints", U, "pint [british liquid & dry]"},
        {"UK pint",     U, "pint [british liquid & dry]"},
        {"UK pints",    U, "pint [british liquid & dry]"},
        {"US pint",     U, "pint [u.s. liquid]"},
        {"US pints",    U, "pint [u.s. liquid]"},
        {"imperial quart", U, "quart [british liquid & dry]"},
        {"UK quart",    U, "quart [british liquid & dry]"},
        {"US quart",    U, "quart [u.s. liquid]"},
        {"US quarts",   U, "quart [u.s. liquid]"},
        {"UK fl oz",    U, "fluid ounce [british liquid & dry]"},
        {"imperial fl oz", U, "fluid ounce [british liquid & dry]"},
        {"US fl oz",    U, "fluid ounce [u.s. liquid]"},
        {"US fl oz",    U, "fluid ounce [u.s. & british]"},
        {"US fl oz",    U, "fluid ounce [u.s. volume]"},
        {"fl. oz",      U, "fluid ounce [u.s. liquid]"},
        {"fl. oz",      U, "fluid ounce [u.s. & british]"},
        {"fl. oz",      U, "fluid ounce [u.s. volume]"},
        {"US cup",      U, "cup [cooking u.s.]"},
        {"US cup",      U, "cup [u.s. & british]"},
        {"US cups",     U, "cup [cooking u.s.]"},
        {"US cups",     U, "cup [u.s. & british]"},
        {"metric cup",  U, "cup [cooking inter.]"},
        {"metric cups", U, "cup [cooking inter.]"},

        // Kitchen measures: the U.S. cooking units, and their Cooking counterparts
        {"cup",         U, "cup [cooking u.s.]"},
        {"cup",         U, "cup [u.s. & british]"},
        {"cups",        U, "cup [cooking u.s.]"},
        {"cups",        U, "cup [u.s. & british]"},
        {"tsp",         U, "teaspoon [cooking u.s.]"},
        {"tsp",         U, "tea spoon [u.s. & british]"},
        {"tsps",        U, "teaspoon [cooking u.s.]"},
        {"tsps",        U, "tea spoon [u.s. & british]"},
        {"teaspoon",    U, "tea spoon [u.s. & british]"},
        {"teaspoons",   U, "tea spoon [u.s. & british]"},
        {"tbsp",        U, "tablespoon [cooking u.s.]"},
        {"tbsp",        U, "table spoon [u.s. & british]"},
        {"tbsps",       U, "tablespoon [cooking u.s.]"},
        {"tbsps",       U, "table spoon [u.s. & british]"},
        {"tbs",         U, "tablespoon [cooking u.s.]"},
        {"tbs",         U, "table spoon [u.s. & british]"},
        {"tablespoon",  U, "table spoon [u.s. & british]"},
        {"tablespoons", U, "table spoon [u.s. & british]"},

        // Area
        {"sq ft",       U, "square foot [british & us]"},
        {"sqft",        U, "square foot [british & us]"},
        {"ft²",         U, "square foot [british & us]"},
        {"sq in",       U, "square inch [british & us]"},
        {"in²",         U, "square inch [british & us]"},
        {"sq yd",       U, "square yard [british & us]"},
        {"yd²",         U, "square yard [british & us]"},
        {"sq mi",       U, "square mile [british & us]"},
        {"mi2",         U, "square mile [british & us]"},
        {"sq m",        U, "square meter [metric]"},
        {"m²",          U, "square meter [metric]"},
        {"sq km",       U, "square kilometer [metric]"},
        {"km²",         U, "square kilometer [metric]"},
        {"cm²",         U, "square centimeter [metric]"},
        {"ha",          U, "hectare [metric]"},
        {"ac",          U, "acre [british & us]"},

        // Fuel economy: the U.S. gallon by default
        {"mpg",         U, "miles per gallon [us]"},
        {"l/100 km",    U, "litres per 100 km [metric]"},
        {"L/100km",     U, "litres per 100 km [metric]"},
        {"L/100 km",    U, "litres per 100 km [metric]"},
        {"km/L",        U, "km per litre [metric]"},
        {"kmpl",        U, "km per litre [metric]"},

        // Pressure
        {"mmHg",        U, "millimeter of mercury (torr) [mercury]"},
        {"torr",        U, "millimeter of mercury (torr) [mercury]"},
        {"inHg",        U, "inch of mercury [mercury]"},
        {"mbar",        U, "millibar [metric]"},
        {"atmosphere",  U, "physical atmosphere [atmosphere]"},

        // Energy and power
        {"kWh",         U, "kilowatt hour [common]"},
        {"Wh",          U, "watt hour [common]"},
        {"Btu",         U, "Thermal Unit [british & american]"},
        {"Cal",         U, "kilocalorie [common]"},
        {"PS",          U, "horsepower, metric [common]"},

        // Time
        {"sec",         U, "second [common]"},
        {"secs",        U, "second [common]"},
        {"mins",        U, "minute [common]"},
        {"h",           U, "hour [common]"},
        {"hr",          U, "hour [common]"},
        {"hrs",         U, "hour [common]"},
        {"d",           U, "day [common]"},
        {"wk",          U, "week [common]"},
        {"year",        U, "Gregorian year [common]"},
        {"years",       U, "Gregorian year [common]"},
        {"yr",          U, "Gregorian year [common]"},
        {"month",       U, "calendar month [common]"},
        {"months",      U, "calendar month [common]"},

        // Angles
        {"°",           U, "degree [common]"},
        {"turn",        U, "circumference [common]"},
        {"rev",         U, "circumference [common]"},
        {"arcmin",      U, "minute [common]"},
        {"arcsec",      U, "second [common]"},

        // Data
        {"B",           U, "byte (octet) [data storage]"},
        {"byte",        U, "byte (octet) [data storage]"},
        {"bytes",       U, "byte (octet) [data storage]"},
        {"kB",          U, "kilobyte [data storage]"},
        {"Mbit/s",      U, "megabit per second [basic]"},

        // Substances by their everyday names
        {"flour",       C, "flour, U.S. all-purpose"},
        {"flour",       M, "flour, wheat"},
        {"all-purpose flour", C, "flour, U.S. all-purpose"},
        {"plain flour", C, "flour, U.S. all-purpose"},
        {"sugar",       C, "sugar, granulated"},
        {"sugar",       M, "sugar, granulated"},
        {"icing sugar", C, "sugar, confectioner's"},
        {"water",       M, "water, pure (39F, 4C )"},
        {"salt",        M, "salt, fine"},
        {"oil",         C, "oil, vegetable"},
        {"vegetable oil", C, "oil, vegetable"},
        {"rice",        C, "rice, uncooked"},
        {"oats",        C, "oats, rolled"},
        {"cocoa",       C, "chocolate, cocoa powder"},
        {"milk",        M, "milk (59F, 15C)"},
        {"sea water",   M, "water, sea (77F, 25C)"},
        {"gasoline",    M, "gasoline, vehicle (60F, 15C)"},
        {"petrol",      M, "gasoline, vehicle (60F, 15C)"},
        {"steel",       M, "steel - rolled "},
        {"concrete",    M, "concrete, gravel"},
        {"sand",        M, "sand, dry"},
        {"ethanol",     M, "alcohol, ethyl (77F, 25C)"},
    };
    // clang-format on
    return rows;
}

}  // namespace query
