// The forty products that the shop may stock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace recollect {

/// In the order of their pictures, whose names give the English.
enum class SL_Items : std::uint8_t {
  Lechuga,
  Queso,
  Sandía,
  Pan,
  Naranjas,
  Platanos,
  Carne,
  Aceite,
  Alcachofas,
  Uvas,
  Pescado,
  Harina,
  Mermelada,
  Tomates,
  Leche,
  Huevos,
  Yogurt,
  Patatas,
  Peras,
  Cafe,
  Cebollas,
  Manzanas,
  PimientoRojo,
  PimientoVerde,
  Pina,
  Miel,
  Pechuga,
  Fresas,
  Rucula,
  Gambas,
  Bacon,
  JamonSerrano,
  JamonCocido,
  Galletas,
  PapelHigienico,
  Pilas,
  Lejia,
  Champu,
  Detergente,
  Estropajo,
};

/// As it is constructed, an item is an empty place on a shelf.
struct Item {
  static constexpr int kEmptyCode = 666;

  int code_ = kEmptyCode;           ///< Its place in `SL_Items`.
  std::string itemName_ = "EMPTY";  ///< In the player's language.
  Sprite itemSprite_;
  bool isItemInList_ = false;
};

Item MakeItem(SL_Items code);
std::vector<Item> AllItems();

}  // namespace recollect
