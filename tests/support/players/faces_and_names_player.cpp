// Remembers the name under each face, and drags the names back. A mistake gives a face the name of
// nobody.
#include <map>

#include "support/players/player.h"

namespace recollect {

bool PlayFacesAndNames(Player& player) {
  Simulator& app = player.app();
  const auto faceOf = [&](const SeenNode& person) {
    return Player::SpriteOf(app.Screen(), person, "faces_and_names/");
  };

  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  std::map<std::string, std::string> faceByName;
  for (const SeenNode& person : player.Numbered("Person_")) {
    // The name is the key because the labels are read by their text later on.
    faceByName[app.TextOf(person.path)] = faceOf(person);
  }
  if (!player.Watch([&] { return app.CanTap("Game/Header/PressTutorialButton"); })) return false;

  std::map<std::string, SeenNode> labelByFace;
  std::vector<SeenNode> namesOfNobody;
  for (const SeenNode& label : player.Numbered("Name_")) {
    // A label whose text stood under no face is a name of nobody, kept as material for mistakes.
    if (const auto known = faceByName.find(app.TextOf(label.path)); known != faceByName.end()) {
      labelByFace[known->second] = label;
    } else {
      namesOfNobody.push_back(label);
    }
  }
  // The persons are read afresh and matched by face, so the order they now stand in does not
  // matter.
  for (const SeenNode& person : player.Numbered("Person_")) {
    if (!labelByFace.contains(faceOf(person))) return false;
    // The order of the tests matters: Errs uses up a mistake, so it is asked only while a wrong
    // name is left to give.
    if (!namesOfNobody.empty() && player.Errs()) {
      player.Drag(namesOfNobody.back(), person);
      namesOfNobody.pop_back();
    } else {
      player.Drag(labelByFace[faceOf(person)], person);
    }
  }
  return true;
}

bool NameEveryFace(Player& player) {
  Simulator& app = player.app();
  const auto persons = player.Numbered("Person_");
  for (const SeenNode& person : persons) {
    if (!app.TextOf(person.path).empty()) continue;
    // Read again for each person, since every drag changes which names are left; those with an
    // empty text are passed over.
    for (const SeenNode& name : player.Numbered("Name_")) {
      if (app.TextOf(name.path).empty()) continue;
      player.Drag(name, person);
      break;
    }
  }
  return !persons.empty();
}

}  // namespace recollect
