// SPDX-License-Identifier: GPL-3.0-or-later
// The categories in the order the category selector lists them: neither
// alphabetical nor by id. Each list names the subcategories its units use,
// in the order they appear as sub-lines of the selector.
#include "catalogue/rows.h"

namespace catalogue_rows {

// clang-format off
const std::array<CategoryRow, kCategoryCount> kCategoryRows = {{
    { 7, "Acceleration",          "1;16;39;40;41"},
    { 4, "Area",                  "1;16;5;6;7;9;10;35;12"},
    { 3, "Capacity and Volume",   "1;23;24;25;26;27;28;5;6;7;29;30;10;31;32;33;34"},
    {10, "Circular Measure",      "17;42;47"},
    {19, "Computer Storage",      "56;70"},
    {16, "Cooking",               "68;69"},
    {20, "Data Transfer Rate",    "57;58;59;60;61;71"},
    {11, "Energy and Work",       "48;49;42;50"},
    { 1, "Mass and Weight",       "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15"},
    { 2, "Distance and Length",   "1;16;5;6;7;17;18;19;20;21;9;10;22;12;13;14"},
    {18, "Fractions and Percent", "51;52;53;54;55"},
    {21, "Fuel Economy",          "1;62;63"},
    {15, "Mass flow rate",        "1;16"},
    {12, "Power",                 "48;49;42"},
    { 9, "Pressure and Stress",   "1;16;44;45;46"},
    { 6, "Speed",                 "1;16;38;17;39"},
    { 5, "Temperature",           "36"},
    { 8, "Time",                  "42;43"},
    {13, "Torque",                "1;16"},
    {14, "Volumetric flow rate",  "1;16"},
    {17, "Weight to Volume",      "64;65;66;67"},
    // Added after the first edition: after every line the selector has always shown
    {22, "Force",                 "48;42;49"},
    {23, "Frequency",             "48;72;42"},
}};
// clang-format on

}  // namespace catalogue_rows
