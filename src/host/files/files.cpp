#include "host/files/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace recollect {
namespace {

constexpr std::string_view kDraft = ".new";
/// Another draft is "<name>.new.<that many hexadecimal digits>", drawn at random so that nobody can
/// put something at its name beforehand.
constexpr std::size_t kDraftDigits = 8;

/// A passing error may have passed a moment later.
constexpr int kReadTries = 2;

std::error_code NoSuchFile() { return make_error_code(std::errc::no_such_file_or_directory); }

/// What can stand at a draft's name and stay there when it is cleared: a folder with something in
/// it, or a file that this user may not remove.
bool IsInTheWay(std::error_code error) {
  for (const std::errc reason :
       {std::errc::directory_not_empty, std::errc::file_exists, std::errc::is_a_directory,
        std::errc::permission_denied, std::errc::operation_not_permitted}) {
    if (error == reason) return true;
  }
  return false;
}

std::string AnotherDraftOf(const std::string& name) {
  std::random_device entropy;
  return fmt::format("{}{}.{:0{}x}", name, kDraft, entropy(), kDraftDigits);
}

}  // namespace

Reading JudgeReading(std::error_code error, std::string content, std::uint64_t size,
                     const ContentCheck& holds) {
  if (error == NoSuchFile()) return {};
  if (!error && holds(content)) return {Reading::Found::Content, std::move(content), ""};
  if (error && !IsOfAnotherKind(error)) return {Reading::Found::Unreadable, "", error.message()};
  if (error == TooLarge()) {
    return {Reading::Found::Damage, "", fmt::format("it is {} bytes, {}", size, error.message())};
  }
  return {Reading::Found::Damage, "", error ? error.message() : "it is damaged"};
}

Reading Files::ReadKept(const std::string& name, std::uint64_t maxBytes,
                        const ContentCheck& holds) const {
  Reading reading;
  for (int tries = 0; tries < kReadTries; ++tries) {
    std::string content;
    std::uint64_t size = 0;
    const std::error_code error = ReadUpTo(name, maxBytes, content, size);
    reading = JudgeReading(error, std::move(content), size, holds);
    if (reading.found != Reading::Found::Unreadable) break;
  }
  return reading;
}

FileError Files::Replace(const std::string& name, std::string_view content) {
  std::string draft = name + std::string(kDraft);
  std::error_code error = WriteSynced(draft, content);
  // Only something that stands at the draft's name is written around, never a refusal that any
  // name would meet, such as a folder that may not be written to.
  if (IsInTheWay(error) && Exists(draft)) {
    const std::string other = AnotherDraftOf(name);
    const std::error_code otherError = WriteSynced(other, content);
    if (otherError != error) {
      draft = other;
      error = otherError;
    } else {
      Remove(other);
    }
  }
  if (error) {
    Remove(draft);
    return {draft, error};
  }
  if ((error = Rename(draft, name))) {
    Remove(draft);
    return {name, error};
  }
  if ((error = SyncFolder())) return {"the folder", error};
  return {};
}

std::string_view Files::DraftOf(std::string_view name) {
  const auto fileBefore = [name](std::size_t end) {
    const std::string_view drafted = name.substr(0, end);
    return drafted.size() > kDraft.size() && drafted.ends_with(kDraft)
               ? drafted.substr(0, drafted.size() - kDraft.size())
               : std::string_view();
  };
  if (name.ends_with(kDraft)) return fileBefore(name.size());
  if (name.size() <= kDraftDigits) return {};
  // The digits are written in lower case.
  const std::size_t dot = name.size() - kDraftDigits - 1;
  const std::string_view digits = name.substr(dot + 1);
  const bool drawn = name[dot] == '.' && std::all_of(digits.begin(), digits.end(), [](char digit) {
                       return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
                     });
  return drawn ? fileBefore(dot) : std::string_view();
}

std::error_code MemoryFiles::ReadUpTo(const std::string& name, std::uint64_t maxBytes,
                                      std::string& content, std::uint64_t& size) const {
  if (!Exists(name)) return NoSuchFile();
  size = contents.at(name).size();
  if (size > maxBytes) return TooLarge();
  content = contents.at(name);
  return {};
}

std::error_code MemoryFiles::Write(const std::string& name, std::string_view content) {
  contents[name] = content;
  return {};
}

std::error_code MemoryFiles::Remove(const std::string& name) const {
  contents.erase(name);
  return {};
}

std::error_code MemoryFiles::Rename(const std::string& from, const std::string& to) {
  auto file = contents.extract(from);
  if (!file) return NoSuchFile();
  contents[to] = std::move(file.mapped());
  return {};
}

}  // namespace recollect
