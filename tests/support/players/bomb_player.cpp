// Reads the paper and types what it said. A mistake is one code without its last character.
#include "support/players/player.h"

namespace recollect {
namespace {

constexpr int kRounds = 4;
/// No paper may be taken away sooner.
constexpr double kSecondsToRead = 1.5;

bool Press(Player& player, const std::string& name) {
  const auto key = player.app().Find(name);
  if (key) player.Tap(*key);
  return key.has_value();
}

bool PlayRound(Player& player) {
  Simulator& app = player.app();
  if (!player.Watch([&] { return app.Sees("Paper/Code"); })) return false;
  player.Wait(kSecondsToRead);
  std::string code = app.TextOf("Paper/Code");
  if (code.empty() || !player.Watch([&] { return app.CanTap("Key_0"); })) return false;

  if (player.Errs()) code.pop_back();
  for (const char character : code) {
    if (!Press(player, std::string("Key_") + character)) return false;
  }
  return Press(player, "PressConfirmBombNumberButton");
}

}  // namespace

bool PlayBomb(Player& player) {
  for (int round = 0; round < kRounds; ++round) {
    if (!PlayRound(player)) return false;
  }
  return true;
}

}  // namespace recollect
