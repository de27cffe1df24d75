// SPDX-License-Identifier: GPL-3.0-or-later
// Systems of measurement and unit families, in id order (row = id - 1).
// Neither names nor keys are unique ("Astronomical" is both a length and a
// time family), so everything refers to them by id.
#include "catalogue/rows.h"

namespace catalogue_rows {

// clang-format off
// The fourth field is the reader's tier (T_subcategory::tier); none is 0.
// The fifth is what the reader knows of its units (SubcategoryTraits): the
// system that owns them, if one does; none is 0.
const std::array<SubcategoryRow, kSubcategoryCount> kSubcategoryRows = {{
    { 1, "Metric",                                        "metric"},
    { 2, "Avoirdupois (U.S. / British)",                  "u.s. & british"},
    { 3, "Troy",                                          "troy", 1, kPreciousMetalWeight},
    { 4, "Apothecaries",                                  "apothecaries", 1},
    { 5, "Japanese",                                      "japanese", 2},
    { 6, "Chinese Imperial",                              "chinese", 2},
    { 7, "Thai",                                          "thai", 2},
    { 8, "Hong Kong",                                     "hong kong", 2},
    { 9, "Old Russian",                                   "russian", 2},
    {10, "Old French",                                    "french", 2},
    {11, "Old German",                                    "german", 2},
    {12, "Ancient Roman",                                 "roman", 2},
    {13, "Ancient Greek",                                 "greek", 2},
    {14, "Biblical",                                      "biblical", 2},
    {15, "Baha'i Faith",                                  "baha'i faith", 2},
    {16, "British (Imperial) And U.S. System",            "british & us"},
    {17, "Nautical",                                      "nautical", 1},
    {18, "Geographical (German)",                         "geo", 1},
    {19, "Typographical (British and U.S. - ATA system)", "typographical ata", 1},
    {20, "Typographical (Europe - Didot system)",         "typographical didot", 1},
    {21, "Astronomical",                                  "astronomical", 1},
    {22, "Old Spanish and Portuguese",                    "spanish & portuguese", 2},
    {23, "U.S. Liquid Measure",                           "u.s. liquid", 0, kUSSystem | kLiquidMeasure},
    {24, "U.S. Dry Measure",                              "u.s. dry", 0, kUSSystem | kDryMeasure},
    {25, "British Imperial Liquid And Dry",               "british liquid & dry", 0, kBritishSystem},
    {26, "British and U.S. derivatives of length units",  "british & u.s."},
    {27, "Cooking (U.S.)",                                "cooking u.s.", 0, kUSSystem},
    {28, "Cooking (International)",                       "cooking inter.", 0, kMetricSystem},
    {29, "Old Russian Liquid Measure",                    "russian liquid", 2},
    {30, "Old Russian Dry Measure",                       "russian dry", 2},
    {31, "Ancient Roman Liquid Measure",                  "roman liquid", 2},
    {32, "Ancient Roman Dry Measure",                     "roman dry", 2},
    {33, "Biblical Dry Measure",                          "biblical dry", 2},
    {34, "Biblical Liquid Measure",                       "biblical liquid", 2},
    {35, "Old Spanish",                                   "spanish", 2},
    {36, "Scale (usual) conversion",                      "scale"},
    {37, "Increment conversion",                          "increment"},
    {38, "For Runners and Joggers",                       "for runners"},
    {39, "Other",                                         "other"},
    {40, "Car performance",                               "car performance"},
    {41, "Free Fall Acceleration",                        "free fall"},
    {42, "Common units",                                  "common"},
    {43, "Astronomical",                                  "astronomical", 1},
    {44, "Mercury",                                       "mercury"},
    {45, "Water (at 39.2oF, 4oC)",                        "water"},
    {46, "Atmosphere",                                    "atmosphere"},
    {47, "Artillery",                                     "artillery", 1},
    {48, "International System (SI)",                     "si"},
    {49, "British and American",                          "british & american"},
    {50, "TNT energy equivalent",                         "tnt energy equivalent"},
    {51, "Quantity Units",                                "quantity"},
    {52, "Percentages and Parts",                         "percentages"},
    {53, "Fractions",                                     "fractions"},
    {54, "Amount of Substance",                           "substance"},
    {55, "Number of Performers",                          "performers"},
    {56, "Data Storage and Transmission",                 "data storage", 1},
    {57, "Basic Units of Data Transfer Rate",             "basic"},
    {58, "Byte-based Transfer Rate Units",                "byte-based", 1},
    {59, "Data Transfer Time",                            "time"},
    {60, "Computer Connection Speed",                     "speed"},
    {61, "Transfer Rate per Different Time Units",        "different time"},
    {62, "U.S. system",                                   "us", 0, kUSSystem},
    {63, "British system",                                "british", 0, kBritishSystem},
    {64, "Metric Weight/Mass",                            "metric mass", 0, kMetricSystem},
    {65, "Metric Volume",                                 "metric volume", 0, kMetricSystem},
    {66, "U.S. Weight/Mass",                              "u.s. mass", 0, kUSSystem},
    {67, "U.S. Volume",                                   "u.s. volume", 0, kUSSystem},
    {68, "Metric (European) Kitchen Units",               "european", 0, kMetricSystem},
    {69, "U.S. and British Kitchen Units",                "u.s. & british", 0, kUSSystem},
    // Added after the first edition
    {70, "Decimal Data Units (SI prefixes)",              "decimal"},
    {71, "Decimal Byte-based Transfer Rate Units",        "decimal byte-based"},
    {72, "Rotational Speed",                              "rotation"},
}};
// clang-format on

}  // namespace catalogue_rows
