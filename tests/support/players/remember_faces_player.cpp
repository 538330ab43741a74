// Remembers how each face looked and where it stood, and reads the questions. A mistake is one
// wrong answer.
#include <algorithm>
#include <map>

#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "support/players/player.h"

namespace recollect {
namespace {

/// Each picture of a face, by its short name, with its tint.
using Looks = std::map<std::string, Color>;

// The path may be a full one or just a node's name, as with "QuestionFace", since it is looked for
// anywhere in a node's path. Only nodes below it count.
Looks LooksOf(const std::vector<SeenNode>& screen, const std::string& path) {
  Looks looks;
  for (const SeenNode& node : screen) {
    if (node.sprite.empty() || node.path.find(path + "/") == std::string::npos) continue;
    if (node.path.ends_with("/Pin")) continue;
    // Full opacity makes a face that is still fading equal to the same face remembered earlier, as
    // Looks are compared with their tints.
    looks[std::string(Split(node.sprite, '/').back())] = node.color->WithAlpha(1);
  }
  return looks;
}

/// Whether the face has what the counting question of that number asks about.
bool Shows(const Looks& looks, int feature) {
  const auto wears = [&looks](std::string_view part) {
    return std::any_of(looks.begin(), looks.end(),
                       [part](const auto& picture) { return picture.first.starts_with(part); });
  };
  // The first key from "hair_" onwards, so a face must have a hair picture; a bald one has
  // "hair_bald".
  const Color hair = looks.lower_bound("hair_")->second;
  const bool blond = hair.r > 0.8f && hair.g > 0.7f && hair.b < 0.5f;
  const bool red = hair.r > 0.7f && hair.g < 0.5f && hair.b < 0.3f;
  // The order is that of the question codes, counted from 1: "1_1" asks for long hair, "1_4" for
  // dark hair and "1_10" for a hat.
  const std::array features{
      wears("hair_long"),
      wears("hair_short"),
      wears("hair_bald"),
      std::max({hair.r, hair.g, hair.b}) < 0.3f,
      blond,
      red,
      wears("mustache"),
      wears("beard"),
      wears("glasses"),
      wears("hat"),
  };
  return features.at(feature - 1);
}

// The two lists run in step: places[i] is the centre of faces[i].
struct Memory {
  std::vector<Looks> faces;
  std::vector<Vec2> places;

  bool Knows(const Looks& looks) const { return std::count(faces.begin(), faces.end(), looks) > 0; }
};

bool Asks(Simulator& app, const std::string& code) {
  // The text on the screen is compared without the colour tags that the localized text carries.
  const std::string text = Localization::Instance->GetText("RF_question_" + code);
  return app.TextOf("QuestionText") == ReplaceAll(ReplaceAll(text, "<c1>", ""), "</c1>", "");
}

// Tells the question by its text, then checks this one answer against the memory. Question 2 wants
// a remembered face, 3 an unknown one, and 4 the answer whose area covers the place where the
// asked face stood. The others want a count: if three faces wore glasses, "1_9" is answered by
// "3". An unknown question makes every answer wrong.
bool IsRight(Simulator& app, const Memory& memory, const SeenNode& answer) {
  const auto screen = app.Screen();
  if (Asks(app, "2")) return memory.Knows(LooksOf(screen, answer.path));
  if (Asks(app, "3")) return !memory.Knows(LooksOf(screen, answer.path));
  if (Asks(app, "4")) {
    const Looks asked = LooksOf(screen, "QuestionFace");
    for (std::size_t i = 0; i < memory.faces.size(); ++i) {
      if (memory.faces[i] == asked) return answer.rect.Contains(memory.places[i]);
    }
  }
  for (int feature = 1; feature <= 10; ++feature) {
    if (!Asks(app, "1_" + std::to_string(feature))) continue;
    const auto count = std::count_if(memory.faces.begin(), memory.faces.end(),
                                     [feature](const Looks& face) { return Shows(face, feature); });
    return app.TextOf(answer.path) == std::to_string(count);
  }
  return false;
}

}  // namespace

bool PlayRememberFaces(Player& player) {
  Simulator& app = player.app();
  if (!player.Watch([&] { return player.SeesCountdown(); })) return false;
  player.Wait(0.5);
  Memory memory;
  for (const SeenNode& face : player.Numbered("Face_")) {
    memory.faces.push_back(LooksOf(app.Screen(), face.path));
    memory.places.push_back(face.rect.Centre());
  }

  // One turn for each question; the level's result ends the loop with success.
  while (player.Watch([&] { return app.CanTap("Answer_0") || player.SeesResult(); })) {
    if (player.SeesResult()) return true;
    player.Wait(0.5);
    std::vector<SeenNode> right, wrong;
    for (const SeenNode& answer : player.Numbered("Answer_")) {
      (IsRight(app, memory, answer) ? right : wrong).push_back(answer);
    }
    // Anything but a single right answer means that the question or a face was misread, so the
    // player stops instead of guessing.
    if (right.size() != 1 || wrong.empty()) return false;
    player.Tap(player.Errs() ? wrong.front() : right.front());
  }
  return false;
}

}  // namespace recollect
