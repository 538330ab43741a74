/*
 * Makes items from product codes. One index, the enum's value, selects the name, the translated
 * text and the picture, so the three orders must agree.
 */
#include "games/shopping_list/products.h"

#include <array>

#include "foundation/localization.h"
#include "games/common/sprite_atlas_database.h"

namespace recollect {
namespace {

/// The members' names, which are part of their text codes.
constexpr auto kMemberNames = std::to_array<const char*>(
    {"Lechuga",   "Queso",        "Sandía",      "Pan",      "Naranjas",       "Platanos",
     "Carne",     "Aceite",       "Alcachofas",  "Uvas",     "Pescado",        "Harina",
     "Mermelada", "Tomates",      "Leche",       "Huevos",   "Yogurt",         "Patatas",
     "Peras",     "Cafe",         "Cebollas",    "Manzanas", "PimientoRojo",   "PimientoVerde",
     "Pina",      "Miel",         "Pechuga",     "Fresas",   "Rucula",         "Gambas",
     "Bacon",     "JamonSerrano", "JamonCocido", "Galletas", "PapelHigienico", "Pilas",
     "Lejia",     "Champu",       "Detergente",  "Estropajo"});
// Counted from the last member: a product added after it has to take its place here.
constexpr int kProductCount = static_cast<int>(SL_Items::Estropajo) + 1;
// Compares the counts only; two names in the wrong order would still pass.
static_assert(kMemberNames.size() == kProductCount);

}  // namespace

// Code 1 reads the text "SL_Queso" and picture 1. The text is looked up now and kept in the item,
// which is not yet on any list.
Item MakeItem(SL_Items code) {
  const int index = static_cast<int>(code);
  return {index, Localization::Instance->GetText(std::string("SL_") + kMemberNames[index]),
          SpriteAtlasDatabase::Instance->GetSprite(index, SpriteAtlasType::SL_Items)};
}

std::vector<Item> AllItems() {
  std::vector<Item> items(kProductCount);
  for (int i = 0; i < kProductCount; ++i) items[i] = MakeItem(static_cast<SL_Items>(i));
  return items;
}

}  // namespace recollect
