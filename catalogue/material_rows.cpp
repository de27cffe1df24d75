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
    // aluminium metal (pure, 20 C)
    "15;aluminium;2.70;1",
    // aqueous ammonia (about 28 % NH3) at 25 C
    "16;ammonia (aqua) (77F, 25C);0.895;1",
    // ammonia gas at 0 C, 1 atm; then bulk densities of granular solids
    "17;ammonia gas;0.00077;1",
    "18;ammonium nitrate;0.730;1",
    "19;ammonium sulphate - dry;1.13;1",
    "20;ammonium sulphate - wet;1.29;1",
    // solid rock and metals: density of the solid
    "21;andesite, solid;2.77;1",
    "22;antimony, cast;6.697;1",
    // apples: bulk (piled fruit)
    "23;apples;0.641;1",
    // grey arsenic, solid
    "24;arsenic;5.727;1",
    // asbestos rock, bulk (100 lb/ft3)
    "25;asbestos rock;1.602;1",
    // woods, air-dry (about 12 % moisture)
    "26;ash, black;0.540;1",
    "27;ash, white;0.670;1",
    "28;aspen;0.420;1",
    // crushed asphalt, bulk
    "29;asphalt, crushed;0.721;1",
    // motor oils at 15 C
    "30;automobile oils (59F, 15C);0.880;1",
    // bagasse (bulk), solid bakelite, baking powder (bulk)
    "31;bagasse;0.120;1",
    "32;bakelite, solid;1.36;1",
    "33;baking powder;0.721;1",
    // balsa, air-dry
    "34;balsa;0.170;1",
    // crushed barite, bulk
    "35;barite, crushed;2.883;1",
    // barium metal
    "36;barium;3.62;1",
    // bulk densities: bark, grain, broken basalt
    "37;bark, wood refuse;0.240;1",
    "38;barley;0.609;1",
    "39;basalt, broken;1.954;1",
    // basalt, solid rock
    "40;basalt, solid;3.01;1",
    // bulk densities of crushed ore, beans and root crops (lb/ft3 x 16.018 / 1000)
    "41;bauxite, crushed;1.281;1",
    "42;beans, castor;0.577;1",
    "43;beans, cocoa;0.593;1",
    "44;beans, navy;0.801;1",
    "45;beans, soy;0.721;1",
    // beer at 10 C (varies with extract and alcohol)
    "46;beer (varies) (50F, 10C);1.01;1",
    // beeswax, solid
    "47;beeswax;0.961;1",
    // bulk: beets, bentonite
    "48;beets;0.721;1",
    "49;bentonite;0.593;1",
    // benzene at 25 C
    "50;benzene (77F, 25C);0.8737;1",
    // beryllium metal
    "51;beryllium;1.848;1",
    // bulk: sodium bicarbonate
    "52;bicarbonate of soda;0.689;1",
    // birch, air-dry
    "53;birch (British);0.670;1",
    // bismuth metal
    "54;bismuth;9.78;1",
    // bulk: pulverized bones, fine borax, bran, spent grain
    "55;bones, pulverized;0.881;1",
    "56;borax, fine;0.849;1",
    "57;bran;0.256;1",
    "58;brewers grain;0.432;1",
    // bricks, solid
    "59;brick, common red;1.922;1",
    "60;brick, fire clay;2.403;1",
    "61;brick, silica;2.05;1",
    // liquid bromine at 25 C
    "62;bromine (77F, 25C);3.103;1",
    // buckwheat, bulk
    "63;buckwheat;0.657;1",
    // n-butane, saturated liquid at 25 C
    "64;butane (77F, 25C);0.573;1",
    // butter, solid
    "65;butter;0.911;1",
    // butyric acid at 20 C
    "66;butyric acid (68F, 20C);0.958;1",
    // cadmium metal
    "67;cadmium;8.65;1",
    // calcium carbide lumps, bulk
    "68;calcium carbide;1.201;1",
    // hexanoic acid at 25 C
    "69;caproic acid (77F, 25C);0.927;1",
    // phenol (solid at 15 C)
    "70;carbolic acid (59F, 15C);1.071;1",
    // carbon dioxide gas at 0 C, 1 atm
    "71;carbon dioxide;0.00198;1",
    // carbon disulfide at 25 C
    "72;carbon disulfide (77F, 25C);1.256;1",
    // carbon monoxide gas at 0 C, 1 atm
    "73;carbon monoxide;0.00125;1",
    // carbon tetrachloride at 25 C
    "74;carbon tetrachloride (77F, 25C);1.5844;1",
    // powdered carbon (bulk, 5 lb/ft3); solid carbon
    "75;carbon, powdered;0.0801;1",
    "76;carbon, solid;2.146;1",
    // cardboard
    "77;cardboard;0.689;1",
    // 3-carene at 25 C
    "78;carene (77F, 25C);0.867;1",
    // castor oil at 25 C
    "79;castor oil (77F, 25C);0.957;1",
    // western red cedar, air-dry
    "80;cedar, red;0.380;1",
    // cement (bulk), set mortar
    "81;cement, Portland;1.506;1",
    "82;cement, mortar;2.162;1",
    // chalk, solid
    "83;chalk, solid;2.499;1",
    // charcoal, bulk
    "84;charcoal;0.208;1",
    // chlorobenzene at 20 C
    "85;chlorobenzene (68F, 20C);1.1058;1",
    // chloroform: room temperature (20 C), then 20 C and 25 C
    "86;chloroform;1.489;1",
    "87;chloroform (68F, 20C);1.489;1",
    "88;chloroform (77F, 25C);1.479;1",
    // cocoa/chocolate powder, bulk
    "89;chocolate, powder;0.641;1",
    // chromium metal
    "90;chromium;7.19;1",
    // chromium ore, bulk
    "91;chromium ore;2.162;1",
    // citric acid crystals
    "92;citric acid (77F, 25C);1.665;1",
    // excavated clay, bulk (68 and 114 lb/ft3)
    "93;clay, dry excavated;1.089;1",
    "94;clay, wet excavated;1.826;1",
    // clover seed: 60 lb per bushel (1.2445 ft3)
    "95;clover seed;0.772;1",
    // anthracite: broken (bulk, 52 lb/ft3) and solid
    "96;coal, anthracite, broken;0.833;1",
    "97;coal, anthracite, solid;1.506;1",
    // cobaltite mineral
    "98;cobaltite ( cobolt ore );6.33;1",
    // vegetable oil at 15 C
    "99;coconut oil (59F, 15C);0.924;1",
    // bulk densities of meal, shredded coconut and coffee beans
    "100;coconut, meal;0.513;1",
    "101;coconut, shredded;0.352;1",
    "102;coffee, fresh beans;0.561;1",
    "103;coffee, roast beans;0.432;1",
    // asphalt concrete and gravel concrete
    "104;concrete, asphalt;2.243;1",
    "105;concrete, gravel;2.403;1",
    // copper metal
    "106;copper;8.96;1",
    // ground copper sulfate, bulk (75 lb/ft3)
    "107;copper sulfate, ground;1.201;1",
    // cork: ground (bulk) and solid
    "108;cork, ground;0.160;1",
    "109;cork, solid;0.240;1",
    // corn grits bulk; ear corn: 70 lb per 2.5 ft3
    "110;corn, grits;0.673;1",
    "111;corn, on the cob;0.449;1",
    // oils at 15 C
    "112;cotton seed oil (59F, 15C);0.926;1",
    "113;creosote (59F, 15C);1.07;1",
    // cresol (m-cresol) at 25 C
    "114;cresol (77F, 25C);1.03;1",
    // crude oils at 60 F: 141.5 / (131.5 + API) times water at 60 F (0.99902 g/cm3)
    "115;crude oil, 32.6 API (60F, 15C);0.8614;1",
    "116;crude oil, 35.6 API (60F, 15C);0.8460;1",
    "117;crude oil, 40 API (60F, 15C);0.8243;1",
    "118;crude oil, 48 API (60F, 15C);0.7875;1",
    // crude oils by origin, typical specific gravity at 60 F
    "119;crude oil, Mexican (60F, 15C);0.973;1",
    "120;crude oil, Texas (60F, 15C);0.873;1",
    "121;crude oil,California (60F, 15C);0.915;1",
    // cryolite mineral
    "122;cryolite;2.97;1",
    // cullet (broken glass) and culm (anthracite waste), bulk
    "123;cullet;1.442;1",
    "124;culm;0.753;1",
    // liquids at the stated temperature
    "125;cumene (77F, 25C);0.858;1",
    "126;cyclohexane (68F, 20C);0.7785;1",
    "127;cyclopentane (68F, 20C);0.7457;1",
    // baldcypress, air-dry
    "128;cypress;0.510;1",
    // liquids at the stated temperature
    "129;decane (77F, 25C);0.7264;1",
    "130;dichloromethane (68F, 20C);1.3266;1",
    // diesel fuel (EN 590 allows 0.820 to 0.845 kg/l at 15 C; 0.832 as the JEC
    // Well-to-Wheels fuel tables give it)
    "131;diesel fuel (59F, 15C);0.832;1",
    // liquids at the stated temperature
    "132;diethyl ether (68F, 20C);0.7134;1",
    "133;diethylene glycol (59F, 15C);1.1197;1",
    "134;dimethyl acetamide (68F, 20C);0.942;1",
    "135;dimethyl sulfoxide (68F, 20C);1.1004;1",
    "136;dodecane (77F, 25C);0.7452;1",
    // dolomite: lumps and powder (bulk), solid rock
    "137;dolomite, lumpy;1.522;1",
    "138;dolomite, pulverized;0.737;1",
    "139;dolomite, solid;2.87;1",
    // earth, bulk (lb/ft3 x 16.018 / 1000)
    "140;earth, dense;2.002;1",
    "141;earth, loam, dry, excavated;1.249;1",
    "142;earth, moist, excavated;1.442;1",
    "143;earth, packed;1.522;1",
    "144;earth, soft loose mud;1.730;1",
    "145;earth, wet, excavated;1.602;1",
    // elm, air-dry
    "146;elm (English);0.600;1",
    "147;elm (wych);0.690;1",
    // emery rock (230 lb/ft3)
    "148;emery;3.684;1",
    // liquid ethane at its boiling point
    "149;ethane (-128F, -89C);0.544;1",
    // diethyl ether: room temperature, 25 C
    "150;ether;0.715;1",
    "151;ether (77F, 25C);0.7078;1",
    // liquids at the stated temperature
    "152;ethyl acetate (68F, 20C);0.9003;1",
    "153;ethyl ether (68F, 20C);0.7134;1",
    "154;ethylamine (61F, 16C);0.689;1",
    "155;ethylene dichloride (68F, 20C);1.253;1",
    "156;ethylene glycol (77F, 25C);1.11;1",
    // feldspar: pulverized (bulk) and solid
    "157;feldspar, pulverized;1.233;1",
    "158;feldspar, solid;2.563;1",
    // bulk: fertilizer, fish meal and scrap, ground flint, wheat flour
    "159;fertilizer, acid phosphate;0.961;1",
    "160;fish, meal;0.593;1",
    "161;fish, scrap;0.721;1",
    "162;flint - silica;1.39;1",
    "163;flour, wheat;0.593;1",
    // fluorspar: lumps and powder (bulk), fluorite crystal
    "164;fluorspar, lumps;1.602;1",
    "165;fluorspar, pulverized;1.442;1",
    "166;fluorspar, solid;3.18;1",
    // liquid formaldehyde (its density near the boiling point)
    "167;formaldehyde (113F, 45C);0.815;1",
    // formic acid in water at 20 C
    "168;formic acid 10% concentration (68F, 20C);1.0247;1",
    "169;formic acid 80% concentration (68F, 20C);1.184;1",
    // refrigerants, saturated liquid at 21 C
    "170;freon - 11 (70F, 21C);1.485;1",
    "171;freon - 21 (70F, 21C);1.37;1",
    // petroleum fuels at 60 F; furan at 25 C
    "172;fuel oil (60F, 15C);0.890;1",
    "173;furan (77F, 25C);0.936;1",
    // household refuse, loose (30 lb/ft3)
    "174;garbage, household rubbish;0.481;1",
    // petroleum fuels at 60 F
    "175;gas oils (60F, 15C);0.870;1",
    "176;gasoline, vehicle (60F, 15C);0.737;1",
    // soda-lime window glass
    "177;glass, window;2.52;1",
    // glucose syrup at 15 C
    "178;glucose (60F, 15C);1.42;1",
    // gluten meal, bulk
    "179;gluten, meal;0.625;1",
    // glycerol at 25 C
    "180;glycerin (77F, 25C);1.258;1",
    // gold
    "181;gold;19.32;1",
    // barley grain: 48 lb per bushel (1.2445 ft3)
    "182;grain - barley;0.618;1",
    // granite: broken (bulk) and solid
    "183;granite, broken;1.650;1",
    "184;granite, solid;2.691;1",
    // bulk: flake graphite, gravel (lb/ft3 x 16.018 / 1000)
    "185;graphite, flake;0.641;1",
    "186;gravel, dry 1/4 to 2 inch;1.682;1",
    "187;gravel, loose, dry;1.522;1",
    "188;gravel, wet 1/4 to 2 inch;2.002;1",
    // gypsum: crushed and pulverized (bulk), solid mineral
    "189;gypsum, crushed;1.602;1",
    "190;gypsum, pulverized;1.121;1",
    "191;gypsum, solid;2.32;1",
    // rock salt: broken (bulk), halite crystal
    "192;halite (salt), broken;1.506;1",
    "193;halite (salt), solid;2.165;1",
    // liquids at 25 C
    "194;heptane (77F, 25C);0.6795;1",
    "195;hexane (77F, 25C);0.6548;1",
    "196;hexanol (77F, 25C);0.8153;1",
    "197;hexene (77F, 25C);0.6685;1",
    "198;hydrazine (77F, 25C);1.004;1",
    // hydrochloric acid, 40 % by weight, at 20 C
    "199;hydrochloric acid 40%;1.198;1",
    // ice: crushed (bulk) and solid at 0 C
    "200;ice, crushed;0.593;1",
    "201;ice, solid;0.9167;1",
    // ilmenite mineral
    "202;ilmenite;4.72;1",
    // iodine crystals; ionene at 25 C
    "203;iodine (77F, 25C);4.933;1",
    "204;ionene (77F, 25C);0.932;1",
    // iridium
    "205;iridium;22.154;1",
    // iroko, air-dry
    "206;iroko;0.655;1",
    // iron metal
    "207;iron;7.874;1",
    // iron oxide pigment, bulk powder (25 lb/ft3)
    "208;iron oxide pigment;0.400;1",
    // pyrite mineral
    "209;iron pyrites;5.01;1",
    // liquids at 20 C
    "210;iso-octane (68F, 20C);0.6919;1",
    "211;isobutyl alcohol (68F, 20C);0.8018;1",
    "212;isopropyl alcohol (68F, 20C);0.7855;1",
    // liquid at the stated temperature, handbook value
    "213;isopropyl myristate (68F, 20C);0.853;1",
    // bulk/solid densities, kg/m3 / 1000 (bulk values from lb/ft3 handbook figures)
    "214;ivory;1.842;1",
    "215;kaolin, green crushed;1.025;1",
    "216;kaolin, pulverized;0.352;1",
    // kerosene at 15 C
    "217;kerosene (60F, 15C);0.817;1",
    // larch, air-dry (western larch ~577 kg/m3 at 12% moisture)
    "218;larch;0.577;1",
    // lead: metal 11.34; lead pigments as loose bulk powders
    "219;lead;11.34;1",
    "220;lead, red;3.684;1",
    "221;lead, rolled - see metals table;11.35;1",
    "222;lead, white pigment;4.085;1",
    // leather, lignite and lime products (bulk)
    "223;leather;0.945;1",
    "224;lignite, dry;0.801;1",
    "225;lime, hydrated;0.481;1",
    "226;lime, quick, lump;0.849;1",
    "227;lime, wet or mortar;1.540;1",
    // limestone and limonite: broken/pulverized are bulk, solid is rock density
    "228;limestone, broken;1.554;1",
    "229;limestone, pulverized;1.394;1",
    "230;limestone, solid;2.611;1",
    "231;limonite, broken;2.467;1",
    "232;limonite, solid;3.796;1",
    // linolenic acid and linseed oil at 25 C
    "233;linolenic acid (77F, 25C);0.914;1",
    "234;linseed oil (77F, 25C);0.929;1",
    // linseed meal bulk; whole flaxseed 56 lb per US bushel
    "235;linseed, meal;0.513;1",
    "236;linseed, whole;0.721;1",
    // magnesite rock, magnesium metal, magnesium/iron minerals (bulk unless solid)
    "237;magnesite, solid;3.009;1",
    "238;magnesium;1.738;1",
    "239;magnesium oxide;1.940;1",
    "240;magnesium sulphate, crystal;1.121;1",
    "241;magnetite, broken;3.284;1",
    "242;magnetite, solid ( iron ore );5.046;1",
    // malt and manganese products; manganese metal 7.21
    "243;malt;0.336;1",
    "244;manganese oxide;1.922;1",
    "245;manganese, solid;7.21;1",
    "246;manure;0.400;1",
    // hard maple, air-dry
    "247;maple;0.705;1",
    // marble and marl (bulk when broken/excavated)
    "248;marble, broken;1.570;1",
    "249;marble, solid;2.563;1",
    "250;marl, wet, excavated;2.243;1",
    // mercury at 20 C; liquid methane at -164 C (saturated liquid)
    "251;mercury;13.546;1",
    "252;methane (-263F, -164C);0.426;1",
    // methanol at 20 C
    "253;methanol (68F, 20C);0.7914;1",
    // mica: flake/powder/broken bulk, solid mineral
    "254;mica - flake;0.520;1",
    "255;mica - powder;0.986;1",
    "256;mica, broken;1.602;1",
    "257;mica, solid;2.883;1",
    // whole milk at 15 C; milk powder bulk
    "258;milk (59F, 15C);1.032;1",
    "259;milk, powdered;0.449;1",
    // molybdenum metal; ore bulk
    "260;molybdenum;10.28;1",
    "261;molybdenum ore;1.602;1",
    // solvents at 20 C
    "262;n,n-dimethylformamide (68F, 20C);0.9487;1",
    "263;n-butyl acetate (68F, 20C);0.8825;1",
    "264;n-butyl alcohol (68F, 20C);0.8098;1",
    "265;n-butyl chloride (68F, 20C);0.8862;1",
    // naphtha at 15 C
    "266;naphtha (59F, 15C);0.665;1",
    // nickel metal, ore bulk, nickel silver (Cu-Ni-Zn), wrought nickel
    "267;nickel;8.908;1",
    "268;nickel ore;1.602;1",
    "269;nickel silver;8.73;1",
    "270;nickel, rolled;8.89;1",
    // nitric acid 91% by mass at 20 C
    "271;nitric acid, 91%;1.485;1",
    // nitrogen gas at 0 C, 1 atm
    "272;nitrogen;0.00126;1",
    // solvents at 20 C
    "273;o-dichlorobenzene (68F, 20C);1.306;1",
    "274;o-xylene (68F, 20C);0.8802;1",
    // northern red oak, air-dry
    "275;oak, red;0.740;1",
    // oats: 32 lb per US bushel
    "276;oats;0.412;1",
    // ocimene at 25 C; n-octane at 15 C
    "277;ocimene (77F, 25C);0.792;1",
    "278;octane (59F, 15C);0.7066;1",
    // oils: linseed oil, petroleum oil; olive oil at 20 C
    "279;oil, linseed;0.932;1",
    "280;oil, petroleum;0.881;1",
    "281;olive oil (68F, 20C);0.913;1",
    // oxygen gas at 0 C, 1 atm; liquid oxygen at its boiling point
    "282;oxygen;0.00143;1",
    "283;oxygen (liquid) (-297F, -183C );1.141;1",
    // ground oyster shells (bulk)
    "284;oyster shells, ground;0.849;1",
    // palmitic acid (solid) at 25 C
    "285;palmitic acid (77F, 25C);0.852;1",
    // paper, peanuts and peat (bulk)
    "286;paper, standard;1.201;1",
    "287;peanuts, not shelled;0.272;1",
    "288;peanuts, shelled;0.641;1",
    "289;peat, dry;0.400;1",
    "290;peat, moist;0.801;1",
    "291;peat, wet;1.121;1",
    // pecan, air-dry
    "292;pecan wood;0.753;1",
    // liquids at the stated temperature
    "293;pentane (68F, 20C);0.6262;1",
    "294;pentane (77F, 25C);0.621;1",
    "295;petroleum ether (68F, 20C);0.640;1",
    "296;phenol (77F, 25C);1.07;1",
    "297;phosgene (32F, 0C);1.432;1",
    // phosphate rock broken (bulk); white phosphorus
    "298;phosphate rock, broken;1.762;1",
    "299;phosphorus;1.823;1",
    // alpha-pinene at 25 C
    "300;pinene (77F, 25C);0.855;1",
    // pitch and plaster (bulk)
    "301;pitch;1.153;1",
    "302;plaster;0.849;1",
    // platinum and plutonium (alpha) metal; platinum ore bulk
    "303;platinum;21.45;1",
    "304;platinum ore;2.595;1",
    "305;plutonium;19.816;1",
    // porcelain; porphyry broken (bulk) and solid
    "306;porcelain;2.403;1",
    "307;porphyry, broken;1.650;1",
    "308;porphyry, solid;2.547;1",
    // potash bulk, potassium chloride crystal, white potatoes bulk
    "309;potash;1.281;1",
    "310;potassium chloride;1.984;1",
    "311;potatoes, white;0.769;1",
    // saturated liquids at the stated temperature
    "312;propane (-40F, -40C);0.580;1",
    "313;propane, R-290 (77F, 25C);0.493;1",
    // 1-propanol at 25 C; saturated liquid propylene at 25 C
    "314;propanol (77F, 25C);0.7998;1",
    "315;propylene (77F, 25C);0.506;1",
    // liquids at the stated temperature
    "316;propylene carbonate (68F, 20C);1.205;1",
    "317;propylene glycol (77F, 25C);1.0328;1",
    // pumice stone
    "318;pumice, stone;0.641;1",
    // liquids at 25 C
    "319;pyridine (77F, 25C);0.978;1",
    "320;pyrrole (77F, 25C);0.967;1",
    // quartz: sand and lump bulk, solid mineral
    "321;quartz sand;1.201;1",
    "322;quartz, lump;1.554;1",
    "323;quartz, solid;2.648;1",
    // rapeseed oil at 20 C
    "324;rape seed oil (68F, 20C);0.915;1",
    // redwoods, air-dry (European redwood is Scots pine)
    "325;redwood (American);0.450;1",
    "326;redwood (European);0.510;1",
    // crushed synthetic resin (bulk)
    "327;resin, synthetic, crushed;0.561;1",
    // resorcinol (solid) at 25 C
    "328;resorcinol (77F, 25C);1.28;1",
    // rice and rip-rap (bulk)
    "329;rice grits;0.705;1",
    "330;rice, hulled;0.753;1",
    "331;rice, rough;0.577;1",
    "332;rip-rap;1.602;1",
    // rosin; rosin oil at 15 C; raw natural rubber
    "333;rosin;1.073;1",
    "334;rosin oil (59F, 15C);0.980;1",
    "335;rubber, caoutchouc;0.920;1",
    // rye: 56 lb per US bushel
    "336;rye;0.721;1",
    // salts and sands (bulk)
    "337;salt cake;1.442;1",
    "338;salt, fine;1.201;1",
    "339;saltpeter;1.201;1",
    "340;sand with gravel, dry;1.650;1",
    "341;sand with gravel, wet;2.020;1",
    "342;sand, dry;1.602;1",
    "343;sand, loose;1.442;1",
    "344;sand, rammed;1.682;1",
    "345;sand, wet;1.922;1",
    "346;sand, wet, packed;2.082;1",
    // sandstone rock; sawdust and sludge (bulk); shale broken (bulk) and solid
    "347;sandstone, solid;2.323;1",
    "348;sawdust;0.210;1",
    "349;sewage, sludge;0.721;1",
    "350;shale, broken;1.586;1",
    "351;shale, solid;2.675;1",
    // silane is a gas at 25 C (above its critical temperature): 32.12 g/mol / 24.465 L at 1 atm
    "352;silane (77F, 25C);0.00131;1",
    // silver metal; smithsonite (ZnCO3) mineral
    "353;silver;10.49;1",
    "354;smithsonite (zinc ore);4.43;1",
    // snow and soap (bulk); soapstone rock
    "355;snow, compacted;0.481;1",
    "356;snow, freshly fallen;0.160;1",
    "357;soap, flakes;0.160;1",
    "358;soap, powdered;0.368;1",
    "359;soap, solid;0.801;1",
    "360;soapstone talc;2.75;1",
    // soda ash heavy/light (bulk); sodium metal; ground sodium aluminate (bulk)
    "361;soda ash, heavy;1.073;1",
    "362;soda ash, light;0.432;1",
    "363;sodium;0.968;1",
    "364;sodium aluminate, ground;1.153;1",
    // caustic soda lye (50% NaOH solution) at 15 C
    "365;sodium hydroxide (caustic soda) (59F, 15C);1.529;1",
    // ground sodium nitrate (bulk); soybean oil at 15 C
    "366;sodium nitrate, ground;1.201;1",
    "367;soya bean oil (59F, 15C);0.926;1",
    // spruces, air-dry
    "368;spruce (Canadian);0.450;1",
    "369;spruce (Sitka);0.425;1",
    // powdered starch (bulk); stearic acid (solid) at 25 C
    "370;starch, powdered;0.561;1",
    "371;stearic acid (77F, 25C);0.941;1",
    // rolled steel; stone
    "372;steel - rolled ;7.85;1",
    "373;stone (common, generic);2.515;1",
    "374;stone, crushed;1.602;1",
    // styrene at 25 C; 68 Brix sucrose solution at 15 C
    "375;styrene (77F, 25C);0.902;1",
    "376;sugar solution 68 brix (59F, 15C);1.340;1",
    // sugars and sugar crops (bulk)
    "377;sugar, brown;0.721;1",
    "378;sugar, granulated;0.849;1",
    "379;sugar, powdered;0.801;1",
    "380;sugar, raw cane;0.961;1",
    "381;sugarbeet pulp, dry;0.208;1",
    "382;sugarbeet pulp, wet;0.561;1",
    "383;sugarcane;0.272;1",
    // sulphur lump/pulverized (bulk); rhombic sulphur solid
    "384;sulphur, lump;1.314;1",
    "385;sulphur, pulverized;0.961;1",
    "386;sulphur, solid;2.07;1",
    // sulphuric acid 95% at 20 C; sunflower oil at 20 C
    "387;sulphuric acid 95% conc. (68F, 20C);1.834;1",
    "388;sunflower oil  (68F, 20C);0.919;1",
    // sycamore (Acer pseudoplatanus), air-dry
    "389;sycamore;0.615;1",
    // taconite, talc and tar
    "390;taconite;2.803;1",
    "391;talc, broken;1.746;1",
    "392;talc, solid;2.691;1",
    "393;tar;1.153;1",
    // liquids at the stated temperature
    "394;terpinene (77F, 25C);0.837;1",
    "395;tetrahydrofuran (68F, 20C);0.888;1",
    // tin (white) and titanium metal; tobacco (bulk)
    "396;tin;7.287;1",
    "397;titanium;4.506;1",
    "398;tobacco;0.320;1",
    // toluene at 20 C and 25 C
    "399;toluene (68F, 20C);0.8669;1",
    "400;toluene (77F, 25C);0.8623;1",
    // trap rock broken (bulk) and solid
    "401;trap rock, broken;1.746;1",
    "402;trap rock, solid;2.883;1",
    // liquids at 20 C
    "403;triethylamine (68F, 20C);0.726;1",
    "404;trifluoroacetic acid (68F, 20C);1.489;1",
    // tungsten metal; turf (bulk); turpentine at 25 C
    "405;tungsten;19.25;1",
    "406;turf;0.400;1",
    "407;turpentine (77F, 25C);0.868;1",
    // uranium and vanadium metal
    "408;uranium;19.05;1",
    "409;vanadium;6.11;1",
    // black walnut, dry
    "410;walnut, black, dry;0.610;1",
    // water: maximum density at 4 C; sea water at 25 C; whale oil at 15 C
    "411;water, pure (39F, 4C );1;1",
    "412;water, sea (77F, 25C);1.02198;1",
    "413;whale oil  (59F, 15C);0.925;1",
    // wheat: 60 lb per US bushel; cracked wheat (bulk)
    "414;wheat;0.772;1",
    "415;wheat, cracked;0.673;1",
    // black willow, air-dry; wool fibre
    "416;willow;0.415;1",
    "417;wool;1.314;1",
    // zinc metal; zinc oxide powder (loose bulk)
    "418;zinc;7.134;1",
    "419;zinc oxide;0.400;1",
};
// clang-format on

}  // namespace

constinit const std::span<const char* const> kMaterialRows{rows};

}  // namespace catalogue_rows
