// SPDX-License-Identifier: GPL-3.0-or-later
// Densities of materials for the Weight to Volume category, in kilograms per
// litre (grams per cubic centimetre). Row layout: id;name;density;1
// Stored in byte order of the names (capitals first); the window preselects
// by position, so the order is fixed. Conditions in a name are the ones the
// density holds for; "broken", "crushed" and the like are bulk densities.
#include "catalogue/rows.h"

namespace catalogue_rows {

namespace {

// clang-format off
const char* const rows[] = {
    // liquids at the stated temperature (g/cm3, handbook values for the pure liquid)
    "1;1,1,2-trichlorotrifluoroethane (77F, 25C);1.564;1",
    "2;1,2,4-trichlorobenzene (68F, 20C);1.459;1",
    "3;1,4-dioxane (68F, 20C);1.0337;1",
    "4;2-methoxyethanol (68F, 20C);0.9647;1",
    "5;acetic acid  (77F, 25C);1.0446;1",
    "6;acetone (77F, 25C);0.7845;1",
    "7;acetonitrile (68F, 20C);0.7857;1",
    "8;alcohol, ethyl (77F, 25C);0.7851;1",
    "9;alcohol, methyl (77F, 25C);0.7866;1",
    "10;alcohol, propyl (77F, 25C);0.7998;1",
    // bulk densities of loose, lumpy or ground solids (kg/m3 / 1000)
    "11;alfalfa, ground;0.256;1",
    "12;alum, lumpy;0.881;1",
    "13;alum, pulverized;0.753;1",
    "14;alumina;0.961;1",
    // aqueous ammonia (about 28 % NH3) at 25 C
    "15;ammonia (aqua) (77F, 25C);0.895;1",
    // ammonia gas at 0 C, 1 atm; then bulk densities of granular solids
    "16;ammonia gas;0.00077;1",
    "17;ammonium nitrate;0.730;1",
    "18;ammonium sulphate - dry;1.13;1",
    "19;ammonium sulphate - wet;1.29;1",
    // solid rock and metals: density of the solid
    "20;andesite, solid;2.77;1",
    "21;antimony, cast;6.697;1",
    // apples: bulk (piled fruit)
    "22;apples;0.641;1",
    // grey arsenic, solid
    "23;arsenic;5.727;1",
    // asbestos rock, bulk (100 lb/ft3)
    "24;asbestos rock;1.602;1",
    // woods, air-dry (about 12 % moisture)
    "25;ash, black;0.540;1",
    "26;ash, white;0.670;1",
    "27;aspen;0.420;1",
    // crushed asphalt, bulk
    "28;asphalt, crushed;0.721;1",
    // motor oils at 15 C
    "29;automobile oils (59F, 15C);0.880;1",
    // bagasse (bulk), solid bakelite, baking powder (bulk)
    "30;bagasse;0.120;1",
    "31;bakelite, solid;1.36;1",
    "32;baking powder;0.721;1",
    // balsa, air-dry
    "33;balsa;0.170;1",
    // crushed barite, bulk
    "34;barite, crushed;2.883;1",
    // barium metal
    "35;barium;3.62;1",
    // bulk densities: bark, grain, broken basalt
    "36;bark, wood refuse;0.240;1",
    "37;barley;0.609;1",
    "38;basalt, broken;1.954;1",
    // basalt, solid rock
    "39;basalt, solid;3.01;1",
    // bulk densities of crushed ore, beans and root crops (lb/ft3 x 16.018 / 1000)
    "40;bauxite, crushed;1.281;1",
    "41;beans, castor;0.577;1",
    "42;beans, cocoa;0.593;1",
    "43;beans, navy;0.801;1",
    "44;beans, soy;0.721;1",
    // beer at 10 C (varies with extract and alcohol)
    "45;beer (varies) (50F, 10C);1.01;1",
    // beeswax, solid
    "46;beeswax;0.961;1",
    // bulk: beets, bentonite
    "47;beets;0.721;1",
    "48;bentonite;0.593;1",
    // benzene at 25 C
    "49;benzene (77F, 25C);0.8737;1",
    // beryllium metal
    "50;beryllium;1.848;1",
    // bulk: sodium bicarbonate
    "51;bicarbonate of soda;0.689;1",
    // birch, air-dry
    "52;birch (British);0.670;1",
    // bismuth metal
    "53;bismuth;9.78;1",
    // bulk: pulverized bones, fine borax, bran, spent grain
    "54;bones, pulverized;0.881;1",
    "55;borax, fine;0.849;1",
    "56;bran;0.256;1",
    "57;brewers grain;0.432;1",
    // bricks, solid
    "58;brick, common red;1.922;1",
    "59;brick, fire clay;2.403;1",
    "60;brick, silica;2.05;1",
    // liquid bromine at 25 C
    "61;bromine (77F, 25C);3.103;1",
    // buckwheat, bulk
    "62;buckwheat;0.657;1",
    // n-butane, saturated liquid at 25 C
    "63;butane (77F, 25C);0.573;1",
    // butter, solid
    "64;butter;0.911;1",
    // butyric acid at 20 C
    "65;butyric acid (68F, 20C);0.958;1",
    // cadmium metal
    "66;cadmium;8.65;1",
    // calcium carbide lumps, bulk
    "67;calcium carbide;1.201;1",
    // hexanoic acid at 25 C
    "68;caproic acid (77F, 25C);0.927;1",
    // phenol (solid at 15 C)
    "69;carbolic acid (59F, 15C);1.071;1",
    // carbon dioxide gas at 0 C, 1 atm
    "70;carbon dioxide;0.00198;1",
    // carbon disulfide at 25 C
    "71;carbon disulfide (77F, 25C);1.256;1",
    // carbon monoxide gas at 0 C, 1 atm
    "72;carbon monoxide;0.00125;1",
    // carbon tetrachloride at 25 C
    "73;carbon tetrachloride (77F, 25C);1.5844;1",
    // powdered carbon (bulk, 5 lb/ft3); solid carbon
    "74;carbon, powdered;0.0801;1",
    "75;carbon, solid;2.146;1",
    // cardboard
    "76;cardboard;0.689;1",
    // 3-carene at 25 C
    "77;carene (77F, 25C);0.867;1",
    // castor oil at 25 C
    "78;castor oil (77F, 25C);0.957;1",
    // western red cedar, air-dry
    "79;cedar, red;0.380;1",
    // cement (bulk), set mortar
    "80;cement, Portland;1.506;1",
    "81;cement, mortar;2.162;1",
    // chalk, solid
    "82;chalk, solid;2.499;1",
    // charcoal, bulk
    "83;charcoal;0.208;1",
    // chlorobenzene at 20 C
    "84;chlorobenzene (68F, 20C);1.1058;1",
    // chloroform: room temperature (20 C), then 20 C and 25 C
    "85;chloroform;1.489;1",
    "86;chloroform (68F, 20C);1.489;1",
    "87;chloroform (77F, 25C);1.479;1",
    // cocoa/chocolate powder, bulk
    "88;chocolate, powder;0.641;1",
    // chromium metal
    "89;chromium;7.19;1",
    // chromium ore, bulk
    "90;chromium ore;2.162;1",
    // citric acid crystals
    "91;citric acid (77F, 25C);1.665;1",
    // excavated clay, bulk (68 and 114 lb/ft3)
    "92;clay, dry excavated;1.089;1",
    "93;clay, wet excavated;1.826;1",
    // clover seed: 60 lb per bushel (1.2445 ft3)
    "94;clover seed;0.772;1",
    // anthracite: broken (bulk, 52 lb/ft3) and solid
    "95;coal, anthracite, broken;0.833;1",
    "96;coal, anthracite, solid;1.506;1",
    // cobaltite mineral
    "97;cobaltite ( cobolt ore );6.33;1",
    // vegetable oil at 15 C
    "98;coconut oil (59F, 15C);0.924;1",
    // bulk densities of meal, shredded coconut and coffee beans
    "99;coconut, meal;0.513;1",
    "100;coconut, shredded;0.352;1",
    "101;coffee, fresh beans;0.561;1",
    "102;coffee, roast beans;0.432;1",
    // asphalt concrete and gravel concrete
    "103;concrete, asphalt;2.243;1",
    "104;concrete, gravel;2.403;1",
    // copper metal
    "105;copper;8.96;1",
    // ground copper sulfate, bulk (75 lb/ft3)
    "106;copper sulfate, ground;1.201;1",
    // cork: ground (bulk) and solid
    "107;cork, ground;0.160;1",
    "108;cork, solid;0.240;1",
    // corn grits bulk; ear corn: 70 lb per 2.5 ft3
    "109;corn, grits;0.673;1",
    "110;corn, on the cob;0.449;1",
    // oils at 15 C
    "111;cotton seed oil (59F, 15C);0.926;1",
    "112;creosote (59F, 15C);1.07;1",
    // cresol (m-cresol) at 25 C
    "113;cresol (77F, 25C);1.03;1",
    // crude oils at 60 F: 141.5 / (131.5 + API) times water at 60 F (0.99902 g/cm3)
    "114;crude oil, 32.6 API (60F, 15C);0.8614;1",
    "115;crude oil, 35.6 API (60F, 15C);0.8460;1",
    "116;crude oil, 40 API (60F, 15C);0.8243;1",
    "117;crude oil, 48 API (60F, 15C);0.7875;1",
    // crude oils by origin, typical specific gravity at 60 F
    "118;crude oil, Mexican (60F, 15C);0.973;1",
    "119;crude oil, Texas (60F, 15C);0.873;1",
    "120;crude oil,California (60F, 15C);0.915;1",
    // cryolite mineral
    "121;cryolite;2.97;1",
    // cullet (broken glass) and culm (anthracite waste), bulk
    "122;cullet;1.442;1",
    "123;culm;0.753;1",
    // liquids at the stated temperature
    "124;cumene (77F, 25C);0.858;1",
    "125;cyclohexane (68F, 20C);0.7785;1",
    "126;cyclopentane (68F, 20C);0.7457;1",
    // baldcypress, air-dry
    "127;cypress;0.510;1",
    // liquids at the stated temperature
    "128;decane (77F, 25C);0.7264;1",
    "129;dichloromethane (68F, 20C);1.3266;1",
    "130;diethyl ether (68F, 20C);0.7134;1",
    "131;diethylene glycol (59F, 15C);1.1197;1",
    "132;dimethyl acetamide (68F, 20C);0.942;1",
    "133;dimethyl sulfoxide (68F, 20C);1.1004;1",
    "134;dodecane (77F, 25C);0.7452;1",
    // dolomite: lumps and powder (bulk), solid rock
    "135;dolomite, lumpy;1.522;1",
    "136;dolomite, pulverized;0.737;1",
    "137;dolomite, solid;2.87;1",
    // earth, bulk (lb/ft3 x 16.018 / 1000)
    "138;earth, dense;2.002;1",
    "139;earth, loam, dry, excavated;1.249;1",
    "140;earth, moist, excavated;1.442;1",
    "141;earth, packed;1.522;1",
    "142;earth, soft loose mud;1.730;1",
    "143;earth, wet, excavated;1.602;1",
    // elm, air-dry
    "144;elm (English);0.600;1",
    "145;elm (wych);0.690;1",
    // emery rock (230 lb/ft3)
    "146;emery;3.684;1",
    // liquid ethane at its boiling point
    "147;ethane (-128F, -89C);0.544;1",
    // diethyl ether: room temperature, 25 C
    "148;ether;0.715;1",
    "149;ether (77F, 25C);0.7078;1",
    // liquids at the stated temperature
    "150;ethyl acetate (68F, 20C);0.9003;1",
    "151;ethyl ether (68F, 20C);0.7134;1",
    "152;ethylamine (61F, 16C);0.689;1",
    "153;ethylene dichloride (68F, 20C);1.253;1",
    "154;ethylene glycol (77F, 25C);1.11;1",
    // feldspar: pulverized (bulk) and solid
    "155;feldspar, pulverized;1.233;1",
    "156;feldspar, solid;2.563;1",
    // bulk: fertilizer, fish meal and scrap, ground flint, wheat flour
    "157;fertilizer, acid phosphate;0.961;1",
    "158;fish, meal;0.593;1",
    "159;fish, scrap;0.721;1",
    "160;flint - silica;1.39;1",
    "161;flour, wheat;0.593;1",
    // fluorspar: lumps and powder (bulk), fluorite crystal
    "162;fluorspar, lumps;1.602;1",
    "163;fluorspar, pulverized;1.442;1",
    "164;fluorspar, solid;3.18;1",
    // liquid formaldehyde (its density near the boiling point)
    "165;formaldehyde (113F, 45C);0.815;1",
    // formic acid in water at 20 C
    "166;formic acid 10% concentration (68F, 20C);1.0247;1",
    "167;formic acid 80% concentration (68F, 20C);1.184;1",
    // refrigerants, saturated liquid at 21 C
    "168;freon - 11 (70F, 21C);1.485;1",
    "169;freon - 21 (70F, 21C);1.37;1",
    // petroleum fuels at 60 F; furan at 25 C
    "170;fuel oil (60F, 15C);0.890;1",
    "171;furan (77F, 25C);0.936;1",
    // household refuse, loose (30 lb/ft3)
    "172;garbage, household rubbish;0.481;1",
    // petroleum fuels at 60 F
    "173;gas oils (60F, 15C);0.870;1",
    "174;gasoline, vehicle (60F, 15C);0.737;1",
    // soda-lime window glass
    "175;glass, window;2.52;1",
    // glucose syrup at 15 C
    "176;glucose (60F, 15C);1.42;1",
    // gluten meal, bulk
    "177;gluten, meal;0.625;1",
    // glycerol at 25 C
    "178;glycerin (77F, 25C);1.258;1",
    // gold
    "179;gold;19.32;1",
    // barley grain: 48 lb per bushel (1.2445 ft3)
    "180;grain - barley;0.618;1",
    // granite: broken (bulk) and solid
    "181;granite, broken;1.650;1",
    "182;granite, solid;2.691;1",
    // bulk: flake graphite, gravel (lb/ft3 x 16.018 / 1000)
    "183;graphite, flake;0.641;1",
    "184;gravel, dry 1/4 to 2 inch;1.682;1",
    "185;gravel, loose, dry;1.522;1",
    "186;gravel, wet 1/4 to 2 inch;2.002;1",
    // gypsum: crushed and pulverized (bulk), solid mineral
    "187;gypsum, crushed;1.602;1",
    "188;gypsum, pulverized;1.121;1",
    "189;gypsum, solid;2.32;1",
    // rock salt: broken (bulk), halite crystal
    "190;halite (salt), broken;1.506;1",
    "191;halite (salt), solid;2.165;1",
    // liquids at 25 C
    "192;heptane (77F, 25C);0.6795;1",
    "193;hexane (77F, 25C);0.6548;1",
    "194;hexanol (77F, 25C);0.8153;1",
    "195;hexene (77F, 25C);0.6685;1",
    "196;hydrazine (77F, 25C);1.004;1",
    // hydrochloric acid, 40 % by weight, at 20 C
    "197;hydrochloric acid 40%;1.198;1",
    // ice: crushed (bulk) and solid at 0 C
    "198;ice, crushed;0.593;1",
    "199;ice, solid;0.9167;1",
    // ilmenite mineral
    "200;ilmenite;4.72;1",
    // iodine crystals; ionene at 25 C
    "201;iodine (77F, 25C);4.933;1",
    "202;ionene (77F, 25C);0.932;1",
    // iridium
    "203;iridium;22.154;1",
    // iroko, air-dry
    "204;iroko;0.655;1",
    // iron metal
    "205;iron;7.874;1",
    // iron oxide pigment, bulk powder (25 lb/ft3)
    "206;iron oxide pigment;0.400;1",
    // pyrite mineral
    "207;iron pyrites;5.01;1",
    // liquids at 20 C
    "208;iso-octane (68F, 20C);0.6919;1",
    "209;isobutyl alcohol (68F, 20C);0.8018;1",
    "210;isopropyl alcohol (68F, 20C);0.7855;1",
    // liquid at the stated temperature, handbook value
    "211;isopropyl myristate (68F, 20C);0.853;1",
    // bulk/solid densities, kg/m3 / 1000 (bulk values from lb/ft3 handbook figures)
    "212;ivory;1.842;1",
    "213;kaolin, green crushed;1.025;1",
    "214;kaolin, pulverized;0.352;1",
    // kerosene at 15 C
    "215;kerosene (60F, 15C);0.817;1",
    // larch, air-dry (western larch ~577 kg/m3 at 12% moisture)
    "216;larch;0.577;1",
    // lead: metal 11.34; lead pigments as loose bulk powders
    "217;lead;11.34;1",
    "218;lead, red;3.684;1",
    "219;lead, rolled - see metals table;11.35;1",
    "220;lead, white pigment;4.085;1",
    // leather, lignite and lime products (bulk)
    "221;leather;0.945;1",
    "222;lignite, dry;0.801;1",
    "223;lime, hydrated;0.481;1",
    "224;lime, quick, lump;0.849;1",
    "225;lime, wet or mortar;1.540;1",
    // limestone and limonite: broken/pulverized are bulk, solid is rock density
    "226;limestone, broken;1.554;1",
    "227;limestone, pulverized;1.394;1",
    "228;limestone, solid;2.611;1",
    "229;limonite, broken;2.467;1",
    "230;limonite, solid;3.796;1",
    // linolenic acid and linseed oil at 25 C
    "231;linolenic acid (77F, 25C);0.914;1",
    "232;linseed oil (77F, 25C);0.929;1",
    // linseed meal bulk; whole flaxseed 56 lb per US bushel
    "233;linseed, meal;0.513;1",
    "234;linseed, whole;0.721;1",
    // magnesite rock, magnesium metal, magnesium/iron minerals (bulk unless solid)
    "235;magnesite, solid;3.009;1",
    "236;magnesium;1.738;1",
    "237;magnesium oxide;1.940;1",
    "238;magnesium sulphate, crystal;1.121;1",
    "239;magnetite, broken;3.284;1",
    "240;magnetite, solid ( iron ore );5.046;1",
    // malt and manganese products; manganese metal 7.21
    "241;malt;0.336;1",
    "242;manganese oxide;1.922;1",
    "243;manganese, solid;7.21;1",
    "244;manure;0.400;1",
    // hard maple, air-dry
    "245;maple;0.705;1",
    // marble and marl (bulk when broken/excavated)
    "246;marble, broken;1.570;1",
    "247;marble, solid;2.563;1",
    "248;marl, wet, excavated;2.243;1",
    // mercury at 20 C; liquid methane at -164 C (saturated liquid)
    "249;mercury;13.546;1",
    "250;methane (-263F, -164C);0.426;1",
    // methanol at 20 C
    "251;methanol (68F, 20C);0.7914;1",
    // mica: flake/powder/broken bulk, solid mineral
    "252;mica - flake;0.520;1",
    "253;mica - powder;0.986;1",
    "254;mica, broken;1.602;1",
    "255;mica, solid;2.883;1",
    // whole milk at 15 C; milk powder bulk
    "256;milk (59F, 15C);1.032;1",
    "257;milk, powdered;0.449;1",
    // molybdenum metal; ore bulk
    "258;molybdenum;10.28;1",
    "259;molybdenum ore;1.602;1",
    // solvents at 20 C
    "260;n,n-dimethylformamide (68F, 20C);0.9487;1",
    "261;n-butyl acetate (68F, 20C);0.8825;1",
    "262;n-butyl alcohol (68F, 20C);0.8098;1",
    "263;n-butyl chloride (68F, 20C);0.8862;1",
    // naphtha at 15 C
    "264;naphtha (59F, 15C);0.665;1",
    // nickel metal, ore bulk, nickel silver (Cu-Ni-Zn), wrought nickel
    "265;nickel;8.908;1",
    "266;nickel ore;1.602;1",
    "267;nickel silver;8.73;1",
    "268;nickel, rolled;8.89;1",
    // nitric acid 91% by mass at 20 C
    "269;nitric acid, 91%;1.485;1",
    // nitrogen gas at 0 C, 1 atm
    "270;nitrogen;0.00126;1",
    // solvents at 20 C
    "271;o-dichlorobenzene (68F, 20C);1.306;1",
    "272;o-xylene (68F, 20C);0.8802;1",
    // northern red oak, air-dry
    "273;oak, red;0.740;1",
    // oats: 32 lb per US bushel
    "274;oats;0.412;1",
    // ocimene at 25 C; n-octane at 15 C
    "275;ocimene (77F, 25C);0.792;1",
    "276;octane (59F, 15C);0.7066;1",
    // oils: linseed oil, petroleum oil; olive oil at 20 C
    "277;oil, linseed;0.932;1",
    "278;oil, petroleum;0.881;1",
    "279;olive oil (68F, 20C);0.913;1",
    // oxygen gas at 0 C, 1 atm; liquid oxygen at its boiling point
    "280;oxygen;0.00143;1",
    "281;oxygen (liquid) (-297F, -183C );1.141;1",
    // ground oyster shells (bulk)
    "282;oyster shells, ground;0.849;1",
    // palmitic acid (solid) at 25 C
    "283;palmitic acid (77F, 25C);0.852;1",
    // paper, peanuts and peat (bulk)
    "284;paper, standard;1.201;1",
    "285;peanuts, not shelled;0.272;1",
    "286;peanuts, shelled;0.641;1",
    "287;peat, dry;0.400;1",
    "288;peat, moist;0.801;1",
    "289;peat, wet;1.121;1",
    // pecan, air-dry
    "290;pecan wood;0.753;1",
    // liquids at the stated temperature
    "291;pentane (68F, 20C);0.6262;1",
    "292;pentane (77F, 25C);0.621;1",
    "293;petroleum ether (68F, 20C);0.640;1",
    "294;phenol (77F, 25C);1.07;1",
    "295;phosgene (32F, 0C);1.432;1",
    // phosphate rock broken (bulk); white phosphorus
    "296;phosphate rock, broken;1.762;1",
    "297;phosphorus;1.823;1",
    // alpha-pinene at 25 C
    "298;pinene (77F, 25C);0.855;1",
    // pitch and plaster (bulk)
    "299;pitch;1.153;1",
    "300;plaster;0.849;1",
    // platinum and plutonium (alpha) metal; platinum ore bulk
    "301;platinum;21.45;1",
    "302;platinum ore;2.595;1",
    "303;plutonium;19.816;1",
    // porcelain; porphyry broken (bulk) and solid
    "304;porcelain;2.403;1",
    "305;porphyry, broken;1.650;1",
    "306;porphyry, solid;2.547;1",
    // potash bulk, potassium chloride crystal, white potatoes bulk
    "307;potash;1.281;1",
    "308;potassium chloride;1.984;1",
    "309;potatoes, white;0.769;1",
    // saturated liquids at the stated temperature
    "310;propane (-40F, -40C);0.580;1",
    "311;propane, R-290 (77F, 25C);0.493;1",
    // 1-propanol at 25 C; saturated liquid propylene at 25 C
    "312;propanol (77F, 25C);0.7998;1",
    "313;propylene (77F, 25C);0.506;1",
    // liquids at the stated temperature
    "314;propylene carbonate (68F, 20C);1.205;1",
    "315;propylene glycol (77F, 25C);1.0328;1",
    // pumice stone
    "316;pumice, stone;0.641;1",
    // liquids at 25 C
    "317;pyridine (77F, 25C);0.978;1",
    "318;pyrrole (77F, 25C);0.967;1",
    // quartz: sand and lump bulk, solid mineral
    "319;quartz sand;1.201;1",
    "320;quartz, lump;1.554;1",
    "321;quartz, solid;2.648;1",
    // rapeseed oil at 20 C
    "322;rape seed oil (68F, 20C);0.915;1",
    // redwoods, air-dry (European redwood is Scots pine)
    "323;redwood (American);0.450;1",
    "324;redwood (European);0.510;1",
    // crushed synthetic resin (bulk)
    "325;resin, synthetic, crushed;0.561;1",
    // resorcinol (solid) at 25 C
    "326;resorcinol (77F, 25C);1.28;1",
    // rice and rip-rap (bulk)
    "327;rice grits;0.705;1",
    "328;rice, hulled;0.753;1",
    "329;rice, rough;0.577;1",
    "330;rip-rap;1.602;1",
    // rosin; rosin oil at 15 C; raw natural rubber
    "331;rosin;1.073;1",
    "332;rosin oil (59F, 15C);0.980;1",
    "333;rubber, caoutchouc;0.920;1",
    // rye: 56 lb per US bushel
    "334;rye;0.721;1",
    // salts and sands (bulk)
    "335;salt cake;1.442;1",
    "336;salt, fine;1.201;1",
    "337;saltpeter;1.201;1",
    "338;sand with gravel, dry;1.650;1",
    "339;sand with gravel, wet;2.020;1",
    "340;sand, dry;1.602;1",
    "341;sand, loose;1.442;1",
    "342;sand, rammed;1.682;1",
    "343;sand, wet;1.922;1",
    "344;sand, wet, packed;2.082;1",
    // sandstone rock; sawdust and sludge (bulk); shale broken (bulk) and solid
    "345;sandstone, solid;2.323;1",
    "346;sawdust;0.210;1",
    "347;sewage, sludge;0.721;1",
    "348;shale, broken;1.586;1",
    "349;shale, solid;2.675;1",
    // silane is a gas at 25 C (above its critical temperature): 32.12 g/mol / 24.465 L at 1 atm
    "350;silane (77F, 25C);0.00131;1",
    // silver metal; smithsonite (ZnCO3) mineral
    "351;silver;10.49;1",
    "352;smithsonite (zinc ore);4.43;1",
    // snow and soap (bulk); soapstone rock
    "353;snow, compacted;0.481;1",
    "354;snow, freshly fallen;0.160;1",
    "355;soap, flakes;0.160;1",
    "356;soap, powdered;0.368;1",
    "357;soap, solid;0.801;1",
    "358;soapstone talc;2.75;1",
    // soda ash heavy/light (bulk); sodium metal; ground sodium aluminate (bulk)
    "359;soda ash, heavy;1.073;1",
    "360;soda ash, light;0.432;1",
    "361;sodium;0.968;1",
    "362;sodium aluminate, ground;1.153;1",
    // caustic soda lye (50% NaOH solution) at 15 C
    "363;sodium hydroxide (caustic soda) (59F, 15C);1.529;1",
    // ground sodium nitrate (bulk); soybean oil at 15 C
    "364;sodium nitrate, ground;1.201;1",
    "365;soya bean oil (59F, 15C);0.926;1",
    // spruces, air-dry
    "366;spruce (Canadian);0.450;1",
    "367;spruce (Sitka);0.425;1",
    // powdered starch (bulk); stearic acid (solid) at 25 C
    "368;starch, powdered;0.561;1",
    "369;stearic acid (77F, 25C);0.941;1",
    // rolled steel; stone
    "370;steel - rolled ;7.85;1",
    "371;stone (common, generic);2.515;1",
    "372;stone, crushed;1.602;1",
    // styrene at 25 C; 68 Brix sucrose solution at 15 C
    "373;styrene (77F, 25C);0.902;1",
    "374;sugar solution 68 brix (59F, 15C);1.340;1",
    // sugars and sugar crops (bulk)
    "375;sugar, brown;0.721;1",
    "376;sugar, granulated;0.849;1",
    "377;sugar, powdered;0.801;1",
    "378;sugar, raw cane;0.961;1",
    "379;sugarbeet pulp, dry;0.208;1",
    "380;sugarbeet pulp, wet;0.561;1",
    "381;sugarcane;0.272;1",
    // sulphur lump/pulverized (bulk); rhombic sulphur solid
    "382;sulphur, lump;1.314;1",
    "383;sulphur, pulverized;0.961;1",
    "384;sulphur, solid;2.07;1",
    // sulphuric acid 95% at 20 C; sunflower oil at 20 C
    "385;sulphuric acid 95% conc. (68F, 20C);1.834;1",
    "386;sunflower oil  (68F, 20C);0.919;1",
    // sycamore (Acer pseudoplatanus), air-dry
    "387;sycamore;0.615;1",
    // taconite, talc and tar
    "388;taconite;2.803;1",
    "389;talc, broken;1.746;1",
    "390;talc, solid;2.691;1",
    "391;tar;1.153;1",
    // liquids at the stated temperature
    "392;terpinene (77F, 25C);0.837;1",
    "393;tetrahydrofuran (68F, 20C);0.888;1",
    // tin (white) and titanium metal; tobacco (bulk)
    "394;tin;7.287;1",
    "395;titanium;4.506;1",
    "396;tobacco;0.320;1",
    // toluene at 20 C and 25 C
    "397;toluene (68F, 20C);0.8669;1",
    "398;toluene (77F, 25C);0.8623;1",
    // trap rock broken (bulk) and solid
    "399;trap rock, broken;1.746;1",
    "400;trap rock, solid;2.883;1",
    // liquids at 20 C
    "401;triethylamine (68F, 20C);0.726;1",
    "402;trifluoroacetic acid (68F, 20C);1.489;1",
    // tungsten metal; turf (bulk); turpentine at 25 C
    "403;tungsten;19.25;1",
    "404;turf;0.400;1",
    "405;turpentine (77F, 25C);0.868;1",
    // uranium and vanadium metal
    "406;uranium;19.05;1",
    "407;vanadium;6.11;1",
    // black walnut, dry
    "408;walnut, black, dry;0.610;1",
    // water: maximum density at 4 C; sea water at 25 C; whale oil at 15 C
    "409;water, pure (39F, 4C );1;1",
    "410;water, sea (77F, 25C);1.02198;1",
    "411;whale oil  (59F, 15C);0.925;1",
    // wheat: 60 lb per US bushel; cracked wheat (bulk)
    "412;wheat;0.772;1",
    "413;wheat, cracked;0.673;1",
    // black willow, air-dry; wool fibre
    "414;willow;0.415;1",
    "415;wool;1.314;1",
    // zinc metal; zinc oxide powder (loose bulk)
    "416;zinc;7.134;1",
    "417;zinc oxide;0.400;1",
};
// clang-format on

}  // namespace

constinit const std::span<const char* const> kMaterialRows{rows};

}  // namespace catalogue_rows
