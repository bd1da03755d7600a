#pragma once
// The eighteen inventory names in the order the inventory lists them and the
// prices are drawn: the drugs in their own order, then the catalogue's.

#include <string>
#include <vector>

namespace contraband::test {

inline const std::vector<std::string> kItemNamesInListOrder = {
    "Oz of Pot",           "Oz of Hashish",         "Half oz of Mescaline",   "Grams of PCP",
    "Blue Acids",          "Cartoons of Extra 'M'", "Cartoons of Delauriers", "Cartoons of Flyer's",
    "Cartoons of Margoro", "Cartoons of Canal",     "x 24 Back Slash Beer",   "x 24 Motton beer",
    "x 24 L'ostie d'Beer", "x 24 Wild Thing Beer",  "Bottles of Vodka",       "Guns",
    "Ammo packs",          "False 100$ bills"};

}  // namespace contraband::test
