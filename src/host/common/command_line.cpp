/*
 * Turns the arguments into Options, calls `run` with them and turns the outcome into an exit
 * status. The small parsers return nothing for a value they refuse; AddOption makes that a CLI11
 * validation error, which RunProgram reports as wrong usage. Nothing is run unless the whole
 * command line was accepted.
 */
#include "host/common/command_line.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/log.h"
#include "host/common/local_zone.h"
#include "host/common/parse_number.h"
#include "host/files/data_folder.h"

namespace recollect {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<Vec2> ParseSize(std::string_view text) {
  // "450x800" splits into 450 and 800. A text without an "x" is refused, and so is "99x800", as 99
  // is below the shortest side.
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const auto width = ParseNumber(text.substr(0, by), kShortestSide, kLongestSide);
  const auto height = ParseNumber(text.substr(by + 1), kShortestSide, kLongestSide);
  if (!width || !height) return std::nullopt;
  return Vec2{*width, *height};
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  return ParseNumber<std::uint64_t>(text, 0, UINT64_MAX);
}

std::optional<std::string> ParseName(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<std::string> ParseLink(const std::string& text) {
  // A colon is all that is asked of the form. The length limit is the one that DataFolder sets for
  // links.
  const bool isLink =
      text.find(':') != std::string::npos && text.size() <= DataFolder::kLongestLink;
  return isLink ? std::optional(text) : std::nullopt;
}

/// Adds an option whose value `parse` must accept. `meaning` serves the help and the complaint.
template <class Target, class Parse>
void AddOption(CLI::App& app, const std::string& name, const char* form, const std::string& meaning,
               Target& target, Parse parse) {
  // CLI11 calls this during the parse, after AddOption has returned. The name, meaning and parser
  // are therefore copied, while `target` stays a reference and must outlive the parse.
  const auto take = [=, &target](const std::string& text) {
    const auto value = parse(text);
    if (!value) throw CLI::ValidationError(name, fmt::format("{:?} is not {}", text, meaning));
    target = *value;
  };
  app.add_option_function<std::string>(name, take, meaning)->type_name(form);
}

void Describe(CLI::App& app, Program program, Options& options) {
  AddOption(
      app, "--size", "WxH",
      fmt::format("a size such as 450x800, each side from {} to {}", kShortestSide, kLongestSide),
      options.size, ParseSize);
  AddOption(app, "--data-dir", "DIR", "a folder for progress and settings", options.dataFolder,
            ParseName);
  AddOption(app, "--remote-config", "FILE|URL", "a file or http(s) address with the remote values",
            options.remoteConfig, ParseName);
  app.add_flag("--verbose", options.verbose, "log more than warnings and errors");
  // A name without dashes makes this a positional argument, so the link is given bare.
  AddOption(app, "LINK", "", "a link such as recollect://open?challenges", options.link, ParseLink);
  // The options below exist only for the other program; the game rejects them as unknown
  // arguments.
  if (program == Program::Game) return;
  AddOption(app, "--seed", "N", "a whole number from 0 up", options.seed, ParseSeed);
  AddOption(app, "--now", "TIME", "a local time such as 2026-03-07T10:00:00",
            options.nowUnixSeconds, ParseLocalTime);
  AddOption(app, "--locale", "LOCALE", "a locale such as es_ES", options.locale, ParseName);
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run) {
  const char* name = program == Program::Game ? "recollect" : "recollect-drive";
  CLI::App app(program == Program::Game
                   ? "A memory-training game."
                   : "Runs the game without a window, by one command a line on standard input.",
               name);
  Options options;
  Describe(app, program, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Asking for help arrives as an exception too. CLI::Success derives from CLI::ParseError, so
    // it must be caught first, or help would end with the usage status.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return kUsageStatus;
  }

  // Set after the parse, because `--verbose` decides the level.
  SetLogSink(StandardErrorSink(options.verbose ? LogLevel::Info : LogLevel::Warning));
  std::signal(SIGPIPE, SIG_IGN);  // A reader that goes away must not end the game unsaved.
  try {
    // An exception derived from std::exception that leaves `run` becomes one line on standard
    // error and a failure status, distinct from the one for wrong usage.
    run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace recollect
