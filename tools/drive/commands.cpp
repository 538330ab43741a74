/*
 * Turns one line of text into one call on the simulator and one line of JSON. RunCommand trims the
 * line, and Answer takes its first word, finds the command of that name in the table and reads the
 * other words as its usage text demands. The command then runs on a Call whose answer is already
 * "ok", and replaces that only if it has something else to tell. Bad input comes back as an
 * "error" entry, before anything has run.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/common/parse_number.h"
#include "host/painting/blend.h"

namespace recollect {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPixel = 1e6;
constexpr double kLongestStep = 1e6;
constexpr double kLongestSkip = 4e9;

std::string_view Trimmed(std::string_view text) {
  // When all is blank the search gives npos, which min cuts to the length, and below npos + 1
  // wraps to 0: both ways the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Expects text without leading blanks, or the word would be empty, and leaves it so for the next
// call: "tap 10  20" gives "tap" and leaves "10  20".
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text = Trimmed(text.substr(word.size()));
  return word;
}

struct Arguments {
  Vec2 Point() const { return {numbers[0], numbers[1]}; }

  std::vector<double> numbers;
  std::string text;
};

/// The words of `usage` say what is expected: FILE and URL take the rest of the line, and every
/// other word one number.
std::optional<Arguments> ReadArguments(std::string_view usage, std::string_view given,
                                       double lowest, double highest) {
  // For "X Y NOTCHES", "10 20 -3" gives the numbers 10, 20 and -3, while "10 20" is refused
  // because nothing is left for the third word.
  Arguments arguments;
  while (!usage.empty()) {
    const std::string_view expected = TakeWord(usage);
    if (given.empty()) return std::nullopt;
    if (expected == "FILE" || expected == "URL") {
      // Takes blanks too, as in "my shot.png", and leaves nothing over, so such a word has to be
      // the last in its usage.
      arguments.text = std::exchange(given, {});
    } else if (const auto number = ParseNumber(TakeWord(given), lowest, highest)) {
      arguments.numbers.push_back(*number);
    } else {
      return std::nullopt;
    }
  }
  // Words left over are refused as well: "up now" is no "up".
  return given.empty() ? std::optional(arguments) : std::nullopt;
}

Json Describe(const SeenNode& node) {
  const auto tidy = [](double pixels) { return std::round(pixels * 100) / 100; };
  const Rect& r = node.rect;
  Json entry{{"path", node.path}, {"rect", {tidy(r.x), tidy(r.y), tidy(r.width), tidy(r.height)}}};
  if (!node.sprite.empty()) entry["sprite"] = node.sprite;
  // Red, green, blue, then alpha: the bytes 255, 128, 0 and 255 become "#ff8000ff".
  if (const auto& c = node.color) {
    entry["color"] = fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(c->r), ToByte(c->g),
                                 ToByte(c->b), ToByte(c->a));
  }
  // A text that is present but empty is still reported, unlike an empty sprite name.
  if (node.text) entry["text"] = *node.text;
  if (node.overflows) entry["overflows"] = true;
  if (node.tappable) entry["tappable"] = true;
  return entry;
}

struct Call {
  Simulator& simulator;
  Arguments arguments;
  Json answer{{"ok", true}};
};

void AnswerWithScreen(Call& call) {
  // Made an array outright, so that a screen without nodes gives [] and not null.
  Json nodes = Json::array();
  for (const SeenNode& node : call.simulator.Screen()) nodes.push_back(Describe(node));
  call.answer = {{"scene", call.simulator.SceneName()}, {"nodes", std::move(nodes)}};
}

void Shoot(Call& call) {
  const std::string& file = call.arguments.text;
  if (!call.simulator.Shot(file)) call.answer = {{"error", "cannot write " + file}};
}

void Scroll(Call& call) {
  call.simulator.Scroll(call.arguments.Point(), static_cast<float>(call.arguments.numbers[2]));
}

// The first word of the usage is the command's name and the rest its arguments. The bounds hold
// for every number of the command, notches as well as pixels.
struct Command {
  std::string_view usage;
  void (*run)(Call&);
  double lowest = -kFarthestPixel;
  double highest = kFarthestPixel;
};

constexpr auto kCommands = std::to_array<Command>({
    {"step SECONDS", [](Call& c) { c.simulator.Step(c.arguments.numbers[0]); }, 0, kLongestStep},
    {"screen", AnswerWithScreen},
    {"tap X Y", [](Call& c) { c.simulator.TapAt(c.arguments.Point()); }},
    {"down X Y", [](Call& c) { c.simulator.Down(c.arguments.Point()); }},
    {"move X Y", [](Call& c) { c.simulator.Move(c.arguments.Point()); }},
    {"up", [](Call& c) { c.simulator.Up(); }},
    {"scroll X Y NOTCHES", Scroll},
    {"back", [](Call& c) { c.simulator.Back(); }},
    {"pause", [](Call& c) { c.simulator.Pause(); }},
    {"resume", [](Call& c) { c.simulator.Resume(); }},
    {"link URL", [](Call& c) { c.simulator.OpenLink(c.arguments.text); }},
    {"skip SECONDS", [](Call& c) { c.simulator.Skip(c.arguments.numbers[0]); }, 0, kLongestSkip},
    {"shot FILE", Shoot},
    {"quit", [](Call& c) { c.simulator.Quit(); }},
});

Json Answer(Simulator& simulator, std::string_view line) {
  const std::string_view name = TakeWord(line);
  for (const Command& command : kCommands) {
    // A copy, since TakeWord eats what it reads and the error below shows the usage whole.
    std::string_view usage = command.usage;
    if (TakeWord(usage) != name) continue;
    auto arguments = ReadArguments(usage, line, command.lowest, command.highest);
    if (!arguments) return {{"error", fmt::format("usage: {}", command.usage)}};
    Call call{simulator, std::move(*arguments)};
    command.run(call);
    return std::move(call.answer);
  }
  return {{"error", fmt::format("unknown command \"{}\"", name)}};
}

}  // namespace

std::string RunCommand(Simulator& simulator, std::string_view line) {
  // Indent -1 keeps the JSON on one line. Bytes that are not valid UTF-8, which an unknown
  // command's name may echo, are replaced; by default dump would throw on them.
  return Answer(simulator, Trimmed(line))
      .dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace recollect
