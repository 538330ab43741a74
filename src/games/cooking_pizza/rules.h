// Cooking pizza: the chef shows a recipe, which is then made from memory. These are its levels, its
// ingredients, its recipes, its sizes and its score.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprite.h"
#include "games/common/aspect_factor.h"
#include "games/common/level.h"

namespace recollect {

class Random;

/// The table of pictures in rules.cpp gives their English names.
enum class CP_Ingredients : std::uint8_t {
  TOMATE,
  PEPPERONI,
  JAMON_YORK,
  JAMON_SERRANO,
  ACEITUNAS,
  QUESO,
  PIMIENTO_ROJO,
  PIMIENTO_VERDE,
  PIMIENTO_AMARILLO,
  CHAMPIÑONES,
  CEBOLLA,
  PIÑA,
  ATUN,
  CARNE,
  ALCACHOFA,
  RUCULA,
  OREGANO,
  ALBAHACA,
  GAMBAS,
  SALCHICHAS,
  PECHUGA,
  BACON,
  ANCHOAS,
  BERENJENA,
};

std::vector<CP_Ingredients> AllIngredients();
/// As it lies on the table and on the chef's card.
Sprite TableSpriteOf(CP_Ingredients kind);
/// One piece of it, cut for the pizza.
Sprite DragSpriteOf(CP_Ingredients kind);

struct CP_Level : Level {
  int ingredientsToUse_ = 0;
  int ingredientsInTable_ = 0;  ///< Those of the recipe and the decoys.

  static CP_Level Read(LevelRow& row);
};

struct CP_Portion {
  CP_Ingredients type = CP_Ingredients::TOMATE;
  int neededAmount = 0;  ///< Pieces; none for a decoy.
};

/// One round's table, in table order. `allIngredients` is shuffled in place.
std::vector<CP_Portion> DealTable(const CP_Level& level,
                                  std::vector<CP_Ingredients>& allIngredients, Random& random);

/// The share of the level's pieces that were put on right, rounded down.
int PizzaScore(int rightPieces, int neededPieces);

inline constexpr ByAspect kPizzaSize{278, 360};
inline constexpr ByAspect kPieceScale{0.6f, 1};
inline constexpr ByAspect kTableCellSize{48, 58};
inline constexpr int kTableRows = 2;

}  // namespace recollect
