/*
 * Fills the game's store of drawings once, in the constructor, from files whose paths are built
 * out of tables of names. A name's place in its table fixes its index in the store, so reordering
 * a table changes which picture a number shows.
 */
#include "game/windows/picture_store.h"

namespace {

constexpr std::array<const char*, HornCount> hornNames = {
    "spilling_harvest",     "spilling_grapes", "spilling_harvest_on_green",
    "upright_with_pumpkin", "heaped",          "heaped_on_red_and_blue",
};

// A table with too few names would still compile and end in null pointers.
constexpr std::array<const char*, SymbolsPerSet> foodNames = {
    "sandwich_triangles", "pizza_slice", "salad_plate",    "hot_dog",        "grapes",
    "layer_cake",         "hamburger",   "picnic_basket",  "long_sandwich",  "party_platter",
    "corn_ears",          "ham",         "steak_plate",    "ice_cream_cone", "pie",
    "lemonade",           "two_mugs",    "broccoli_plate", "sundaes",        "pizza_plate",
};

constexpr std::array<const char*, SymbolsPerSet> otherNames = {
    "baker",
    "reaper",
    "rooster",
    "goose",
    "duck",
    "turkey",
    "beekeeper",
    "fiddler",
    "shepherd",
    "milkmaid",
    "hen_on_nest",
    "apple_picker",
    "pumpkin_and_marrow",
    "blacksmith",
    "chick",
    "peacock",
    "fisher",
    "wheat_and_apples",
    "dove",
    "guinea_fowl",
};

Picture builtIn(const QString& name)
{
    // The leading colon makes Qt look among its resources: "horns/heaped" becomes
    // ":/assets/horns/heaped.svg".
    return Picture::drawing(":/assets/" + name + ".svg");
}

} // namespace

frmQuorel3::frmQuorel3() : title(builtIn("title")), emptySlot(builtIn("empty_slot")), icon(builtIn("hand_icon"))
{
    for (int i = 0; i < HornCount; ++i)
        tambe[i] = builtIn(QString("horns/") + hornNames[i]);
    for (int i = 0; i < SymbolsPerSet; ++i) {
        // The tag counts from 0 but symbol() from 1: food number 5 is "grapes", with tag "4".
        Image1[FoodSymbols + i] = {builtIn(QString("food/") + foodNames[i]), QString::number(i)};
        Image1[OtherSymbols + i] = {builtIn(QString("other/") + otherNames[i]), QString::number(i)};
    }
}
