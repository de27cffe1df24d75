// SPDX-License-Identifier: GPL-3.0-or-later
// Every unit, in the order the all-units listing walks them: one block per
// category, one run per subcategory inside it. Row layout:
// id;key;name;symbol;category;subcategory;factor;reciprocal;1;id;0
// A factor is the size of one unit in its category's base unit (Temperature:
// a scale code; Cooking and Weight to Volume: kilograms or litres). The
// comment above a group gives the definition its factors come from.
#include "catalogue/rows.h"

namespace catalogue_rows {

namespace {

// clang-format off
const char* const rows[] = {
    // Metric: 1 t = 1000 kg; 1 centner = 100 kg; metric carat = 0.2 g; newton and kilonewton as weights at standard gravity (1 N = 1/9.80665 kg)
    "1;kilotonne;kilotonne;;1;1;1000000;0;1;1;0",
    "2;tonne;tonne;;1;1;1000;0;1;2;0",
    "3;kilonewton;kilonewton;kN;1;1;101.971621297792824257;0;1;3;0",
    "4;centner;centner;;1;1;100;0;1;4;0",
    "5;kilogram;kilogram;kg;1;1;1;0;1;5;0",
    "6;newton;newton;N;1;1;0.101971621297792824257;0;1;6;0",
    "7;carat;carat;;1;1;0.0002;0;1;7;0",
    "8;gram;gram;g;1;1;0.001;0;1;8;0",
    "9;centigram;centigram;;1;1;0.00001;0;1;9;0",
    "10;milligram;milligram;mg;1;1;0.000001;0;1;10;0",
    "11;microgram;microgram;mcg;1;1;0.000000001;0;1;11;0",
    "12;amu;atomic mass unit;amu;1;1;1.6605390666e-27;0;1;12;0",
    // Added after the first edition. Nanogram 10^-12 kg and decagram 10 g, the SI prefixes on the gram;
    // gigatonne 10^12 kg and megatonne 10^9 kg, the scale of emissions and harvests (10^9 and 10^6 t)
    "785;nanogram;nanogram;ng;1;1;1e-12;0;1;785;0",
    "786;decagram;decagram;dag;1;1;0.01;0;1;786;0",
    "788;gigatonne;gigatonne;Gt;1;1;1000000000000;0;1;788;0",
    "787;megatonne;megatonne;;1;1;1000000000;0;1;787;0",
    // Avoirdupois: 1 lb = 0.45359237 kg = 16 oz = 7000 gr; 1 oz = 16 dr; stone 14 lb; cwt 112/100 lb; ton 2240/2000 lb
    "13;av.ton-long;ton long, UK;;1;2;1016.0469088;0;1;13;0",
    "14;av.ton-short;ton short, US;;1;2;907.18474;0;1;14;0",
    "15;av.cwt-long;hundredweight long, UK;;1;2;50.80234544;0;1;15;0",
    "16;av.cwt-short;hundredweight short, US;;1;2;45.359237;0;1;16;0",
    "17;av.stone;stone;;1;2;6.35029318;0;1;17;0",
    "18;av.pound;pound;lb;1;2;0.45359237;0;1;18;0",
    "19;av.ounce;ounce;;1;2;0.028349523125;0;1;19;0",
    "20;av.dram;dram;dr;1;2;0.0017718451953125;0;1;20;0",
    "21;av.grain;grain;gr;1;2;0.00006479891;0;1;21;0",
    // Added after the first edition. The slug, the mass a pound-force accelerates at 1 ft/s2: 1 lbf s2/ft
    "789;av.slug;slug;;1;2;14.5939029372063648294;0;1;789;0",
    // Troy: 1 lb t = 12 oz t; 1 oz t = 20 dwt = 480 gr; old English carat = 3 1/6 gr; 1 gr = 20 mites; 1 mite = 24 doits
    "22;troy.pound;pound;;1;3;0.3732417216;0;1;22;0",
    "23;troy.ounce;ounce;;1;3;0.0311034768;0;1;23;0",
    "24;troy.pennyweight;pennyweight;;1;3;0.00155517384;0;1;24;0",
    "25;troy.carat;carat;;1;3;0.000205196548333333333333;0;1;25;0",
    "26;troy.grain;grain;;1;3;0.00006479891;0;1;26;0",
    "27;troy.mite;mite;;1;3;0.0000032399455;0;1;27;0",
    "28;troy.doite;doite;;1;3;0.000000134997729166666666667;0;1;28;0",
    // Apothecaries: 1 lb ap = 12 oz ap = 96 dr ap = 288 scruples = 5760 gr
    "29;ap.pound;pound;;1;4;0.3732417216;0;1;29;0",
    "30;ap.ounce;ounce;;1;4;0.0311034768;0;1;30;0",
    "31;ap.dram;dram;;1;4;0.0038879346;0;1;31;0",
    "32;ap.scruple;scruple;;1;4;0.0012959782;0;1;32;0",
    "33;ap.grain;grain;;1;4;0.00006479891;0;1;33;0",
    // Japanese: 1 kan = 3.75 kg = 1000 monme; 1 kin = 160 monme = 0.6 kg; 1 koku of rice taken as 40 kan = 150 kg
    "34;jp.koku;koku;;1;5;150;0;1;34;0",
    "35;jp.kann;kann;;1;5;3.75;0;1;35;0",
    "36;jp.kinn;kinn;;1;5;0.6;0;1;36;0",
    "37;jp.monnme;monnme;;1;5;0.00375;0;1;37;0",
    // Chinese market system: 1 dan = 100 jin; 1 jin = 0.5 kg = 10 liang (tael: the older 16 to the jin); 1 liang = 10 qian; fen, li, hao, si, hu each 1/10 of the one before
    "38;cn.dan;dan;;1;6;50;0;1;38;0",
    "39;cn.jin;jin;;1;6;0.5;0;1;39;0",
    "40;cn.liang;liang;;1;6;0.05;0;1;40;0",
    "41;cn.tael;tael;;1;6;0.03125;0;1;41;0",
    "42;cn.qian;qian;;1;6;0.005;0;1;42;0",
    "43;cn.fen;fen;;1;6;0.0005;0;1;43;0",
    "44;cn.li;li;;1;6;0.00005;0;1;44;0",
    "45;cn.hao;hao;;1;6;0.000005;0;1;45;0",
    "46;cn.si;si;;1;6;0.0000005;0;1;46;0",
    "47;cn.hu;hu;;1;6;0.00000005;0;1;47;0",
    // Thai: 1 baht = 15 g; 1 tamlung = 4 baht; 1 chang = 20 tamlung; 1 hap = 50 chang
    "48;th.hap;hap (pikul);;1;7;60;0;1;48;0",
    "49;th.chang;chang (kati);;1;7;1.2;0;1;49;0",
    "50;th.tamlung;tamlung;;1;7;0.06;0;1;50;0",
    "51;th.baht;baht (tical);;1;7;0.015;0;1;51;0",
    // Hong Kong: 1 catty = 0.60478982 kg = 16 taels; picul = 100 catties; tael = 10 mace = 100 candareens; troy tael = 37.429 g
    "52;hk.picul;picul (tam);;1;8;60.478982;0;1;52;0",
    "53;hk.catty;catty (kan);;1;8;0.60478982;0;1;53;0",
    "54;hk.tael;tael (leung);;1;8;0.03779936375;0;1;54;0",
    "55;hk.mace;mace (tsin);;1;8;0.003779936375;0;1;55;0",
    "56;hk.candareen;candareen (fan);;1;8;0.0003779936375;0;1;56;0",
    "57;hk.tael-troy;tael troy;;1;8;0.037429;0;1;57;0",
    "58;hk.mace-troy;mace troy;;1;8;0.0037429;0;1;58;0",
    "59;hk.candareen-troy;candareen troy;;1;8;0.00037429;0;1;59;0",
    // Old Russian (1899): 1 funt = 0.40951241 kg = 32 lot = 96 zolotnik; 1 zolotnik = 96 dolya; 1 pood = 40 funt; 1 berkovets = 10 pood
    "60;ru.berkovets;berkovets;;1;9;163.804964;0;1;60;0",
    "61;ru.pood;pood;;1;9;16.3804964;0;1;61;0",
    "62;ru.pound;pound;;1;9;0.40951241;0;1;62;0",
    "63;ru.lot;lot;;1;9;0.0127972628125;0;1;63;0",
    "64;ru.zolotnik;zolotnik;;1;9;0.0042657542708333333333;0;1;64;0",
    "65;ru.dolya;dolya;;1;9;0.0000444349403211805555556;0;1;65;0",
    // Old French: 1 livre (poids de marc) = 9216 grains, 1 kg = 18827.15 grains (law of 1799); 1 quintal = 100 livres
    "66;fr.quintal;quintal;;1;10;48.950584660981614318;0;1;66;0",
    "67;fr.livre;livre;;1;10;0.48950584660981614318;0;1;67;0",
    // Old German (Zollverein): 1 pfund = 0.5 kg; 1 zentner = 100 pfund; 1 doppelzentner = 2 zentner
    "68;de.doppelzentner;doppelzentner;;1;11;100;0;1;68;0",
    "69;de.zentner;zentner;;1;11;50;0;1;69;0",
    "70;de.pfund;pfund;;1;11;0.5;0;1;70;0",
    // Ancient Roman: 1 libra = 327.45 g = 12 unciae; mina = 16 unciae; duella = 1/3, sicilicus = 1/4 uncia; solidus, miliarense = 1/72, denarius = 1/84, scrupulum = 1/288 libra
    "71;ro.centumpondus;centumpondus;;1;12;32.745;0;1;71;0",
    "72;ro.meen;meen;;1;12;0.4366;0;1;72;0",
    "73;ro.libra;pondus (libra);;1;12;0.32745;0;1;73;0",
    "74;ro.ounce;ounce;;1;12;0.0272875;0;1;74;0",
    "75;ro.semiounce;semiounce;;1;12;0.01364375;0;1;75;0",
    "76;ro.duella;duella;;1;12;0.0090958333333333333333;0;1;76;0",
    "77;ro.sicilicus;sicilicus;;1;12;0.006821875;0;1;77;0",
    "78;ro.milliaresium;milliaresium;;1;12;0.0045479166666666666667;0;1;78;0",
    "79;ro.solid;solid;;1;12;0.0045479166666666666667;0;1;79;0",
    "80;ro.denarium;denarium;;1;12;0.0038982142857142857143;0;1;80;0",
    "81;ro.scruple;scruple;;1;12;0.00113697916666666666667;0;1;81;0",
    // Ancient Greek (Attic): 1 drachma = 4.25 g = 6 obols; obol = 8 chalkoi; mina = 100 drachmae; talent = 60 minae
    "82;gr.talent;talent;;1;13;25.5;0;1;82;0",
    "83;gr.mine;mine;;1;13;0.425;0;1;83;0",
    "84;gr.tetradram;tetradram;;1;13;0.017;0;1;84;0",
    "85;gr.dram;dram;;1;13;0.00425;0;1;85;0",
    "86;gr.diobol;diobol;;1;13;0.00141666666666666666667;0;1;86;0",
    "87;gr.obol;obol;;1;13;0.000708333333333333333333;0;1;87;0",
    "88;gr.halk;halk;;1;13;0.0000885416666666666666667;0;1;88;0",
    // Biblical: 1 shekel = 0.4 oz av = 20 gerah; beka = 1/2, pim = 2/3 shekel; mina = 50 shekels; talent = 3000 shekels
    "89;bib.talent;talent;;1;14;34.01942775;0;1;89;0",
    "90;bib.mina;mina;;1;14;0.5669904625;0;1;90;0",
    "91;bib.shekel;shekel;;1;14;0.01133980925;0;1;91;0",
    "92;bib.pim;pim;;1;14;0.0075598728333333333333;0;1;92;0",
    "93;bib.beka;beka;;1;14;0.005669904625;0;1;93;0",
    "94;bib.gerah;gerah;;1;14;0.0005669904625;0;1;94;0",
    // Baha'i: 1 mithqal = 19 nakhud = 3.6416 g
    "95;bahai.mithqal;mithqal;;1;15;0.0036416;0;1;95;0",
    "96;bahai.nakhud;nakhud;;1;15;0.000191663157894736842105;0;1;96;0",
    // Metric: decimal multiples of the meter
    "97;kilometer;kilometer;km;2;1;1000;0;1;97;0",
    "98;meter;meter;m;2;1;1;0;1;98;0",
    "99;decimeter;decimeter;dm;2;1;0.1;0;1;99;0",
    "100;centimeter;centimeter;cm;2;1;0.01;0;1;100;0",
    "101;millimeter;millimeter;mm;2;1;0.001;0;1;101;0",
    "102;micrometre;micrometre (micron);;2;1;0.000001;0;1;102;0",
    "103;nanometer;nanometer;nm;2;1;1e-9;0;1;103;0",
    "104;angstrom;angstrom;;2;1;1e-10;0;1;104;0",
    // Added after the first edition. Decametre 10 m and picometre 10^-12 m, the SI prefixes on the metre
    "791;decameter;decameter;dam;2;1;10;0;1;791;0",
    "790;picometer;picometer;pm;2;1;1e-12;0;1;790;0",
    // British and U.S.: 1 in = 0.0254 m; 1 ft = 12 in; 1 yd = 3 ft; 1 mi = 1760 yd; league = 3 mi; furlong = 220 yd
    // chain = 22 yd; rod = perch = 5.5 yd; link = 1/100 chain; hand = 4 in; line = 1/12 in; mil = 1/1000 in
    "105;league;league;;2;16;4828.032;0;1;105;0",
    "106;mile;mile;mi;2;16;1609.344;0;1;106;0",
    "107;furlong;furlong;;2;16;201.168;0;1;107;0",
    "108;chain;chain;;2;16;20.1168;0;1;108;0",
    "109;rod;rod;rd;2;16;5.0292;0;1;109;0",
    "110;perch;perch;;2;16;5.0292;0;1;110;0",
    "111;yard;yard;yd;2;16;0.9144;0;1;111;0",
    "112;foot;foot;ft;2;16;0.3048;0;1;112;0",
    "113;link;link;;2;16;0.201168;0;1;113;0",
    "114;hand;hand;;2;16;0.1016;0;1;114;0",
    "115;inch;inch;in;2;16;0.0254;0;1;115;0",
    "116;line;line;;2;16;0.0021166666666666666667;0;1;116;0",
    "117;mil;mil;;2;16;0.0000254;0;1;117;0",
    // Japanese: 1 shaku = 10/33 m; jo = 10 shaku; ken = 6 shaku; cho = 60 ken; ri = 36 cho; sun = 1/10 shaku
    // mon (footwear size) = 8 bu = 0.8 sun; kairi = one nautical mile, 1852 m
    "118;j.ri;ri;;2;5;3927.2727272727272727;0;1;118;0",
    "119;j.kairi;kairi;;2;5;1852;0;1;119;0",
    "120;j.cho;cho;;2;5;109.09090909090909091;0;1;120;0",
    "121;j.jyo;jyo;;2;5;3.0303030303030303030;0;1;121;0",
    "122;j.ken;ken;;2;5;1.81818181818181818182;0;1;122;0",
    "123;j.shyaku;shyaku;;2;5;0.30303030303030303030;0;1;123;0",
    "124;j.sun;sun;;2;5;0.0303030303030303030303;0;1;124;0",
    "125;j.mon;mon;;2;5;0.024242424242424242424;0;1;125;0",
    // Chinese market units: 1 chi = 1/3 m; zhang = 10 chi; yin = 10 zhang; bu = 5 chi; li = 1500 chi = 500 m
    // decimal subdivisions of the chi: cun = 1/10, fen = 1/100, li (small) = 1/1000, hao = 1/10^4, si = 1/10^5, hu = 1/10^6
    "126;c.li;li;;2;6;500;0;1;126;0",
    "127;c.yin;yin;;2;6;33.333333333333333333;0;1;127;0",
    "128;c.zhang;zhang;;2;6;3.3333333333333333333;0;1;128;0",
    "129;c.bu;bu;;2;6;1.66666666666666666667;0;1;129;0",
    "130;c.chi;chi;;2;6;0.33333333333333333333;0;1;130;0",
    "131;c.cun;cun;;2;6;0.0333333333333333333333;0;1;131;0",
    "132;c.fen;fen;;2;6;0.00333333333333333333333;0;1;132;0",
    "133;c.li-small;li (small);;2;6;0.000333333333333333333333;0;1;133;0",
    "134;c.hao;hao;;2;6;0.000033333333333333333333;0;1;134;0",
    "135;c.si;si;;2;6;0.0000033333333333333333333;0;1;135;0",
    "136;c.hu;hu;;2;6;0.000000333333333333333333333;0;1;136;0",
    // Thai: 1 wa = 2 m; sok = 1/4 wa; keub = 1/2 sok; nieu = 1/12 keub; kabiet = 1/4 nieu; sen = 20 wa; yote = 400 sen
    "137;t.yote;yote;;2;7;16000;0;1;137;0",
    "138;t.sen;sen;;2;7;40;0;1;138;0",
    "139;t.wah;wah;;2;7;2;0;1;139;0",
    "140;t.sawk;sawk;;2;7;0.5;0;1;140;0",
    "141;t.keub;keub;;2;7;0.25;0;1;141;0",
    "142;t.nieu;nieu;;2;7;0.0208333333333333333333;0;1;142;0",
    "143;t.kabiet;kabiet;;2;7;0.0052083333333333333333;0;1;143;0",
    // Nautical: sea mile = 1852 m; sea league = 3 sea miles; cable = 120 fathoms; short cable = 1/10 sea mile; fathom = 6 ft
    "144;n.sea-league;sea league;;2;17;5556;0;1;144;0",
    "145;n.sea-mile;sea mile;;2;17;1852;0;1;145;0",
    "146;n.cable;cable;;2;17;219.456;0;1;146;0",
    "147;n.short-cable;short cable;;2;17;185.2;0;1;147;0",
    "148;n.fathom;fathom;;2;17;1.8288;0;1;148;0",
    // German geographical mile: 1/15 of a degree of the equator (Bessel ellipsoid, a = 6377397.155 m)
    "149;geo.mile;geographical mile;;2;18;7420.4385374712770133;0;1;149;0",
    // ATA (American) point = 0.013837 in; pica = 12 points; PostScript point = 1/72 in; pixel = 1/96 in; twip = 1/20 PostScript point
    "150;ata.pica;pica;;2;19;0.0042175176;0;1;150;0",
    "151;ps.pica;pica [PostScript];;2;19;0.0042333333333333333333;0;1;151;0",
    "152;ata.point;point;pt;2;19;0.0003514598;0;1;152;0",
    "153;ps.point;point [PostScript];pt;2;19;0.00035277777777777777778;0;1;153;0",
    "154;pixel;pixel;px;2;19;0.00026458333333333333333;0;1;154;0",
    "155;twip;twip;;2;19;0.000017638888888888888889;0;1;155;0",
    // Didot: point = 1/72 French inch = 1/864 pied du roi (1 m = 443.296 lignes); cicero = 12 points
    "156;didot.cicero;cicero;;2;20;0.0045116581245939507688;0;1;156;0",
    "157;didot.point;point;pt;2;20;0.00037597151038282923073;0;1;157;0",
    // Astronomical: au = 149597870700 m (IAU 2012); parsec = 648000/pi au (IAU 2015); c = 299792458 m/s; light year = c x 365.25 d
    "158;red-shift;red shift;z;2;21;1.302773e+26;0;1;158;0",
    "159;parsec;parsec;pc;2;21;30856775814913672.789;0;1;159;0",
    "160;light-year;light year;;2;21;9460730472580800;0;1;160;0",
    "161;au;astronomical unit;au;2;21;149597870700;0;1;161;0",
    "162;light-minute;light minute;;2;21;17987547480;0;1;162;0",
    "163;light-second;light second;;2;21;299792458;0;1;163;0",
    // Added after the first edition. The megaparsec, 10^6 parsecs
    "793;megaparsec;megaparsec;Mpc;2;21;3.08567758149136727891e22;0;1;793;0",
    // Old French: pied du roi = 144/443.296 m (1 m = 443.296 lignes); toise = 6 pieds; pouce = 1/12 pied; ligne = 1/12 pouce
    // perche (of Paris) = 18 pieds; arpent = 10 perches; lieue metrique = 4 km
    // lieue de poste = 2000 toises, as GNU units' definitions file and period French sources give it
    // lieue commune = 1/25 and lieue marine = 1/20 of a meridian degree (10000 km / 90)
    "164;f.lieue-commune;lieue commune;;2;10;4444.44444444444444444;0;1;164;0",
    "165;f.lieue-marine;lieue marine;;2;10;5555.55555555555555556;0;1;165;0",
    "166;f.lieue-de-post;lieue de post;;2;10;3898.0726196491734642;0;1;166;0",
    "167;f.lieue-metrique;lieue metrique;;2;10;4000;0;1;167;0",
    "168;f.arpent;arpent;;2;10;58.471089294737601963;0;1;168;0",
    "169;f.perche;perche;;2;10;5.84710892947376019635;0;1;169;0",
    "170;f.toise;toise;;2;10;1.9490363098245867321;0;1;170;0",
    "171;f.pied;pied-foot;;2;10;0.32483938497076445535;0;1;171;0",
    "172;f.pouce;pouce-inch;;2;10;0.027069948747563704613;0;1;172;0",
    "173;f.ligne;ligne;;2;10;0.0022558290622969753844;0;1;173;0",
    // Castilian: vara = 0.835905 m; pie = 1/3 vara; pulgada = 1/12 pie; linea = 1/12 pulgada; punto = 1/12 linea
    // paso = 5 pies; legua = 5000 varas
    "174;s.legua;legua;;2;22;4179.525;0;1;174;0",
    "175;s.paso;paso;;2;22;1.393175;0;1;175;0",
    "176;s.vara;vara;;2;22;0.835905;0;1;176;0",
    "177;s.pie;pie;;2;22;0.278635;0;1;177;0",
    "178;s.pulgada;pulgada;;2;22;0.023219583333333333333;0;1;178;0",
    "179;s.linea;linea;;2;22;0.00193496527777777777778;0;1;179;0",
    "180;s.punto;punto;;2;22;0.00016124710648148148148;0;1;180;0",
    // Old Russian: arshin = 28 in = 0.7112 m; sazhen = 3 arshin; verst = 500 sazhen; boundary (mezhevaya) verst = 1000 sazhen
    // mile = 7 verst; vershok = 1/16 arshin; pyad = 4 vershok; foot = 12 in; inch = 0.0254 m; line = 1/10 in; ell (lokot) = 18 in
    // oblique (kosaya) sazhen = 2.48 m and swung (makhovaya) sazhen = 1.76 m, customary values
    "181;r.mile;mile;;2;9;7467.6;0;1;181;0",
    "182;r.verst;verst;;2;9;1066.8;0;1;182;0",
    "183;r.mezhevaya-verst;mezhevaya verst;;2;9;2133.6;0;1;183;0",
    "184;r.kosaya-sazhen;kosaya sazhen;;2;9;2.48;0;1;184;0",
    "185;r.sazhen;sazhen;;2;9;2.1336;0;1;185;0",
    "186;r.makhovaya-sazhen;makhovaya sazhen;;2;9;1.76;0;1;186;0",
    "187;r.arshin;arshin;;2;9;0.7112;0;1;187;0",
    "188;r.ell;ell;;2;9;0.4572;0;1;188;0",
    "189;r.foot;foot;;2;9;0.3048;0;1;189;0",
    "190;r.line;line;;2;9;0.00254;0;1;190;0",
    "191;r.inch;inch;;2;9;0.0254;0;1;191;0",
    "192;r.vershok;vershok;;2;9;0.04445;0;1;192;0",
    "193;r.pyad;pyad;;2;9;0.1778;0;1;193;0",
    // Ancient Roman: legal foot (pes monetalis) = 0.2957 m; ordinary foot = 0.296 m; mile = 5000 ft; actus = 120 ft
    // decempeda = 10 ft; pace (passus) = 5 ft; cubit = 1.5 ft; uncia = 1/12 ft; digit = 1/16 ft (multiples of the legal foot)
    "194;rom.millarium;millarium;;2;12;1478.5;0;1;194;0",
    "195;rom.akt;akt;;2;12;35.484;0;1;195;0",
    "196;rom.decimpeda;decimpeda;;2;12;2.957;0;1;196;0",
    "197;rom.pace;pace;;2;12;1.4785;0;1;197;0",
    "198;rom.cubit;cubit;;2;12;0.44355;0;1;198;0",
    "199;rom.ped-legal;ped (foot) legal;;2;12;0.2957;0;1;199;0",
    "200;rom.ped-ordinary;ped ordinary;;2;12;0.296;0;1;200;0",
    "201;rom.ounce;ounce (inch);;2;12;0.024641666666666666667;0;1;201;0",
    "202;rom.digit;digit;;2;12;0.01848125;0;1;202;0",
    // Biblical: cubit = 18 in; span = 1/2 cubit; handbreadth = 1/6 cubit; etzbah (finger) = 1/24 cubit
    "203;b.cubit;cubit;;2;14;0.4572;0;1;203;0",
    "204;b.span;span;;2;14;0.2286;0;1;204;0",
    "205;b.handbreadth;handbreadth;;2;14;0.0762;0;1;205;0",
    "206;b.etzbah;etzbah;;2;14;0.01905;0;1;206;0",
    // Ancient Greek: stadium at Olympia 192.27 m; Attic stadium 177.6 m; Ptolemaic stadium 185 m
    // orgyia = 1.8514 m, so a thousand orgyiai = 1851.4 m; Greek mile = 3/4 of a thousand orgyiai
    "207;g.stadium-olympic;stadium olympic;;2;13;192.27;0;1;207;0",
    "208;g.stadium-attic;stadium attic;;2;13;177.6;0;1;208;0",
    "209;g.stadium-ptolemey;stadium ptolemey;;2;13;185;0;1;209;0",
    "210;g.thousand-orgium;thousand of orgium;;2;13;1851.4;0;1;210;0",
    "211;g.mile;mile;;2;13;1388.55;0;1;211;0",
    // Metric: 1 l = 1 dm3 = 0.001 m3
    "212;m.cubic-meter;cubic meter;m3;3;1;1;0;1;212;0",
    "213;m.cubic-decimeter;cubic decimeter;dm3;3;1;0.001;0;1;213;0",
    "214;m.cubic-centimeter;cubic centimeter;cc;3;1;0.000001;0;1;214;0",
    "215;m.cubic-millimeter;cubic millimeter;mm3;3;1;1e-9;0;1;215;0",
    "216;m.hectoliter;hectoliter;hl;3;1;0.1;0;1;216;0",
    "217;m.decaliter;decaliter;;3;1;0.01;0;1;217;0",
    "218;m.liter;liter;l;3;1;0.001;0;1;218;0",
    "219;m.deciliter;deciliter;dl;3;1;0.0001;0;1;219;0",
    "220;m.centiliter;centiliter;cl;3;1;0.00001;0;1;220;0",
    "221;m.milliliter;milliliter;ml;3;1;0.000001;0;1;221;0",
    "222;m.microliter;microliter;;3;1;1e-9;0;1;222;0",
    // Added after the first edition. Cubic kilometre 10^9 m3; megalitre 10^6 l and kilolitre 10^3 l
    "796;m.cubic-kilometer;cubic kilometer;km3;3;1;1000000000;0;1;796;0",
    "795;m.megaliter;megaliter;;3;1;1000;0;1;795;0",
    "794;m.kiloliter;kiloliter;kl;3;1;1;0;1;794;0",
    // U.S. liquid: 1 gal = 231 in3 = 0.003785411784 m3 = 4 qt = 8 pt = 32 gill = 128 fl oz; 1 fl oz = 8 fl dram = 480 minim
    // barrel (liquid) = 31.5 gal; acre foot = 43560 ft3 (international foot 0.3048 m)
    "223;usl.acre-foot;acre foot;;3;23;1233.48183754752;0;1;223;0",
    "224;usl.barrel;barrel;;3;23;0.119240471196;0;1;224;0",
    "225;usl.gallon;gallon;gal;3;23;0.003785411784;0;1;225;0",
    "226;usl.quart;quart;qt;3;23;0.000946352946;0;1;226;0",
    "227;usl.pint;pint;pt;3;23;0.000473176473;0;1;227;0",
    "228;usl.gill;gill;;3;23;0.00011829411825;0;1;228;0",
    "229;usl.fluid-ounce;fluid ounce;oz;3;23;0.0000295735295625;0;1;229;0",
    "230;usl.fluid-dram;fluid dram;;3;23;0.0000036966911953125;0;1;230;0",
    "231;usl.minim;minim;;3;23;6.1611519921875e-8;0;1;231;0",
    // Added after the first edition. The oil (petroleum) barrel, 42 gal
    "732;usl.oil-barrel;oil barrel;bbl;3;23;0.158987294928;0;1;732;0",
    // U.S. dry: 1 bushel = 2150.42 in3 = 4 pk = 8 gal = 32 qt = 64 pt; gill = 1/4 pt; barrel = 7056 in3
    "232;usd.barrel;barrel;;3;24;0.115627123584;0;1;232;0",
    "233;usd.bushel;bushel;bu;3;24;0.03523907016688;0;1;233;0",
    "234;usd.peck;peck;pk;3;24;0.00880976754172;0;1;234;0",
    "235;usd.gallon;gallon;gal;3;24;0.00440488377086;0;1;235;0",
    "236;usd.quart;quart;qt;3;24;0.001101220942715;0;1;236;0",
    "237;usd.pint;pint;pt;3;24;0.0005506104713575;0;1;237;0",
    "238;usd.gill;gill;;3;24;0.000137652617839375;0;1;238;0",
    // Imperial: 1 gal = 4.54609 l = 4 qt = 8 pt = 160 fl oz; bushel = 8 gal; peck = 2 gal; barrel = 36 gal
    // perch of masonry = 16.5 ft x 1.5 ft x 1 ft = 24.75 ft3
    "239;br.perch;perch;;3;25;0.700841953152;0;1;239;0",
    "240;br.barrel;barrel;;3;25;0.16365924;0;1;240;0",
    "241;br.bushel;bushel;bu;3;25;0.03636872;0;1;241;0",
    "242;br.peck;peck;pk;3;25;0.00909218;0;1;242;0",
    "243;br.gallon;gallon;gal;3;25;0.00454609;0;1;243;0",
    "244;br.quart;quart;qt;3;25;0.0011365225;0;1;244;0",
    "245;br.pint;pint;pt;3;25;0.00056826125;0;1;245;0",
    "246;br.fluid-ounce;fluid ounce;oz;3;25;0.0000284130625;0;1;246;0",
    // Added after the first edition. The gill, 1/4 pt = 5 fl oz
    "733;br.gill;gill;;3;25;0.0001420653125;0;1;733;0",
    // Cubes of the yard, foot and inch (1 in = 0.0254 m)
    "247;bu.cubic-yard;cubic yard;yd3;3;26;0.764554857984;0;1;247;0",
    "248;bu.cubic-foot;cubic foot;ft3;3;26;0.028316846592;0;1;248;0",
    "249;bu.cubic-inch;cubic inch;in3;3;26;0.000016387064;0;1;249;0",
    // Added after the first edition. The cubic mile, (5280 ft)^3
    "797;bu.cubic-mile;cubic mile;mi3;3;26;4168181825.440579584;0;1;797;0",
    // Added after the first edition. The cord of firewood, a stack 4 ft x 4 ft x 8 ft: 128 ft3
    "832;bu.cord;cord;;3;26;3.624556363776;0;1;832;0",
    // U.S. kitchen: cup = 1/16 gal = 8 fl oz; tablespoon = 1/2 fl oz; teaspoon = 1/3 tablespoon
    "250;cku.cup;cup;;3;27;0.0002365882365;0;1;250;0",
    "251;cku.tablespoon;tablespoon;;3;27;0.00001478676478125;0;1;251;0",
    "252;cku.teaspoon;teaspoon;;3;27;0.00000492892159375;0;1;252;0",
    // Added after the first edition. The bar's jigger and shot, 1.5 fl oz
    "734;cku.jigger;jigger;;3;27;0.00004436029434375;0;1;734;0",
    "735;cku.shot;shot;;3;27;0.00004436029434375;0;1;735;0",
    // Metric kitchen: cup = 250 ml, tablespoon = 15 ml, teaspoon = 5 ml
    "253;cki.cup;cup;;3;28;0.00025;0;1;253;0",
    "254;cki.tablespoon;tablespoon;;3;28;0.000015;0;1;254;0",
    "255;cki.teaspoon;teaspoon;;3;28;0.000005;0;1;255;0",
    // Added after the first edition. The dessertspoon, 10 ml (two teaspoons)
    "736;cki.dessertspoon;dessertspoon;;3;28;0.00001;0;1;736;0",
    // Japanese: 1 sho = 2401/1331 l (64.827 cubic sun, shaku = 10/33 m); to = 10 sho, koku = 100 sho, go = 1/10 sho
    "256;jp.koku;koku;;3;5;0.18039068369646882044;0;1;256;0",
    "257;jp.to;to;;3;5;0.018039068369646882044;0;1;257;0",
    "258;jp.sho;sho;;3;5;0.00180390683696468820436;0;1;258;0",
    "259;jp.go;go;;3;5;0.00018039068369646882044;0;1;259;0",
    // Chinese market system: 1 sheng = 1 l; dan = 10 dou = 100 sheng; sheng = 10 ge = 100 shao = 1000 cuo
    "260;cn.dan;dan;;3;6;0.1;0;1;260;0",
    "261;cn.dou;dou;;3;6;0.01;0;1;261;0",
    "262;cn.sheng;sheng;;3;6;0.001;0;1;262;0",
    "263;cn.ge;ge;;3;6;0.0001;0;1;263;0",
    "264;cn.shao;shao;;3;6;0.00001;0;1;264;0",
    "265;cn.cuo;cuo;;3;6;0.000001;0;1;265;0",
    // Thai: 1 tanan = 1 l, sat = 20 tanan, ban = 50 sat = 1000 l, kwien = 2 ban
    "266;th.kwien;kwien;;3;7;2;0;1;266;0",
    "267;th.ban;ban;;3;7;1;0;1;267;0",
    "268;th.sat;sat;;3;7;0.02;0;1;268;0",
    "269;th.tanan;tanan;;3;7;0.001;0;1;269;0",
    // Old French (Paris, 1670): boisseau = 13.008 l; minot = 3 boisseaux, litron = 1/16 boisseau
    "270;fr.minot;minot;;3;10;0.039024;0;1;270;0",
    "271;fr.litron;litron;;3;10;0.000813;0;1;271;0",
    // Old Russian liquid: 1 vedro = 12.29941 l; shtoff = 1/10, chetvert = 1/4, wine bottle = 1/16,
    // vodka bottle = 1/20, charka = 1/100, shkalik = 1/200 vedro
    "272;rul.vedro;vedro;;3;29;0.01229941;0;1;272;0",
    "273;rul.shtoff;shtoff;;3;29;0.001229941;0;1;273;0",
    "274;rul.chetvert;chetvert (quart);;3;29;0.0030748525;0;1;274;0",
    "275;rul.wine-bottle;vine bottle;;3;29;0.000768713125;0;1;275;0",
    "276;rul.vodka-bottle;vodka bottle;;3;29;0.0006149705;0;1;276;0",
    "277;rul.charka;charka;;3;29;0.0001229941;0;1;277;0",
    "278;rul.shkalik;shkalik;;3;29;0.00006149705;0;1;278;0",
    // Old Russian dry: 1 chetverik (mera) = 26.239 l = 8 garnetz; dry vedro = 4 garnetz
    "279;rud.chetverik;cetverik (mera);;3;30;0.026239;0;1;279;0",
    "280;rud.vedro;vedro;;3;30;0.0131195;0;1;280;0",
    "281;rud.garnetz;garnetz;;3;30;0.003279875;0;1;281;0",
    // Ancient Roman liquid: amphora = 1 cubic foot (legal foot 0.2957 m) = 2 urnae = 8 congii = 48 sextarii;
    // culleus = 20 amphorae; sextarius = 2 heminae = 4 quartarii = 8 acetabula = 12 cyathi
    "282;rol.culleus;kulee (dolee);;3;31;0.51711122986;0;1;282;0",
    "283;rol.amphora;amphora;;3;31;0.025855561493;0;1;283;0",
    "284;rol.urna;urn;;3;31;0.0129277807465;0;1;284;0",
    "285;rol.congius;kognee;;3;31;0.003231945186625;0;1;285;0",
    "286;rol.sextarius;sextarium;;3;31;0.00053865753110416666667;0;1;286;0",
    "287;rol.hemina;gemin;;3;31;0.00026932876555208333333;0;1;287;0",
    "288;rol.quartarius;quart;;3;31;0.00013466438277604166667;0;1;288;0",
    "289;rol.acetabulum;acetabul;;3;31;0.000067332191388020833333;0;1;289;0",
    "290;rol.cyathus;ciate;;3;31;0.000044888127592013888889;0;1;290;0",
    // Ancient Roman dry: quadrantal = 1 cubic foot (legal foot 0.2957 m) = 3 modii;
    // modius = 2 semodii = 16 sextarii; quartarius = 1/4 sextarius
    "291;rod.quadrantal;cubic ped (quadrantal);;3;32;0.025855561493;0;1;291;0",
    "292;rod.modius;modium;;3;32;0.0086185204976666666667;0;1;292;0",
    "293;rod.semodius;semodium;;3;32;0.0043092602488333333333;0;1;293;0",
    "294;rod.sextarius;sextarium;;3;32;0.00053865753110416666667;0;1;294;0",
    "295;rod.quartarius;quartarium;;3;32;0.00013466438277604166667;0;1;295;0",
    // Biblical dry: ephah = 22 l; cor (homer) = 10 ephah, lethek = 5 ephah, seah = 1/3, omer = 1/10, cab = 1/18 ephah
    "296;bid.cor;cor (homer);;3;33;0.22;0;1;296;0",
    "297;bid.lethek;lethek;;3;33;0.11;0;1;297;0",
    "298;bid.ephah;ephah;;3;33;0.022;0;1;298;0",
    "299;bid.seah;seah;;3;33;0.0073333333333333333333;0;1;299;0",
    "300;bid.omer;omer;;3;33;0.0022;0;1;300;0",
    "301;bid.cab;cab;;3;33;0.0012222222222222222222;0;1;301;0",
    // Biblical liquid: bath = ephah = 22 l; hin = 1/6 bath, log = 1/12 hin
    "302;bil.bath;bath;;3;34;0.022;0;1;302;0",
    "303;bil.hin;hin;;3;34;0.0036666666666666666667;0;1;303;0",
    "304;bil.log;log;;3;34;0.00030555555555555555556;0;1;304;0",
    // Metric: 1 a = 100 m2, 1 ha = 100 a
    "305;m.square-kilometer;square kilometer;km2;4;1;1000000;0;1;305;0",
    "306;m.hectare;hectare;;4;1;10000;0;1;306;0",
    "307;m.decare;decare;;4;1;1000;0;1;307;0",
    "308;m.are;are;a;4;1;100;0;1;308;0",
    "310;m.square-meter;square meter;m2;4;1;1;0;1;310;0",
    "311;m.square-centimeter;square centimeter;cm2;4;1;0.0001;0;1;311;0",
    "312;m.square-millimeter;square millimeter;mm2;4;1;0.000001;0;1;312;0",
    "313;m.barn;barn;b;4;1;1e-28;0;1;313;0",
    // British and U.S.: foot = 0.3048 m, mile = 5280 ft, rod = 16.5 ft; acre = 43560 ft2 = 4 roods = 160 square rods (perch)
    // township = 36 square miles; homestead = 160 acres; square (roofing) = 100 ft2
    "314;bu.township;township;;4;16;93239571.972096;0;1;314;0",
    "315;bu.square-mile;square mile;;4;16;2589988.110336;0;1;315;0",
    "316;bu.homestead;homestead;;4;16;647497.027584;0;1;316;0",
    "317;bu.acre;acre;;4;16;4046.8564224;0;1;317;0",
    "318;bu.rood;rood;;4;16;1011.7141056;0;1;318;0",
    "319;bu.square-rod;square rod;;4;16;25.29285264;0;1;319;0",
    "320;bu.perch;perch;;4;16;25.29285264;0;1;320;0",
    "321;bu.square;square;;4;16;9.290304;0;1;321;0",
    "322;bu.square-yard;square yard;yd2;4;16;0.83612736;0;1;322;0",
    "323;bu.square-foot;square foot;ft2;4;16;0.09290304;0;1;323;0",
    "324;bu.square-inch;square inch;in2;4;16;0.00064516;0;1;324;0",
    // Japanese: shaku = 10/33 m; tsubo = 1 ken2 = 36 shaku2 = 400/121 m2; se = 30 tsubo, tann = 10 se, cho = 10 tann
    "325;jp.cho;cho;;4;5;9917.3553719008264463;0;1;325;0",
    "326;jp.tann;tann;;4;5;991.73553719008264463;0;1;326;0",
    "327;jp.se;se;;4;5;99.173553719008264463;0;1;327;0",
    "328;jp.tsubo;tsubo;;4;5;3.3057851239669421488;0;1;328;0",
    // Chinese market system: chi = 1/3 m, zhang = 10 chi, cun = 1/10 chi
    // mu = 60 square zhang = 6000 square chi; qing = 100 mu; fen = 1/10 mu; li = 1/100 mu
    "329;cn.qing;qing;;4;6;66666.666666666666667;0;1;329;0",
    "330;cn.mu;mu;;4;6;666.66666666666666667;0;1;330;0",
    "331;cn.square-zhang;square zhang;;4;6;11.111111111111111111;0;1;331;0",
    "332;cn.fen;fen;;4;6;66.666666666666666667;0;1;332;0",
    "333;cn.li;li;;4;6;6.6666666666666666667;0;1;333;0",
    "334;cn.square-chi;square chi;;4;6;0.11111111111111111111;0;1;334;0",
    "335;cn.square-cun;square cun;;4;6;0.0011111111111111111111;0;1;335;0",
    // Thai: wah = 2 m; talang wah = 4 m2, ngan = 100 talang wah, rai = 4 ngan
    "336;th.rai;rai;;4;7;1600;0;1;336;0",
    "337;th.ngan;ngan;;4;7;400;0;1;337;0",
    "338;th.talang-wah;talang wah;;4;7;4;0;1;338;0",
    // Old French: pied du roi = 144/443.296 m (1 m = 443.296 lignes); toise = 6 pieds; pouce = 1/12 pied
    // arpent (of Paris) = 100 square perches of 18 pieds; royal perche = 22 pieds
    "339;fr.arpent;arpent;;4;10;3418.8682833131781990;0;1;339;0",
    "340;fr.royal-perche;royal square perche;;4;10;51.071982997641303960;0;1;340;0",
    "341;fr.square-toise;square toise;;4;10;3.7987425370146424433;0;1;341;0",
    "342;fr.square-pied;square pied;;4;10;0.105520626028184512314;0;1;342;0",
    "343;fr.square-pouce;square pouce;;4;10;0.00073278212519572577996;0;1;343;0",
    // Old Spanish: vara (Castile) = 0.835905 m; league = 5000 varas, square league = 25000000 square varas;
    // labor = 1000000 square varas (1/25 square league)
    "344;es.square-league;(square) league;;4;35;17468429.225625;0;1;344;0",
    "345;es.labor;labor;;4;35;698737.169025;0;1;345;0",
    "346;es.square-vara;square vara;;4;35;0.698737169025;0;1;346;0",
    // Old Russian: arshin = 28 in = 0.7112 m; sazhen = 3 arshin; verst = 500 sazhen; foot = 0.3048 m
    // state desyatina = 2400 square sazhen; farm (proprietor) desyatina = 3200 square sazhen
    "347;ru.desyatina-state;desyatina (state);;4;9;10925.397504;0;1;347;0",
    "348;ru.desyatina-farm;desyatina (farmery);;4;9;14567.196672;0;1;348;0",
    "349;ru.square-verst;square verst;;4;9;1138062.24;0;1;349;0",
    "350;ru.square-arshin;square arshin;;4;9;0.50580544;0;1;350;0",
    "351;ru.square-foot;square foot;;4;9;0.09290304;0;1;351;0",
    // Ancient Roman: legal foot (pes monetalis) = 0.2957 m, ordinary foot = 0.296 m; land measures in legal feet
    // actus quadratus = 120 x 120 ft; iugerum = 2 actus quadrati; heredium = 2, centuria = 200, saltus = 800 iugera
    // clima = 60 x 60 ft; small actus = 120 x 4 ft; square decempeda = 10 x 10 ft
    "352;ro.saltus;salt;;4;12;2014582.8096;0;1;352;0",
    "353;ro.centuria;century;;4;12;503645.7024;0;1;353;0",
    "354;ro.heredium;geredium;;4;12;5036.457024;0;1;354;0",
    "355;ro.iugerum;uger;;4;12;2518.228512;0;1;355;0",
    "356;ro.actus-quadratus;square akt;;4;12;1259.114256;0;1;356;0",
    "357;ro.clima;klima;;4;12;314.778564;0;1;357;0",
    "358;ro.actus-simplex;square akt (small);;4;12;41.9704752;0;1;358;0",
    "359;ro.square-decempeda;square decimpeda;;4;12;8.743849;0;1;359;0",
    "360;ro.square-pes-ordinary;square ped (ordinary);;4;12;0.087616;0;1;360;0",
    "361;ro.square-pes-legal;square ped (legal);;4;12;0.08743849;0;1;361;0",
    // Temperature: factor holds the scale code (0 C, 1 F, 2 Rankine, 3 Reaumur, 4 kelvin)
    "362;temp-degc;degrees Celsius;oC;5;36;0;0;1;362;0",
    "363;temp-degf;degrees Fahrenheit;oF;5;36;1;0;1;363;0",
    "364;temp-kelvin;kelvin;K;5;36;4;0;1;364;0",
    "365;temp-degre;degrees Reaumur;;5;36;3;0;1;365;0",
    "366;temp-rankine;rankine;;5;36;2;0;1;366;0",
    // Added after the first edition. Gas mark, the British oven scale, code 5: its published table
    // (1/4 = 225 F, 1/2 = 250 F, 1 = 275 F, then 25 F more per mark to 10 = 500 F) joined by straight
    // lines; beyond 10 the 25 F per mark goes on, below 1/4 the first step's 100 F per mark does
    // (1/8 = 212.5 F), so that every temperature has a mark and each direction inverts the other
    "784;temp-gas-mark;gas mark;;5;36;5;0;1;784;0",
    // Speed, metric: base meter per second; 1 km/h = 1/3.6 m/s
    "367;speed-km-s;kilometer per second;km/s;6;1;1000;0;1;367;0",
    "368;speed-m-s;meter per second;m/s;6;1;1;0;1;368;0",
    "369;speed-km-h;kilometer per hour;;6;1;0.27777777777777777778;0;1;369;0",
    "370;speed-m-min;meter per minute;;6;1;0.016666666666666666667;0;1;370;0",
    // Added after the first edition. The millimetre per second
    "819;speed-mm-s;millimeter per second;mm/s;6;1;0.001;0;1;819;0",
    // Speed, imperial: mile = 1609.344 m, foot = 0.3048 m
    "371;speed-mi-s;mile per second;;6;16;1609.344;0;1;371;0",
    "372;speed-mph;mile per hour;mph;6;16;0.44704;0;1;372;0",
    "373;speed-ft-s;foot per second;;6;16;0.3048;0;1;373;0",
    "374;speed-ft-min;foot per minute;;6;16;0.00508;0;1;374;0",
    // Added after the first edition. Inch per second, 0.0254 m/s
    "820;speed-in-s;inch per second;in/s;6;16;0.0254;0;1;820;0",
    // Pace units (time per distance): reciprocal, factor = the distance in meters over the time in seconds
    "375;pace-min-km;minute per kilometer;;6;38;16.6666666666666666667;1;1;375;0",
    "376;pace-s-km;second per kilometer;;6;38;1000;1;1;376;0",
    "377;pace-s-100m;second per 100 metres;;6;38;100;1;1;377;0",
    "378;pace-min-mi;minute per mile;;6;38;26.8224;1;1;378;0",
    "379;pace-s-mi;second per mile;;6;38;1609.344;1;1;379;0",
    "380;pace-s-100yd;second per 100 yards;;6;38;91.44;1;1;380;0",
    // Nautical: knot = 1852 m per hour; the sea mile is taken as the international nautical mile (1852 m)
    "381;speed-knot;knot;;6;17;0.51444444444444444444;0;1;381;0",
    "382;speed-seamile-h;sea mile per hour;;6;17;0.51444444444444444444;0;1;382;0",
    // Mach: speed of sound in dry air at 0 C and 1 atm (standard conditions for a gas) = 331.46 m/s; light: c = 299792458 m/s
    "383;speed-mach;speed of sound in gas (mach);;6;39;331.46;0;1;383;0",
    "384;speed-light;speed of light in vacuum;;6;39;299792458;0;1;384;0",
    // Acceleration, metric: base meter per second squared
    "385;acc-km-s2;kilometer per second squared;km/s2;7;1;1000;0;1;385;0",
    "386;acc-m-s2;meter per second squared;m/s2;7;1;1;0;1;386;0",
    "387;acc-mm-s2;millimeter per second squared;mm/s2;7;1;0.001;0;1;387;0",
    // Added after the first edition. The milligal of gravimetry, 1/1000 Gal = 10^-5 m/s2
    "829;acc-mgal;milligal;mGal;7;1;0.00001;0;1;829;0",
    // Acceleration, imperial: mile = 1609.344 m, foot = 0.3048 m, inch = 0.0254 m
    "388;acc-mi-s2;mile per second squared;;7;16;1609.344;0;1;388;0",
    "389;acc-ft-s2;foot per second squared;ft/s2;7;16;0.3048;0;1;389;0",
    "390;acc-in-s2;inch per second squared;in/s2;7;16;0.0254;0;1;390;0",
    // 1 Gal = 1 cm/s2
    "391;acc-gal;Galileo;Gal;7;39;0.01;0;1;391;0",
    // Car performance: reciprocal, factor = the end speed in m/s (the time is the seconds it takes from rest)
    "392;car-0-100kmh;seconds from 0 to 100 km/h;;7;40;27.777777777777777778;1;1;392;0",
    "393;car-0-60mph;seconds from 0 to 60 mph;;7;40;26.8224;1;1;393;0",
    "394;car-0-100mph;seconds from 0 to 100 mph;;7;40;44.704;1;1;394;0",
    "395;car-0-200mph;seconds from 0 to 200 mph;;7;40;89.408;1;1;395;0",
    // Standard gravity 9.80665 m/s2; mean surface gravities of the Moon 1.62, Mars 3.71 and Venus 8.87 m/s2 (NASA planetary fact sheets)
    "396;g-earth;Free fall on Earth;g<sub>n</sub>;7;41;9.80665;0;1;396;0",
    "397;g-moon;Free fall on moon;;7;41;1.62;0;1;397;0",
    "398;g-mars;Free fall on Mars;;7;41;3.71;0;1;398;0",
    "399;g-venus;Free fall on Venus;;7;41;8.87;0;1;399;0",
    // Time: Gregorian year 365.2425 d, Julian year 365.25 d, calendar month 1/12 Gregorian year, century 100 Gregorian years
    "400;time-century;century;;8;42;3155695200;0;1;400;0",
    "401;time-greg-year;Gregorian year;;8;42;31556952;0;1;401;0",
    "402;time-jul-year;Julian year;;8;42;31557600;0;1;402;0",
    "403;time-cal-month;calendar month;;8;42;2629746;0;1;403;0",
    "404;time-week;week;;8;42;604800;0;1;404;0",
    "405;time-day;day;;8;42;86400;0;1;405;0",
    "406;time-hour;hour;;8;42;3600;0;1;406;0",
    "407;time-minute;minute;min;8;42;60;0;1;407;0",
    "408;time-second;second;s;8;42;1;0;1;408;0",
    // Added after the first edition. Millennium 1000 and decade 10 Gregorian years, as the century above;
    // fortnight 14 days; millisecond, microsecond, nanosecond, picosecond: the SI submultiples of the second
    "737;time-millennium;millennium;;8;42;31556952000;0;1;737;0",
    "738;time-decade;decade;;8;42;315569520;0;1;738;0",
    "739;time-fortnight;fortnight;;8;42;1209600;0;1;739;0",
    "740;time-millisecond;millisecond;ms;8;42;0.001;0;1;740;0",
    "741;time-microsecond;microsecond;µs;8;42;0.000001;0;1;741;0",
    "742;time-nanosecond;nanosecond;ns;8;42;1e-9;0;1;742;0",
    "743;time-picosecond;picosecond;ps;8;42;1e-12;0;1;743;0",
    // Astronomical periods in days: anomalistic year 365.259636, sidereal 365.256363, tropical 365.24219, draconic 346.620075;
    // months: sidereal 27.321662, anomalistic 27.554550, draconic 27.212221, synodic 29.530589 (epoch J2000 mean values)
    "409;astro-anom-year;anomalistic year;;8;43;31558432.5504;0;1;409;0",
    "410;astro-sid-year;syderic year;;8;43;31558149.7632;0;1;410;0",
    "411;astro-trop-year;tropic year;;8;43;31556925.216;0;1;411;0",
    "412;astro-drac-year;dracontic year;;8;43;29947974.48;0;1;412;0",
    "413;astro-syn-month;synodic month;;8;43;2551442.8896;0;1;413;0",
    "414;astro-sid-month;syderic month;;8;43;2360591.5968;0;1;414;0",
    "415;astro-anom-month;anomalistic month;;8;43;2380713.12;0;1;415;0",
    "416;astro-drac-month;dracontic month;;8;43;2351135.8944;0;1;416;0",
    // Pressure, metric: base pascal; bar = 100 kPa; 1 kgf = 9.80665 N
    "417;pres-bar;bar;;9;1;100000;0;1;417;0",
    "418;pres-kpa;kilopascal;kPa;9;1;1000;0;1;418;0",
    "419;pres-hpa;hectopascal;hPa;9;1;100;0;1;419;0",
    "420;pres-mpa;megapascal;MPa;9;1;1000000;0;1;420;0",
    "421;pres-mbar;millibar;;9;1;100;0;1;421;0",
    "422;pres-pa;pascal;Pa;9;1;1;0;1;422;0",
    "423;pres-kgf-cm2;kilogram per square centimeter;kgf/cm2;9;1;98066.5;0;1;423;0",
    "424;pres-kgf-m2;kilogram per square meter;kgf/m2;9;1;9.80665;0;1;424;0",
    "425;pres-n-m2;newton per square meter;N/m2;9;1;1;0;1;425;0",
    "426;pres-kn-m2;kilonewton per square meter;kN/m2;9;1;1000;0;1;426;0",
    "427;pres-mn-m2;meganewton per square meter;MN/m2;9;1;1000000;0;1;427;0",
    "428;pres-n-cm2;newton per square centimeter;N/cm2;9;1;10000;0;1;428;0",
    "429;pres-n-mm2;newton per square millimeter;N/mm2;9;1;1000000;0;1;429;0",
    // Pressure, imperial: lbf = 0.45359237 kg x 9.80665 m/s2 = 4.4482216152605 N; ton-force = 2000 lbf (short ton)
    "430;pres-ksi;thousand pounds per square inch;ksi;9;16;6894757.29316836133672;0;1;430;0",
    "431;pres-psi;pound per square inch;psi;9;16;6894.7572931683613367;0;1;431;0",
    "432;pres-psf;pound per square foot;;9;16;47.880258980335842616;0;1;432;0",
    "433;pres-tsi;ton per square inch;;9;16;13789514.58633672267345;0;1;433;0",
    "434;pres-tsf;ton per square foot;;9;16;95760.517960671685232;0;1;434;0",
    // Mercury column: the conventional millimetre of mercury, 13595.1 kg/m3 x 9.80665 m/s2 per metre = 133.322387415 Pa; 1 cm = 10 mm, 1 inch = 25.4 mm
    "435;hg-in;inch of mercury;;9;44;3386.388640341;0;1;435;0",
    "436;hg-cm;centimeter of mercury;;9;44;1333.22387415;0;1;436;0",
    "437;hg-mm;millimeter of mercury (torr);;9;44;133.322387415;0;1;437;0",
    // Water column at 4 C: density 999.972 kg/m3 x 9.80665 m/s2 per meter of height
    "438;h2o-m;meter of water;;9;45;9806.3754138;0;1;438;0",
    "439;h2o-cm;centimeter of water;;9;45;98.063754138;0;1;439;0",
    "440;h2o-in;inch of water;;9;45;249.08193551052;0;1;440;0",
    // Added after the first edition. The millimetre of water, by the same column at 4 C
    "816;h2o-mm;millimeter of water;mmH2O;9;45;9.8063754138;0;1;816;0",
    // Standard atmosphere 101325 Pa; technical atmosphere 1 kgf/cm2 = 98066.5 Pa
    "441;atm-phys;physical atmosphere;atm;9;46;101325;0;1;441;0",
    "442;atm-tech;technical atmosphere;;9;46;98066.5;0;1;442;0",
    // Added after the first edition. The torr is 1/760 standard atmosphere, 133.322368... Pa, a hair
    // below the conventional millimetre of mercury above
    "731;atm-torr;torr;Torr;9;46;133.322368421052631579;0;1;731;0",
    // Angles: base degree; circle 360, sextant 60, radian 180/pi, grade 0.9 deg
    "443;ang-circle;circumference;circle;10;42;360;0;1;443;0",
    "444;ang-sextant;sextant;;10;42;60;0;1;444;0",
    "445;ang-radian;radian;rad;10;42;57.295779513082320877;0;1;445;0",
    "446;ang-degree;degree;deg;10;42;1;0;1;446;0",
    "447;ang-grade;grade;grad;10;42;0.9;0;1;447;0",
    "448;ang-minute;minute;;10;42;0.016666666666666666667;0;1;448;0",
    "449;ang-second;second;;10;42;0.00027777777777777777778;0;1;449;0",
    // Added after the first edition. The milliradian, 1/1000 radian
    "821;ang-mrad;milliradian;mrad;10;42;0.0572957795130823208768;0;1;821;0",
    // Compass point: 1/32 circle
    "450;ang-rhumb;nautical rhumb;;10;17;11.25;0;1;450;0",
    // Artillery mils: Russian 1/6000 circle, German (NATO) 1/6400 circle
    "451;ang-mil-ru;Russian thousandth;;10;47;0.06;0;1;451;0",
    "452;ang-mil-de;German thousandth;;10;47;0.05625;0;1;452;0",
    // Power, SI: base watt
    "453;pow-mw;megawatt;MW;12;48;1000000;0;1;453;0",
    "454;pow-kw;kilowatt;kW;12;48;1000;0;1;454;0",
    "455;pow-w;watt;W;12;48;1;0;1;455;0",
    // Added after the first edition. Terawatt 10^12 W and milliwatt 10^-3 W
    "812;pow-tw;terawatt;TW;12;48;1000000000000;0;1;812;0",
    "813;pow-milliwatt;milliwatt;mW;12;48;0.001;0;1;813;0",
    // International Table calorie 4.1868 J; horsepower: boiler 9809.5 W, electric 746 W, mechanical 550 ft*lbf/s, metric 75 kgf*m/s
    "456;pow-gcal-s;gigacalories per second;;12;42;4186800000;0;1;456;0",
    "457;pow-kcal-s;kilocalories per second;;12;42;4186.8;0;1;457;0",
    "458;pow-cal-s;calories per second;;12;42;4.1868;0;1;458;0",
    "459;pow-gcal-h;gigacalories per hour;;12;42;1163000;0;1;459;0",
    "460;pow-kcal-h;kilocalories per hour;;12;42;1.163;0;1;460;0",
    "461;pow-cal-h;calories per hour;;12;42;0.001163;0;1;461;0",
    "462;pow-hp-boiler;horsepower, boiler;bhp;12;42;9809.5;0;1;462;0",
    "463;pow-hp-elec;horsepower, electric;ehp;12;42;746;0;1;463;0",
    "464;pow-hp;horsepower;hp;12;42;745.69987158227022;0;1;464;0",
    "465;pow-hp-metric;horsepower, metric;mhp;12;42;735.49875;0;1;465;0",
    "466;pow-kgfm-s;kilogramm-force meter per second;;12;42;9.80665;0;1;466;0",
    "467;pow-j-s;joule per second;;12;42;1;0;1;467;0",
    "468;pow-j-h;joule per hour;;12;42;0.00027777777777777777778;0;1;468;0",
    "469;pow-erg-s;erg per second;;12;42;1e-7;0;1;469;0",
    // Added after the first edition. The gigawatt, 10^9 W: here, as in the SI run it would come first by
    // name and take that list's first place
    "811;pow-gw;gigawatt;GW;12;42;1000000000;0;1;811;0",
    // International Table BTU 1055.05585262 J; foot pound-force = 0.3048 m x 4.4482216152605 N
    "470;pow-btu-s;Thermal Unit per second;;12;49;1055.05585262;0;1;470;0",
    "471;pow-btu-min;Thermal Unit per minute;;12;49;17.5842642103333333333;0;1;471;0",
    "472;pow-btu-h;Thermal Unit per hour;;12;49;0.29307107017222222222;0;1;472;0",
    "473;pow-ftlbf-s;foot pound-force per second;ft*lbf/s;12;49;1.3558179483314004;0;1;473;0",
    // Added after the first edition. The ton of refrigeration, the heat that melts a short ton of ice a day:
    // 288000 BTU a day = 12000 BTU/h (International Table BTU)
    "814;pow-ton-refrigeration;ton of refrigeration;;12;49;3516.85284206666666667;0;1;814;0",
    // Energy, SI: base joule
    "474;en-mj;megajoule;MJ;11;48;1000000;0;1;474;0",
    "475;en-kj;kilojoule;kJ;11;48;1000;0;1;475;0",
    "476;en-j;joule;J;11;48;1;0;1;476;0",
    // International Table calorie 4.1868 J; metre-kilogram = 1 kgf*m = 9.80665 J; erg 1e-7 J; electronvolt = elementary charge x 1 V = 1.602176634e-19 J (2019 SI)
    "477;en-mcal;megacalorie;Mcal;11;42;4186800;0;1;477;0",
    "478;en-kcal;kilocalorie;kcal;11;42;4186.8;0;1;478;0",
    "479;en-mkg;metre-kilogram;mkg;11;42;9.80665;0;1;479;0",
    "480;en-cal;calorie;cal;11;42;4.1868;0;1;480;0",
    "481;en-kwh;kilowatt hour;kW*h;11;42;3600000;0;1;481;0",
    "482;en-wh;watt hour;W*h;11;42;3600;0;1;482;0",
    "483;en-ws;watt second;W*s;11;42;1;0;1;483;0",
    "484;en-erg;erg;;11;42;1e-7;0;1;484;0",
    "485;en-ev;electronvolt;eV;11;42;1.602176634e-19;0;1;485;0",
    // Added after the first edition. Terawatt, gigawatt and megawatt hour: 3.6 x 10^15, 10^12, 10^9 J;
    // giga-, mega- and kiloelectronvolt: 10^9, 10^6, 10^3 eV; the tonne of oil equivalent: 10^10 calories
    // (International Table), 41.868 GJ, as the IEA and OECD count it; terajoule 10^12 J and gigajoule
    // 10^9 J; megaton and kiloton of TNT, 10^6 and 10^3 tons of TNT. Here rather than in the SI and
    // TNT runs, where they would come first by name and take those lists' first two places
    "804;en-twh;terawatt hour;TW*h;11;42;3600000000000000;0;1;804;0",
    "803;en-gwh;gigawatt hour;GW*h;11;42;3600000000000;0;1;803;0",
    "802;en-mwh;megawatt hour;MW*h;11;42;3600000000;0;1;802;0",
    "810;en-toe;tonne of oil equivalent;toe;11;42;41868000000;0;1;810;0",
    "807;en-gev;gigaelectronvolt;GeV;11;42;1.602176634e-10;0;1;807;0",
    "806;en-mev;megaelectronvolt;MeV;11;42;1.602176634e-13;0;1;806;0",
    "805;en-kev;kiloelectronvolt;keV;11;42;1.602176634e-16;0;1;805;0",
    "801;en-tj;terajoule;TJ;11;42;1000000000000;0;1;801;0",
    "800;en-gj;gigajoule;GJ;11;42;1000000000;0;1;800;0",
    "809;tnt-megaton;megaton of TNT;;11;42;4184000000000000;0;1;809;0",
    "808;tnt-kiloton;kiloton of TNT;;11;42;4184000000000;0;1;808;0",
    // Added after the first edition. The thermochemical calorie, 4.184 J exactly, and its kilocalorie: the
    // food Calorie of food labels (EU Regulation 1169/2011, the U.S. FDA) and of thermochemistry
    "830;en-cal-th;calorie (thermochemical);;11;42;4.184;0;1;830;0",
    "831;en-kcal-th;kilocalorie (thermochemical);;11;42;4184;0;1;831;0",
    // International Table BTU 1055.05585262 J; quad = 10^15 BTU, therm = 10^5 BTU; foot-pound = 0.3048 m x 4.4482216152605 N
    "486;en-quad;quad;;11;49;1055055852620000000;0;1;486;0",
    "487;en-therm;therm;;11;49;105505585.262;0;1;487;0",
    "488;en-btu;Thermal Unit;BTU;11;49;1055.05585262;0;1;488;0",
    "489;en-mmbtu;Million BTU;MMBTU;11;49;1055055852.62;0;1;489;0",
    "490;en-ftlb;Foot-Pound;ft*lbs;11;49;1.3558179483314004;0;1;490;0",
    // TNT equivalent: 1 ton of TNT is defined as 10^9 thermochemical calories = 4.184e9 J (1 kg of TNT: 4.184e6 J)
    "491;tnt-tonne;tonne (metric) of TNT;;11;50;4184000000;0;1;491;0",
    "492;tnt-ton;ton of TNT;;11;50;4184000000;0;1;492;0",
    "493;tnt-kg;kilogram of TNT;;11;50;4184000;0;1;493;0",
    // Torque, metric: base newton meter; dyne = 1e-5 N, kgf = 9.80665 N
    "495;tq-ncm;newton centimeter;Ncm;13;1;0.01;0;1;495;0",
    "494;tq-nm;newton meter;Nm;13;1;1;0;1;494;0",
    "496;tq-dyn-m;dyne meter;;13;1;0.00001;0;1;496;0",
    "497;tq-dyn-cm;dyne centimeter;;13;1;1e-7;0;1;497;0",
    "498;tq-kgf-m;kilogram-force meter;;13;1;9.80665;0;1;498;0",
    "499;tq-kgf-cm;kilogram-force centimeter;;13;1;0.0980665;0;1;499;0",
    "500;tq-gf-m;gram-force meter;;13;1;0.00980665;0;1;500;0",
    "501;tq-gf-cm;gram-force centimeter;;13;1;0.0000980665;0;1;501;0",
    // Torque, imperial: lbf = 4.4482216152605 N; long ton = 2240 lb, short ton = 2000 lb; ounce = 1/16 lb
    "502;tq-lton-ft;long ton-force foot;;13;16;3037.032204262336896;0;1;502;0",
    "503;tq-ston-ft;short ton-force foot;;13;16;2711.6358966628008;0;1;503;0",
    "504;tq-lbf-ft;pound-force foot;;13;16;1.3558179483314004;0;1;504;0",
    "505;tq-lbf-in;pound-force inch;;13;16;0.1129848290276167;0;1;505;0",
    "506;tq-ozf-in;ounce-force inch;;13;16;0.00706155181422604375;0;1;506;0",
    // Volume flow, metric: base cubic meter per second; a year here is the mean tropical year of 365.2422 d
    "507;vf-m3-second;cubic meter per second;m3/s;14;1;1;0;1;507;0",
    "508;vf-m3-minute;cubic meter per minute;m3/min;14;1;0.016666666666666666667;0;1;508;0",
    "509;vf-m3-hour;cubic meter per hour;m3/hour;14;1;0.00027777777777777777778;0;1;509;0",
    "510;vf-m3-day;cubic meter per day;m3/day;14;1;0.000011574074074074074074;0;1;510;0",
    "511;vf-m3-year;cubic meter per year;m3/year;14;1;3.1688764535078569985e-8;0;1;511;0",
    "512;vf-l-second;liter per second;l/s;14;1;0.001;0;1;512;0",
    "513;vf-l-minute;liter per minute;l/min;14;1;0.000016666666666666666667;0;1;513;0",
    "514;vf-l-hour;liter per hour;l/hour;14;1;2.7777777777777777778e-7;0;1;514;0",
    "515;vf-l-day;liter per day;l/day;14;1;1.1574074074074074074e-8;0;1;515;0",
    "516;vf-l-year;liter per year;l/year;14;1;3.1688764535078569985e-11;0;1;516;0",
    // Volume flow, imperial: acre foot = 43560 ft3 = 1233.48183754752 m3, petroleum barrel = 42 US gal = 0.158987294928 m3,
    // US gallon = 231 in3 = 0.003785411784 m3, imperial gallon = 0.00454609 m3, cubic foot = 0.028316846592 m3; year as above
    "517;vf-acft-second;acre foot per second;;14;16;1233.48183754752;0;1;517;0",
    "518;vf-acft-minute;acre foot  per minute;;14;16;20.558030625792;0;1;518;0",
    "519;vf-acft-hour;acre foot  per hour;;14;16;0.3426338437632;0;1;519;0",
    "520;vf-acft-day;acre foot  per day;;14;16;0.0142764101568;0;1;520;0",
    "521;vf-acft-year;acre foot  per year;;14;16;0.000039087515508339397802;0;1;521;0",
    "522;vf-bbl-second;barrel (petroleum) per second;;14;16;0.158987294928;0;1;522;0",
    "523;vf-bbl-minute;barrel (petroleum) per minute;;14;16;0.0026497882488;0;1;523;0",
    "524;vf-bbl-hour;barrel (petroleum) per hour;;14;16;0.00004416313748;0;1;524;0",
    "525;vf-bbl-day;barrel (petroleum) per day;;14;16;0.0000018401307283333333333;0;1;525;0",
    "526;vf-bbl-year;barrel (petroleum) per year;;14;16;5.0381109530424834078e-9;0;1;526;0",
    "527;vf-usgal-second;U.S. gallon per second;gal/s;14;16;0.003785411784;0;1;527;0",
    "528;vf-usgal-minute;U.S. gallon per minute;gal/min;14;16;0.0000630901964;0;1;528;0",
    "529;vf-usgal-hour;U.S. gallon per hour;gal/hour;14;16;0.00000105150327333333333333;0;1;529;0",
    "530;vf-usgal-day;U.S. gallon per day;gal/day;14;16;4.3812636388888888889e-8;0;1;530;0",
    "531;vf-usgal-year;U.S. gallon per year;gal/year;14;16;1.1995502269148770019e-10;0;1;531;0",
    "532;vf-impgal-second;British gallon per second;;14;16;0.00454609;0;1;532;0",
    "533;vf-impgal-minute;British gallon per minute;;14;16;0.000075768166666666666667;0;1;533;0",
    "534;vf-impgal-hour;British gallon per hour;;14;16;0.0000012628027777777777778;0;1;534;0",
    "535;vf-impgal-day;British gallon per day;;14;16;5.2616782407407407407e-8;0;1;535;0",
    "536;vf-impgal-year;British gallon per year;;14;16;1.44059975565275336222e-10;0;1;536;0",
    "537;vf-ft3-second;cubic foot per second;ft3/s;14;16;0.028316846592;0;1;537;0",
    "538;vf-ft3-minute;cubic foot per minute;ft3/min;14;16;0.0004719474432;0;1;538;0",
    "539;vf-ft3-hour;cubic foot per hour;ft3/hour;14;16;0.00000786579072;0;1;539;0",
    "540;vf-ft3-day;cubic foot per day;ft3/day;14;16;3.2774128e-7;0;1;540;0",
    "541;vf-ft3-year;cubic foot per year;ft3/year;14;16;8.9732588402983006892e-10;0;1;541;0",
    // Mass flow, metric: base kilogram per second; tonne = 1000 kg
    "542;mf-t-second;tonne per second;t/s;15;1;1000;0;1;542;0",
    "543;mf-t-minute;tonne per minute;t/min;15;1;16.6666666666666666667;0;1;543;0",
    "544;mf-t-hour;tonne per hour;t/hour;15;1;0.27777777777777777778;0;1;544;0",
    "545;mf-t-day;tonne per day;t/day;15;1;0.0115740740740740740741;0;1;545;0",
    "546;mf-kg-second;kilogram per second;kg/s;15;1;1;0;1;546;0",
    "547;mf-kg-minute;kilogram per minute;kg/min;15;1;0.016666666666666666667;0;1;547;0",
    "548;mf-kg-hour;kilogram per hour;kg/hour;15;1;0.00027777777777777777778;0;1;548;0",
    "549;mf-kg-day;kilogram per day;kg/day;15;1;0.000011574074074074074074;0;1;549;0",
    "550;mf-g-second;gram per second;g/s;15;1;0.001;0;1;550;0",
    "551;mf-g-minute;gram per minute;g/min;15;1;0.000016666666666666666667;0;1;551;0",
    "552;mf-g-hour;gram per hour;g/hour;15;1;2.7777777777777777778e-7;0;1;552;0",
    "553;mf-g-day;gram per day;g/day;15;1;1.1574074074074074074e-8;0;1;553;0",
    // Mass flow, imperial: pound = 0.45359237 kg, ounce = 1/16 lb, long ton = 2240 lb, short ton = 2000 lb
    "554;mf-lton-second;long (UK) ton per second;;15;16;1016.0469088;0;1;554;0",
    "555;mf-lton-minute;long (UK) ton per minute;;15;16;16.934115146666666667;0;1;555;0",
    "556;mf-lton-hour;long (UK) ton per hour;;15;16;0.282235252444444444444;0;1;556;0",
    "557;mf-lton-day;long (UK) ton per day;;15;16;0.011759802185185185185;0;1;557;0",
    "558;mf-ston-second;short (US) ton per second;;15;16;907.18474;0;1;558;0",
    "559;mf-ston-minute;short (US) ton per minute;;15;16;15.119745666666666667;0;1;559;0",
    "560;mf-ston-hour;short (US) ton per hour;;15;16;0.25199576111111111111;0;1;560;0",
    "561;mf-ston-day;short (US) ton per day;;15;16;0.01049982337962962963;0;1;561;0",
    "562;mf-lb-second;pound per second;lb/s;15;16;0.45359237;0;1;562;0",
    "563;mf-lb-minute;pound per minute;lb/min;15;16;0.0075598728333333333333;0;1;563;0",
    "564;mf-lb-hour;pound per hour;lb/hour;15;16;0.000125997880555555555556;0;1;564;0",
    "565;mf-lb-day;pound per day;lb/day;15;16;0.0000052499116898148148148;0;1;565;0",
    "566;mf-oz-second;ounce per second;oz/s;15;16;0.028349523125;0;1;566;0",
    "567;mf-oz-minute;ounce per minute;oz/min;15;16;0.00047249205208333333333;0;1;567;0",
    "568;mf-oz-hour;ounce per hour;oz/hour;15;16;0.0000078748675347222222222;0;1;568;0",
    "569;mf-oz-day;ounce per day;oz/day;15;16;3.2811948061342592593e-7;0;1;569;0",
    // Fractions and Percent: base is one "unit" (a plain count)
    // Quantity units: pair 2, half-dozen 6, dozen 12, baker's dozen 13, gross 12 dozen = 144
    "570;qty-unit;unit;1;18;51;1;0;1;570;0",
    "571;qty-pair;pair;;18;51;2;0;1;571;0",
    "572;qty-half-dozen;half-dozen;;18;51;6;0;1;572;0",
    "573;qty-dozen;dozen;;18;51;12;0;1;573;0",
    "574;qty-bakers-dozen;bakers dozen;;18;51;13;0;1;574;0",
    "575;qty-gross;gross;;18;51;144;0;1;575;0",
    // Percentages and parts: 1 % = 0.01, 1 permille = 0.001, 1 ppm = 10^-6, 1 ppb = 10^-9
    "576;pct-percent;percent;%;18;52;0.01;0;1;576;0",
    "577;pct-permille;permille;o/<sub>oo</sub>;18;52;0.001;0;1;577;0",
    "578;pct-parts-per-million;parts per million;ppm;18;52;0.000001;0;1;578;0",
    "579;pct-parts-per-billion;parts per billion;ppb;18;52;1e-9;0;1;579;0",
    // Fractions: 1/n of a unit; non-terminating ones to 20 significant digits, which round as the exact value does
    "580;frac-half;half;1/2;18;53;0.5;0;1;580;0",
    "581;frac-one-third;one third;1/3;18;53;0.33333333333333333333;0;1;581;0",
    "582;frac-one-forth;one forth;1/4;18;53;0.25;0;1;582;0",
    "583;frac-one-fifth;one fifth;1/5;18;53;0.2;0;1;583;0",
    "584;frac-one-sixth;one sixth;1/6;18;53;0.16666666666666666667;0;1;584;0",
    "585;frac-one-seventh;one seventh;1/7;18;53;0.14285714285714285714;0;1;585;0",
    "586;frac-one-eights;one eights;1/8;18;53;0.125;0;1;586;0",
    "587;frac-one-ninth;one ninth;1/9;18;53;0.11111111111111111111;0;1;587;0",
    "588;frac-one-tenth;one tenth;1/10;18;53;0.1;0;1;588;0",
    // Amount of substance: 1 mol = 6.02214076e23 entities (the Avogadro constant of the 2019 SI); mmol = 1e-3 mol, umol = 1e-6 mol
    "589;subst-mole;mole;mol;18;54;6.02214076e23;0;1;589;0",
    "590;subst-millimole;millimole;mmol;18;54;602214076000000000000;0;1;590;0",
    "591;subst-micromole;mircomole;;18;54;602214076000000000;0;1;591;0",
    // Number of performers: solo 1 ... octet 8
    "592;perf-solo;solo;;18;55;1;0;1;592;0",
    "593;perf-duet;duet;;18;55;2;0;1;593;0",
    "594;perf-trio;trio;;18;55;3;0;1;594;0",
    "595;perf-quartet;quartet;;18;55;4;0;1;595;0",
    "596;perf-quintet;quintet;;18;55;5;0;1;596;0",
    "597;perf-sextet;sextet;;18;55;6;0;1;597;0",
    "598;perf-septet;septet;;18;55;7;0;1;598;0",
    "599;perf-octet;octet;;18;55;8;0;1;599;0",
    // Computer Storage: base is one bit; this system's multiples are binary, so that 1 kilobyte = 8 kilobits
    // (IEC symbols: 1 KiB = 2^10 byte); the decimal units of the SI prefixes follow the category's first edition rows
    // bit units: kilobit = 2^10 bit, megabit = 2^20, gigabit = 2^30, terabit = 2^40, petabit = 2^50, exabit = 2^60 bit
    // byte units: 1 byte = 8 bit, kilobyte = 2^10 byte = 8192 bit, ... exbibyte = 2^60 byte = 2^63 bit
    "600;storage-exabit;exabit;Eibit;19;56;1152921504606846976;0;1;600;0",
    "601;storage-petabit;petabit;Pibit;19;56;1125899906842624;0;1;601;0",
    "602;storage-terabit;terabit;Tibit;19;56;1099511627776;0;1;602;0",
    "603;storage-gigabit;gigabit;Gibit;19;56;1073741824;0;1;603;0",
    "604;storage-megabit;megabit;Mibit;19;56;1048576;0;1;604;0",
    "605;storage-kilobit;kilobit;Kibit;19;56;1024;0;1;605;0",
    "606;storage-bit;bit;;19;56;1;0;1;606;0",
    "607;storage-exbibyte;exbibyte;EiB;19;56;9223372036854775808;0;1;607;0",
    "608;storage-petabyte;petabyte;PiB;19;56;9007199254740992;0;1;608;0",
    "609;storage-terabyte;terabyte;TiB;19;56;8796093022208;0;1;609;0",
    "610;storage-gigabyte;gigabyte;GiB;19;56;8589934592;0;1;610;0",
    "611;storage-megabyte;megabyte;MiB;19;56;8388608;0;1;611;0",
    "612;storage-kilobyte;kilobyte;KiB;19;56;8192;0;1;612;0",
    "613;storage-byte-octet;byte (octet);;19;56;8;0;1;613;0",
    // Added after the first edition. Decimal data units, as the SI prefixes, disk makers, networks and
    // IEC 80000-13 count them: 1 kB = 1000 byte, 1 kbit = 1000 bit
    "715;storage-dec-exabit;exabit;Ebit;19;70;1000000000000000000;0;1;715;0",
    "716;storage-dec-petabit;petabit;Pbit;19;70;1000000000000000;0;1;716;0",
    "717;storage-dec-terabit;terabit;Tbit;19;70;1000000000000;0;1;717;0",
    "718;storage-dec-gigabit;gigabit;Gbit;19;70;1000000000;0;1;718;0",
    "719;storage-dec-megabit;megabit;Mbit;19;70;1000000;0;1;719;0",
    "720;storage-dec-kilobit;kilobit;kbit;19;70;1000;0;1;720;0",
    "721;storage-dec-exabyte;exabyte;EB;19;70;8000000000000000000;0;1;721;0",
    "722;storage-dec-petabyte;petabyte;PB;19;70;8000000000000000;0;1;722;0",
    "723;storage-dec-terabyte;terabyte;TB;19;70;8000000000000;0;1;723;0",
    "724;storage-dec-gigabyte;gigabyte;GB;19;70;8000000000;0;1;724;0",
    "725;storage-dec-megabyte;megabyte;MB;19;70;8000000;0;1;725;0",
    "726;storage-dec-kilobyte;kilobyte;kB;19;70;8000;0;1;726;0",
    // Data Transfer Rate: base is one bit per second
    // bit rates use decimal prefixes: 1 kbps = 1000 bit/s, 1 Mbps = 10^6, 1 Gbps = 10^9, 1 Tbps = 10^12 bit/s
    "614;basic-terabit-per-second;terabit per second;Tbps;20;57;1000000000000;0;1;614;0",
    "615;basic-gigabit-per-second;gigabit per second;Gbps;20;57;1000000000;0;1;615;0",
    "616;basic-megabit-per-second;megabit per second;Mbps;20;57;1000000;0;1;616;0",
    "617;basic-kilobit-per-second;kilobit per second;kbps;20;57;1000;0;1;617;0",
    "618;basic-bit-per-second-baud;bit per second (baud);bps;20;57;1;0;1;618;0",
    // byte rates use binary bytes: 1 B/s = 8 bit/s, 1 KiB/s = 1024 B/s = 8192 bit/s, MiB/s = 2^20 B/s, GiB/s = 2^30, TiB/s = 2^40 B/s
    "619;bytes-terabyte-per-second;terabyte per second;TiB/s;20;58;8796093022208;0;1;619;0",
    "620;bytes-gigabyte-per-second;gigabyte per second;GiB/s;20;58;8589934592;0;1;620;0",
    "621;bytes-megabyte-per-second;megabyte per second;MiB/s;20;58;8388608;0;1;621;0",
    "622;bytes-kilobyte-per-second;kilobyte per second;KiB/s;20;58;8192;0;1;622;0",
    "623;bytes-byte-per-second;byte per second;B/s;20;58;8;0;1;623;0",
    // transfer time (inverse): t seconds per megabyte = 8388608/t bit/s, per gigabyte = 2^33/t bit/s; minutes and hours scaled by 60 and 3600
    "624;time-second-per-megabyte;second per megabyte;;20;59;8388608;1;1;624;0",
    "625;time-second-per-gigabyte;second per gigabyte;;20;59;8589934592;1;1;625;0",
    "626;time-minute-per-megabyte;minute per megabyte;;20;59;139810.133333333333333;1;1;626;0",
    "627;time-minute-per-gigabyte;minute per gigabyte;;20;59;143165576.533333333333;1;1;627;0",
    "628;time-hour-per-megabyte;hour per megabyte;;20;59;2330.1688888888888889;1;1;628;0",
    "629;time-hour-per-gigabyte;hour per gigabyte;;20;59;2386092.9422222222222;1;1;629;0",
    // connection speeds: nominal (peak) line rate of each standard in bit/s
    // V.92 downstream 56 kbit/s
    "630;speed-v-92-dial-up-modem;V.92 dial-up modem;;20;60;56000;0;1;630;0",
    // ISDN basic rate, both B channels bonded: 2 x 64 kbit/s (D channel not counted)
    "631;speed-isdn;ISDN;;20;60;128000;0;1;631;0",
    // GPRS peak: 8 timeslots x 21.4 kbit/s (coding scheme CS-4)
    "632;speed-gprs;GPRS;;20;60;171200;0;1;632;0",
    // CDMA2000 1xRTT peak 153.6 kbit/s
    "633;speed-cmda-1x;CMDA 1x;;20;60;153600;0;1;633;0",
    // EDGE peak: 8 timeslots x 59.2 kbit/s (MCS-9)
    "634;speed-edge;EDGE;;20;60;473600;0;1;634;0",
    // Bluetooth 1.x basic rate: 1 Mbit/s gross air rate (same basis as the 3 Mbit/s of 2.0 EDR; user data at most 723.2 kbit/s)
    "635;speed-bluetooth-1;BlueTooth 1;;20;60;1000000;0;1;635;0",
    // Bluetooth 2.0 + EDR: 3 Mbit/s gross air rate
    "636;speed-bluetooth-2-0;BlueTooth 2.0;;20;60;3000000;0;1;636;0",
    // 1xEV-DO rev.0 forward link peak 2.4576 Mbit/s
    "637;speed-cdma-1xev-do;CDMA 1xEV-DO;;20;60;2457600;0;1;637;0",
    // 1xEV-DO rev.A forward link peak 3.1 Mbit/s
    "638;speed-cdma-1xev-do-rev-a;CDMA 1xEV-DO rev.A;;20;60;3100000;0;1;638;0",
    // HSDPA category 6 peak 3.6 Mbit/s
    "639;speed-hsdpa-cat-6;HSDPA (cat.6);;20;60;3600000;0;1;639;0",
    // IEEE 802.11b 11 Mbit/s
    "640;speed-wifi-802-11b;WiFi 802.11b;;20;60;11000000;0;1;640;0",
    // 1xEV-DO rev.B (3 carriers) peak 14.7 Mbit/s
    "641;speed-cdma-1xev-do-rev-b;CDMA 1xEV-DO rev.B;;20;60;14700000;0;1;641;0",
    // ADSL (G.992.1) downstream 8 Mbit/s
    "642;speed-adsl;ADSL;;20;60;8000000;0;1;642;0",
    // USB 1.1 full speed 12 Mbit/s
    "643;speed-usb-1;USB 1;;20;60;12000000;0;1;643;0",
    // ADSL2 (G.992.3) downstream 12 Mbit/s
    "644;speed-adsl2;ADSL2;;20;60;12000000;0;1;644;0",
    // T1 (DS-1) 1.544 Mbit/s
    "645;speed-t1;T1;;20;60;1544000;0;1;645;0",
    // E1 2.048 Mbit/s
    "646;speed-e1;E1;;20;60;2048000;0;1;646;0",
    // Ethernet 10BASE-T 10 Mbit/s
    "647;speed-ethernet-10base-t;Ethernet 10BASE-T;;20;60;10000000;0;1;647;0",
    // DOCSIS 1.x/2.0 downstream, one 6 MHz channel, 256-QAM: 5.360537 Msymbol/s x 8 bit = 42.884296 Mbit/s gross (about 38 Mbit/s after FEC)
    "648;speed-cable-modem;Cable modem;;20;60;42884296;0;1;648;0",
    // DS-3 (T3) 44.736 Mbit/s
    "649;speed-ds-3;DS-3;;20;60;44736000;0;1;649;0",
    // Fast Ethernet 100 Mbit/s
    "650;speed-ethernet-100base-t;Ethernet 100BASE-T;;20;60;100000000;0;1;650;0",
    // SONET OC-n line rate = n x 51.84 Mbit/s: OC-3 155.52 Mbit/s
    "651;speed-oc-3;OC-3;;20;60;155520000;0;1;651;0",
    // USB 2.0 high speed 480 Mbit/s
    "652;speed-usb-2-0;USB 2.0;;20;60;480000000;0;1;652;0",
    // OC-12 = 12 x 51.84 Mbit/s
    "653;speed-oc-12;OC-12;;20;60;622080000;0;1;653;0",
    // Gigabit Ethernet 1000 Mbit/s
    "654;speed-ethernet-1000base-t;Ethernet 1000BASE-T;;20;60;1000000000;0;1;654;0",
    // OC-48 = 48 x 51.84 Mbit/s
    "655;speed-oc-48;OC-48;;20;60;2488320000;0;1;655;0",
    // OC-192 = 192 x 51.84 Mbit/s
    "656;speed-oc-192;OC-192;;20;60;9953280000;0;1;656;0",
    // OC-768 = 768 x 51.84 Mbit/s
    "657;speed-oc-768;OC-768;;20;60;39813120000;0;1;657;0",
    // OC-1536 = 1536 x 51.84 Mbit/s
    "658;speed-oc-1536;OC-1536;;20;60;79626240000;0;1;658;0",
    // OC-3072 = 3072 x 51.84 Mbit/s
    "659;speed-oc-3072;OC-3072;;20;60;159252480000;0;1;659;0",
    // byte rates per minute, hour, day and week: binary bytes (1 KB = 8192 bit) divided by 60, 3600, 86400 and 604800 s;
    // none of these terminates, so they carry 21 significant digits
    "660;rate-terabyte-per-minute;terabyte per minute;;20;61;146601550370.133333333;0;1;660;0",
    "661;rate-gigabyte-per-minute;gigabyte per minute;;20;61;143165576.533333333333;0;1;661;0",
    "662;rate-megabyte-per-minute;megabyte per minute;;20;61;139810.133333333333333;0;1;662;0",
    "663;rate-kilobyte-per-minute;kilobyte per minute;;20;61;136.533333333333333333;0;1;663;0",
    "664;rate-byte-per-minute;byte per minute;;20;61;0.133333333333333333333;0;1;664;0",
    "665;rate-terabyte-per-hour;terabyte per hour;;20;61;2443359172.8355555556;0;1;665;0",
    "666;rate-gigabyte-per-hour;gigabyte per hour;;20;61;2386092.9422222222222;0;1;666;0",
    "667;rate-megabyte-per-hour;megabyte per hour;;20;61;2330.1688888888888889;0;1;667;0",
    "668;rate-kilobyte-per-hour;kilobyte per hour;;20;61;2.2755555555555555556;0;1;668;0",
    "669;rate-byte-per-hour;byte per hour;;20;61;0.0022222222222222222222;0;1;669;0",
    "670;rate-terabyte-per-day;terabyte per day;;20;61;101806632.20148148148;0;1;670;0",
    "671;rate-gigabyte-per-day;gigabyte per day;;20;61;99420.539259259259259;0;1;671;0",
    "672;rate-megabyte-per-day;megabyte per day;;20;61;97.090370370370370370;0;1;672;0",
    "673;rate-kilobyte-per-day;kilobyte per day;;20;61;0.094814814814814814815;0;1;673;0",
    "674;rate-byte-per-day;byte per day;;20;61;0.000092592592592592592593;0;1;674;0",
    "675;rate-terabyte-per-week;terabyte per week;;20;61;14543804.6002116402116;0;1;675;0",
    "676;rate-gigabyte-per-week;gigabyte per week;;20;61;14202.934179894179894;0;1;676;0",
    "677;rate-megabyte-per-week;megabyte per week;;20;61;13.870052910052910053;0;1;677;0",
    "678;rate-kilobyte-per-week;kilobyte per week;;20;61;0.0135449735449735449735;0;1;678;0",
    "679;rate-byte-per-week;byte per week;;20;61;0.000013227513227513227513;0;1;679;0",
    // Added after the first edition. Byte rates in decimal bytes: 1 kB/s = 1000 B/s = 8000 bit/s
    "727;bytes-dec-terabyte-per-second;terabyte per second;TB/s;20;71;8000000000000;0;1;727;0",
    "728;bytes-dec-gigabyte-per-second;gigabyte per second;GB/s;20;71;8000000000;0;1;728;0",
    "729;bytes-dec-megabyte-per-second;megabyte per second;MB/s;20;71;8000000;0;1;729;0",
    "730;bytes-dec-kilobyte-per-second;kilobyte per second;kB/s;20;71;8000;0;1;730;0",
    // Fuel Economy: base is litres per 100 km; km per litre and miles per gallon are inverse (100 / x, 235.2145833... / x, 282.4809363... / x)
    // 1 US gal per 100 mi = 3.785411784 l / 160.9344 km = 2.35214583333... l/100km (mpg factor 100 times that)
    // 1 UK gal per 100 mi = 4.54609 l / 160.9344 km = 2.82480936331822... l/100km (mpg factor 100 times that)
    "680;metric-l-per-100km;litres per 100 km;l/100km;21;1;1;0;1;680;0",
    "681;metric-km-per-litre;km per litre;km/l;21;1;100;1;1;681;0",
    "682;us-mpg;miles per gallon;mpg;21;62;235.214583333333333333;1;1;682;0",
    "683;us-gal-per-100mi;gallons per 100 miles;;21;62;2.35214583333333333333;0;1;683;0",
    "684;uk-mpg;miles per gallon;mpg;21;63;282.480936331822158594;1;1;684;0",
    "685;uk-gal-per-100mi;gallons per 100 miles;;21;63;2.82480936331822158594;0;1;685;0",
    // Weight to Volume: masses in kilograms (reciprocal 0), volumes in litres (reciprocal 1)
    // US: short ton 2000 lb, lb 0.45359237 kg, oz 1/16 lb; yd3 = 27 ft3, ft3 = 28.316846592 l, bushel 2150.42 in3, dry gal 268.8025 in3, gal 231 in3, fl oz 1/128 gal
    "686;wv-metric-mass-tonne;tonne;;17;64;1000;0;1;686;0",
    "687;wv-metric-mass-kilogram;kilogram;kg;17;64;1;0;1;687;0",
    "688;wv-metric-mass-gram;gram;g;17;64;0.001;0;1;688;0",
    "689;wv-metric-vol-cubic-meter;cubic meter;m3;17;65;1000;1;1;689;0",
    "690;wv-metric-vol-liter;liter;l;17;65;1;1;1;690;0",
    "691;wv-metric-vol-milliliter;milliliter;ml;17;65;0.001;1;1;691;0",
    "692;wv-us-mass-short-ton;short ton;;17;66;907.18474;0;1;692;0",
    "693;wv-us-mass-pound;pound;lb;17;66;0.45359237;0;1;693;0",
    "694;wv-us-mass-ounce;ounce;oz;17;66;0.028349523125;0;1;694;0",
    "695;wv-us-vol-cubic-yard;cubic yard;yd3;17;67;764.554857984;1;1;695;0",
    "696;wv-us-vol-cubic-foot;cubic foot;ft3;17;67;28.316846592;1;1;696;0",
    "697;wv-us-vol-bushel;bushel;bu;17;67;35.23907016688;1;1;697;0",
    "698;wv-us-vol-dry-gallon;dry gallon;gal;17;67;4.40488377086;1;1;698;0",
    "699;wv-us-vol-fluid-gallon;fluid gallon;gal;17;67;3.785411784;1;1;699;0",
    "700;wv-us-vol-fluid-ounce;fluid ounce;fl oz;17;67;0.0295735295625;1;1;700;0",
    // Cooking: masses in kilograms (reciprocal 0), volumes in litres (reciprocal 1)
    // European kitchen: cup 240 ml (the cup of food labelling, not the 250 ml metric cup), tablespoon 15 ml, teaspoon 5 ml; US: pint 16 fl oz, cup 8 fl oz, tbsp 1/2 fl oz, tsp 1/6 fl oz (fl oz = 1/128 US gal = 29.5735295625 ml)
    "701;cook-eu-kilogram;kilogram;kg;16;68;1;0;1;701;0",
    "702;cook-eu-gram;gram;g;16;68;0.001;0;1;702;0",
    "703;cook-eu-liter;liter;l;16;68;1;1;1;703;0",
    "704;cook-eu-milliliter;milliliter;ml;16;68;0.001;1;1;704;0",
    "705;cook-eu-cup;cup;;16;68;0.24;1;1;705;0",
    "706;cook-eu-table-spoon;table spoon;;16;68;0.015;1;1;706;0",
    "707;cook-eu-tea-spoon;tea spoon;;16;68;0.005;1;1;707;0",
    // Added after the first edition. The dessert spoon, 10 ml (two teaspoons)
    "744;cook-eu-dessert-spoon;dessert spoon;;16;68;0.01;1;1;744;0",
    "708;cook-us-pound;pound;lb;16;69;0.45359237;0;1;708;0",
    "709;cook-us-ounce;ounce;oz;16;69;0.028349523125;0;1;709;0",
    "710;cook-us-pint;pint;pt;16;69;0.473176473;1;1;710;0",
    "711;cook-us-fluid-ounce;fluid ounce;fl oz;16;69;0.0295735295625;1;1;711;0",
    "712;cook-us-cup;cup;;16;69;0.2365882365;1;1;712;0",
    "713;cook-us-table-spoon;table spoon;;16;69;0.01478676478125;1;1;713;0",
    "714;cook-us-tea-spoon;tea spoon;;16;69;0.00492892159375;1;1;714;0",
    // Added after the first edition. The U.S. stick of butter, 1/2 cup (a quarter pound, marked as 8
    // tablespoons); the bar's jigger and shot, 1.5 fl oz
    "745;cook-us-stick-butter;stick (butter);;16;69;0.11829411825;1;1;745;0",
    "746;cook-us-jigger;jigger;;16;69;0.04436029434375;1;1;746;0",
    "747;cook-us-shot;shot;;16;69;0.04436029434375;1;1;747;0",
    // Added after the first edition. Force: base newton. SI: kilonewton 1000 N; common: kilogram-force
    // = standard gravity 9.80665 N, dyne = 1 g cm/s2 = 1e-5 N; British and American: pound-force =
    // 0.45359237 kg x 9.80665 m/s2 = 4.4482216152605 N, kip = 1000 lbf, poundal = 1 lb ft/s2 =
    // 0.138254954376 N
    "771;force-kilonewton;kilonewton;kN;22;48;1000;0;1;771;0",
    "770;force-newton;newton;N;22;48;1;0;1;770;0",
    // Added after the first edition. Meganewton 10^6 N and millinewton 10^-3 N
    "824;force-meganewton;meganewton;MN;22;48;1000000;0;1;824;0",
    "825;force-millinewton;millinewton;mN;22;48;0.001;0;1;825;0",
    "773;force-kilogram-force;kilogram-force;kgf;22;42;9.80665;0;1;773;0",
    "772;force-dyne;dyne;dyn;22;42;0.00001;0;1;772;0",
    // Added after the first edition. Tonne-force 1000 kgf and gram-force 1/1000 kgf, at standard gravity
    "827;force-tonne-force;tonne-force;tf;22;42;9806.65;0;1;827;0",
    "826;force-gram-force;gram-force;gf;22;42;0.00980665;0;1;826;0",
    "776;force-kip;kip;;22;49;4448.2216152605;0;1;776;0",
    "774;force-pound-force;pound-force;lbf;22;49;4.4482216152605;0;1;774;0",
    "775;force-poundal;poundal;pdl;22;49;0.138254954376;0;1;775;0",
    // Added after the first edition. The ounce-force, 1/16 pound-force
    "828;force-ounce-force;ounce-force;ozf;22;49;0.27801385095378125;0;1;828;0",
    // Added after the first edition. Frequency: base hertz, one cycle per second. SI: kilo-, mega-,
    // gigahertz 10^3, 10^6, 10^9 Hz; rotational speed: one revolution per second is one cycle per
    // second, 1 rpm = 1/60 Hz, 1 rad/s = 1/(2 pi) Hz
    "780;freq-gigahertz;gigahertz;GHz;23;48;1000000000;0;1;780;0",
    "779;freq-megahertz;megahertz;MHz;23;48;1000000;0;1;779;0",
    "778;freq-kilohertz;kilohertz;kHz;23;48;1000;0;1;778;0",
    "777;freq-hertz;hertz;Hz;23;48;1;0;1;777;0",
    // Added after the first edition. The terahertz, 10^12 Hz
    "822;freq-terahertz;terahertz;THz;23;48;1000000000000;0;1;822;0",
    "782;freq-rev-per-second;revolution per second;rps;23;72;1;0;1;782;0",
    "783;freq-rad-per-second;radian per second;rad/s;23;72;0.159154943091895335769;0;1;783;0",
    "781;freq-rev-per-minute;revolution per minute;rpm;23;72;0.016666666666666666667;0;1;781;0",
    // Added after the first edition. Beats per minute, of the heart and of music: one beat is one cycle, 1/60 Hz;
    // named "pulse" so that it sorts after the hertz and leaves the category its default pair
    "823;freq-pulse-per-minute;pulse per minute;bpm;23;42;0.0166666666666666666667;0;1;823;0",
};
// clang-format on

}  // namespace

constinit const std::span<const char* const> kUnitRows{rows};

}  // namespace catalogue_rows
