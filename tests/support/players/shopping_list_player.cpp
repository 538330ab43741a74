// Reads the list, works out the sum, and finds the products by their looks. A mistake is a product
// that was not on the list.
#include "support/players/shopping_list_player.h"

#include <map>
#include <set>

#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "support/players/player.h"

namespace recollect {
namespace {

// Works out a question of three words and taps the answer with that text: "7 + 5" gives 12, and "9
// - 4" gives 5. If no answer matches, nothing is tapped, and it is the caller's wait for the
// shelves that shows the failure.
void AnswerSum(Player& player) {
  // Kept in a variable because the words are views into it.
  const std::string question = player.app().TextOf("Question");
  const auto words = Split(question, ' ');
  const int first = ParseInt(words.at(0)).value_or(0);
  const int second = ParseInt(words.at(2)).value_or(0);
  // Every sign other than a plus is taken as a minus.
  const std::string result = std::to_string(words[1] == "+" ? first + second : first - second);
  for (const SeenNode& answer : player.Numbered("Answer_")) {
    if (player.app().TextOf(answer.path) == result) return player.Tap(answer);
  }
}

}  // namespace

// Gives the localized name of the product in a picture, so that what stands on the shelves can be
// compared with the words read from the list. A picture that is not in the table gives an empty
// name.
std::string NameOfProduct(std::string_view sprite) {
  // Built once, on the first call. The values are the ends of localization keys, completed with
  // "SL_" below.
  static const std::map<std::string_view, std::string> kSubjects{{"apples", "Manzanas"},
                                                                 {"artichokes", "Alcachofas"},
                                                                 {"bacon", "Bacon"},
                                                                 {"bananas", "Platanos"},
                                                                 {"batteries", "Pilas"},
                                                                 {"biscuits", "Galletas"},
                                                                 {"bleach", "Lejia"},
                                                                 {"bread", "Pan"},
                                                                 {"cheese", "Queso"},
                                                                 {"chicken_breast", "Pechuga"},
                                                                 {"coffee", "Cafe"},
                                                                 {"cooked_ham", "JamonCocido"},
                                                                 {"cured_ham", "JamonSerrano"},
                                                                 {"detergent", "Detergente"},
                                                                 {"eggs", "Huevos"},
                                                                 {"fish", "Pescado"},
                                                                 {"flour", "Harina"},
                                                                 {"grapes", "Uvas"},
                                                                 {"green_pepper", "PimientoVerde"},
                                                                 {"honey", "Miel"},
                                                                 {"jam", "Mermelada"},
                                                                 {"lettuce", "Lechuga"},
                                                                 {"meat", "Carne"},
                                                                 {"milk", "Leche"},
                                                                 {"oil", "Aceite"},
                                                                 {"onions", "Cebollas"},
                                                                 {"oranges", "Naranjas"},
                                                                 {"pears", "Peras"},
                                                                 {"pineapple", "Pina"},
                                                                 {"potatoes", "Patatas"},
                                                                 {"prawns", "Gambas"},
                                                                 {"red_pepper", "PimientoRojo"},
                                                                 {"rocket", "Rucula"},
                                                                 {"scourer", "Estropajo"},
                                                                 {"shampoo", "Champu"},
                                                                 {"strawberries", "Fresas"},
                                                                 {"toilet_paper", "PapelHigienico"},
                                                                 {"tomatoes", "Tomates"},
                                                                 {"watermelon", "Sandía"},
                                                                 {"yoghurt", "Yogurt"}};
  // The subject starts after the first underscore that follows the last slash, so
  // "x/03_green_pepper" gives "green_pepper" with its own underscore intact. Without a slash the
  // search finds nothing, and npos + 1 wraps to 0, which keeps the whole name.
  const auto subject = kSubjects.find(sprite.substr(sprite.find('_', sprite.rfind('/')) + 1));
  return subject == kSubjects.end() ? "" : Localization::Instance->GetText("SL_" + subject->second);
}

bool PlayShoppingList(Player& player) {
  Simulator& app = player.app();
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  std::set<std::string> list;
  // The names are read while the countdown is up, since the clipboard is gone by the time the
  // shelves come. As a set, it holds a repeated name once.
  for (const SeenNode& entry : app.FindAll("Entry/Name")) list.insert(entry.text.value_or(""));

  if (!player.Watch([&] { return !app.Sees("Clipboard"); })) return false;
  // Gives the question time to appear. It is optional: without one, the player goes straight on to
  // the shelves.
  player.Wait(1.5);
  if (app.Sees("Question")) AnswerSum(player);
  if (!player.Watch([&] { return app.Sees("Shelves"); })) return false;
  player.Wait(0.5);

  std::vector<SeenNode> wanted;
  std::vector<SeenNode> picks;
  for (const SeenNode& product : app.FindAll("Product")) {
    // Errs is asked only for products that are not on the list, so each mistake used up has a
    // wrong product to go with it.
    if (list.contains(NameOfProduct(product.sprite))) {
      wanted.push_back(product);
    } else if (player.Errs()) {
      picks.push_back(product);
    }
  }
  // Each name must have been found exactly once on the shelves. This also makes sure that the
  // resize below can only shorten the picks and never add empty nodes.
  if (wanted.size() != list.size()) return false;
  // The wrong products stand first and the right ones fill up the rest. With four names and one
  // mistake there are five picks, cut to four: one wrong and three right. The number of taps is
  // therefore the length of the list, however many mistakes are made.
  picks.insert(picks.end(), wanted.begin(), wanted.end());
  picks.resize(list.size());
  for (const SeenNode& product : picks) player.Tap(product);
  return true;
}

}  // namespace recollect
