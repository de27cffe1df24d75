// SPDX-License-Identifier: GPL-3.0-or-later
// Densities of kitchen ingredients for the Cooking category, in kilograms per
// litre, as the ingredient is measured in a cup or spoon (bulk, not solid).
// Row layout: id;name;density;1. Stored in byte order of the names; the
// window preselects "water" by position.
#include "catalogue/rows.h"

namespace catalogue_rows {

namespace {

// clang-format off
const char* const rows[] = {
    // cooking ingredients: kitchen bulk densities, grams per level US cup / 236.6 mL
    "1;allspice;0.42;1",
    // almonds: ground 96 g, whole 143 g per cup
    "2;almonds, ground;0.406;1",
    "3;almonds, whole;0.604;1",
    // canned anchovy fillets, drained, about 210 g per cup
    "4;anchovies;0.888;1",
    // dried and fresh fruit: dried apple rings 86 g, sliced apple 110 g, dried apricot halves 130 g per cup
    "5;apples, dried;0.364;1",
    "6;apples, sliced;0.465;1",
    "7;apricots, dried;0.549;1",
    // arrowroot starch 128 g/cup; bacon fat 12.8 g/tbsp; leaveners 4.6 g/tsp (powder), 5.5 g/tsp (soda)
    "8;arrowroot;0.541;1",
    "9;bacon fat;0.866;1",
    "10;baking powder;0.933;1",
    "11;baking soda;1.12;1",
    // bamboo shoots canned 131 g, mashed banana 225 g, sliced banana 150 g per cup
    "12;bamboo shoots;0.554;1",
    "13;bananas, mashed;0.951;1",
    "14;bananas, sliced;0.634;1",
    // pearled barley 200 g per cup; dried basil leaves 0.7 g/tsp; dried beans 185-210 g per cup
    "15;barley, uncooked;0.845;1",
    "16;basil, dried;0.142;1",
    "17;beans, dried;0.835;1",
    // beef: cooked diced 140 g per cup, raw ground packed 225 g per cup
    "18;beef, cooked;0.592;1",
    "19;beef, raw;0.951;1",
    // baking mixes and meals: biscuit mix 120 g, blue corn meal 120 g, unsifted wheat bran 58 g per cup
    "20;biscuit mix (Bisquick);0.507;1",
    "21;blue corn meal;0.507;1",
    "22;bran, unsifted;0.245;1",
    // whole brazil nuts 133 g; soft fresh crumbs 45 g, dry packaged crumbs 108 g; buckwheat groats 170 g per cup
    "23;brazil nuts, whole;0.562;1",
    "24;bread crumbs, fresh;0.1902;1",
    "25;bread crumbs, packaged;0.456;1",
    "26;buckwheat groats;0.719;1",
    // butter 227 g per cup (two sticks); shredded cabbage 70 g; fresh cake crumbs about 80 g per cup
    "27;butter;0.959;1",
    "28;cabbage, shredded;0.296;1",
    "29;cake crumbs, fresh;0.338;1",
    // candied citrus peel, chopped, about 160 g per cup
    "30;candied lemon peel;0.676;1",
    "31;candied orange peel;0.676;1",
    // cashews 129 g; cauliflower florets 100 g per cup; celery seed 6.5 g/tbsp; Rice Krispies 26 g per cup
    "32;cashews, oil roasted;0.545;1",
    "33;cauliflower fleurets;0.423;1",
    "34;celery seed;0.4396;1",
    "35;cereal, Rice Krispies;0.1099;1",
    // cheese: shredded hard cheese 113 g, cottage 225 g, cream cheese 232 g, grated parmesan 100 g per cup
    "36;cheese, cheddar, grated;0.478;1",
    "37;cheese, colby, grated;0.478;1",
    "38;cheese, cottage;0.951;1",
    "39;cheese, cream;0.981;1",
    "40;cheese, grated parmesan;0.423;1",
    "41;cheese, jack, grated;0.478;1",
    // herbs: freeze-dried chives about 0.5 g/tbsp; fresh chopped chives 3 g/tbsp
    "42;chives, chopped dried;0.03;1",
    "43;chives, chopped fresh;0.203;1",
    // chocolate: chips 170 g, cocoa powder 86 g, grated 132 g, melted about 288 g per cup
    "44;chocolate chips;0.719;1",
    "45;chocolate, cocoa powder;0.364;1",
    "46;chocolate, grated;0.558;1",
    "47;chocolate, melted;1.22;1",
    // ground cinnamon 2.6 g/tsp, ground cloves 2.1 g/tsp; whole cloves about 1.9 g/tsp
    "48;cinnamon, ground;0.527;1",
    "49;cloves, ground;0.426;1",
    "50;cloves, whole;0.385;1",
    // sweetened shredded coconut 93 g; ground coffee 85 g per cup; instant coffee granules about 1.6 g/tsp
    "51;coconut, shredded;0.393;1",
    "52;coffee, ground;0.359;1",
    "53;coffee, instant;0.325;1",
    // meals and starches: cornmeal 138 g, cornstarch 128 g, cracker crumbs 73 g per cup
    "54;cornmeal;0.583;1",
    "55;cornstarch (cornflour);0.541;1",
    "56;cracker crumbs;0.309;1",
    // whole cranberries 100 g per cup; cream of tartar 3 g/tsp; dry cream of wheat 11 g/tbsp
    "57;cranberries;0.423;1",
    "58;cream of tartar;0.609;1",
    "59;cream of wheat;0.744;1",
    // heavy (double, whipping) cream: USDA 238 g per cup
    "60;cream, heavy;1.006;1",
    // shortening: melted about 215 g, solid 205 g per cup
    "61;crisco, melted;0.909;1",
    "62;crisco, solid;0.866;1",
    // dried currants 144 g, chopped dates 147 g per cup
    "63;currants;0.609;1",
    "64;dates, chopped;0.621;1",
    // eggs: whites, yolks and beaten whole eggs 243 g per cup
    "65;egg whites;1.03;1",
    "66;egg yolks;1.03;1",
    "67;eggs, beaten;1.03;1",
    // dry farina 170 g, dried figs 149 g per cup
    "68;farina;0.719;1",
    "69;figs, dried;0.6298;1",
    // flours, spooned and levelled: whole wheat 120-125 g, all-purpose and self-raising 125 g, buckwheat 120 g per cup
    "70;flour, Deaf Smith;0.518;1",
    "71;flour, U.K. self-raising;0.528;1",
    "72;flour, U.S. all-purpose;0.528;1",
    "73;flour, buckwheat;0.507;1",
    // cake flour 114 g, chickpea flour 92 g, potato flour 160 g, rice flour 158 g, medium rye 102 g per cup
    "74;flour, cake;0.482;1",
    "75;flour, legume;0.389;1",
    "76;flour, potato;0.676;1",
    "77;flour, rice;0.668;1",
    "78;flour, rye;0.431;1",
    // semolina 167 g, bread flour 137 g, whole wheat 120 g per cup
    "79;flour, semolina;0.706;1",
    "80;flour, wheat bread;0.579;1",
    "81;flour, whole wheat;0.507;1",
    // dried wood ear 28 g per cup; garlic cloves 136 g per cup, minced garlic 9 g/tbsp; gelatin 7 g per 2.25 tsp
    "82;fungus, wood ear;0.118;1",
    "83;garlic;0.575;1",
    "84;garlic, minced;0.609;1",
    "85;gelatin;0.631;1",
    // ginger: crystallized 170 g per cup, fresh grated 6 g/tbsp, ground 1.8 g/tsp
    "86;ginger, crystal;0.719;1",
    "87;ginger, fresh;0.406;1",
    "88;ginger, ground;0.365;1",
    // graham crumbs 84 g, Grape-Nuts 116 g, gumdrops 182 g, whole hazelnuts 135 g per cup; honey 339 g per cup
    "89;graham cracker crumbs;0.355;1",
    "90;grape nuts;0.4903;1",
    "91;gumdrops;0.769;1",
    "92;hazelnuts, whole;0.571;1",
    "93;honey;1.43;1",
    // roasted buckwheat 164 g, lard 205 g per cup; grated lemon zest 6 g/tbsp; dry lentils 192 g per cup
    "94;kasha;0.693;1",
    "95;lard;0.866;1",
    "96;lemon rind, grated;0.406;1",
    "97;lentils;0.812;1",
    // margarine 227 g, miniature marshmallows 50 g, mayonnaise 220 g, evaporated milk 252 g per cup
    "98;margarine;0.959;1",
    "99;marshmallows, small;0.211;1",
    "100;mayonnaise;0.9299;1",
    "101;milk, evaporated;1.07;1",
    // instant nonfat dry milk 68 g per cup; molasses, heaviest of the kitchen liquids
    "102;milk, powdered;0.287;1",
    "103;molasses;1.48;1",
    // mushrooms: dried shiitake about 33 g per cup, raw chopped 75 g, sliced 70 g, whole 96 g per cup
    "104;mushrooms, Chinese black;0.139;1",
    "105;mushrooms, chopped;0.317;1",
    "106;mushrooms, sliced;0.296;1",
    "107;mushrooms, whole;0.406;1",
    // mustard: seed 3.3 g/tsp, dry ground 2.1 g/tsp, prepared yellow 250 g per cup
    "108;mustard seed;0.6695;1",
    "109;mustard, dry;0.426;1",
    "110;mustard, prepared;1.06;1",
    // oats: oatmeal and rolled oats 81 g per cup, steel-cut 40 g per quarter cup
    "111;oatmeal, uncooked;0.342;1",
    "112;oats, rolled;0.342;1",
    "113;oats, steel-cut;0.676;1",
    // oils: vegetable 218 g, olive 216 g per cup
    "114;oil, vegetable;0.921;1",
    "115;olive oil;0.913;1",
    // chopped ripe olives 134 g; onion chopped or minced 160 g, sliced 115 g per cup; grated orange zest 6 g/tbsp
    "116;olives, chopped;0.566;1",
    "117;onion, chopped;0.676;1",
    "118;onion, minced;0.676;1",
    "119;onion, sliced;0.486;1",
    "120;orange rind, grated;0.406;1",
    // paprika 2.3 g/tsp; fresh chopped parsley 60 g per cup
    "121;paprika;0.467;1",
    "122;parsley, fresh;0.254;1",
    // dry pasta: egg noodles 38 g, elbow macaroni 105 g per cup
    "123;pasta, egg noodles;0.161;1",
    "124;pasta, macaroni;0.444;1",
    // peanut butter 258 g; peanuts chopped 146 g, oil roasted 144 g; dried whole peas 185 g per cup
    "125;peanut butter;1.09;1",
    "126;peanuts, chopped;0.617;1",
    "127;peanuts, oil roasted;0.609;1",
    "128;peas, uncooked;0.782;1",
    // pecans: chopped 109 g, ground 88 g, halves 99 g per cup
    "129;pecans, chopped;0.461;1",
    "130;pecans, ground;0.372;1",
    "131;pecans, shelled;0.418;1",
    // whole peppercorns: black about 8.5 g/tbsp, white about 9 g/tbsp; chopped hot chili 150 g per cup
    "132;peppercorns, black;0.575;1",
    "133;peppercorns, white;0.609;1",
    "134;peppers, chopped chili;0.634;1",
    // pine nuts 135 g per cup; poppy seeds 8.8 g/tbsp
    "135;pignolias (pine nuts);0.571;1",
    "136;poppy seeds;0.595;1",
    // potatoes: boiled diced 156 g, mashed 210 g, raw sliced 150 g per cup; mashed cooked pumpkin 245 g per cup
    "137;potatoes, cooked diced;0.659;1",
    "138;potatoes, mashed;0.888;1",
    "139;potatoes, sliced raw;0.634;1",
    "140;pumpkin, cooked;1.04;1",
    // raisins 145 g; cooked rice 158 g, raw long-grain 185 g, wild rice 160 g per cup; table salt 292 g per cup
    "141;raisins;0.613;1",
    "142;rice, steamed;0.668;1",
    "143;rice, uncooked;0.782;1",
    "144;rice, wild;0.676;1",
    "145;salt;1.23;1",
    // chopped scallions 100 g, sesame seeds 144 g, chopped shallots 160 g, sour cream 230 g per cup
    "146;scallions (green onions);0.423;1",
    "147;sesame seeds;0.609;1",
    "148;shallots;0.676;1",
    "149;sour cream;0.972;1",
    // broken dry spaghetti about 90 g, cooked spinach 180 g, split peas 196 g, whole strawberries 144 g per cup
    "150;spaghetti, uncooked;0.3804;1",
    "151;spinach, cooked;0.761;1",
    "152;split peas;0.828;1",
    "153;strawberries;0.609;1",
    // sugars: brown packed 220 g, caster about 200 g, confectioner's and powdered unsifted 120 g per cup
    "154;sugar, brown;0.9299;1",
    "155;sugar, castor;0.845;1",
    "156;sugar, confectioner's;0.507;1",
    "157;sugar, granulated;0.81;1",
    "158;sugar, powdered;0.507;1",
    // sultanas 152 g; sweet potato baked 200 g, raw cubed 133 g per cup; corn syrup as heavy as molasses
    "159;sultanas;0.642;1",
    "160;sweet potatoes, cooked;0.845;1",
    "161;sweet potatoes, raw;0.562;1",
    "162;syrup, corn;1.48;1",
    // golden syrup 21 g per U.S. tbsp (14.79 ml)
    "163;syrup, golden;1.42;1",
    // maple syrup: USDA 315 g per cup
    "164;syrup, maple;1.331;1",
    // loose black tea about 83 g per cup; dried lily buds about 30 g per cup; chopped tomatoes 180 g per cup
    "165;tea;0.351;1",
    "166;tiger lily blossoms;0.127;1",
    "167;tomatoes, chopped;0.761;1",
    // drained canned tuna 154 g per cup; ground turmeric 2.2 g/tsp; vanilla wafer crumbs (22 wafers) 85 g per cup
    "168;tuna, canned;0.651;1",
    "169;turmeric, ground;0.446;1",
    "170;vanilla wafers, crushed;0.359;1",
    // walnuts: chopped 117 g, ground 80 g, halves 100 g per cup
    "171;walnuts, chopped;0.495;1",
    "172;walnuts, ground;0.338;1",
    "173;walnuts, shelled;0.423;1",
    // water: 1 kg per litre
    "174;water;1;1",
    // wheat germ 115 g per cup; active dry yeast 7 g per 2.25 tsp packet
    "175;wheat germ;0.486;1",
    "176;yeast, active dry;0.631;1",
};
// clang-format on

}  // namespace

constinit const std::span<const char* const> kCookingRows{rows};

}  // namespace catalogue_rows
