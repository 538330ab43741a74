/*
 * Values are read into a map once, served and changed there, and written back as a whole by
 * `Save`. `Load` tries the main file and then the backup, and `Save` puts the last known good text
 * in the backup before it replaces the main file. If a file tried before a good one was found
 * could not be read, the store is unsettled: `Note` records changes, and `Save` must get through
 * `Settle`, which merges them into a fresh load, before it writes.
 */
#include "host/files/json_store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"
#include "host/files/kept_files.h"

namespace recollect {
namespace {

using nlohmann::json;

constexpr const char* kFile = kStoreFile;
constexpr const char* kBackup = kStoreBackup;
/// All thirty levels of every game come to a few kilobytes.
constexpr std::uint64_t kMaxBytes = std::uint64_t{8} * 1024 * 1024;

// Compares as double, which holds the limits of both int and float exactly: 2147483648 does not
// fit an int, nor 1e39 a float.
template <class Number>
bool Fits(const json& number) {
  const auto value = number.get<double>();
  return value >= std::numeric_limits<Number>::lowest() &&
         value <= std::numeric_limits<Number>::max();
}

// All or nothing: a single null, boolean, nested value or number out of range rejects the whole
// text, so that `Load` turns to the backup instead of dropping keys unnoticed.
std::optional<JsonStore::Values> Parse(const std::string& text) {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  JsonStore::Values values;
  for (const auto& [key, value] : document.get_ref<const json::object_t&>()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && Fits<int>(value)) {
      values.emplace(key, value.get<int>());
    } else if (value.is_number_float() && Fits<float>(value)) {
      values.emplace(key, value.get<float>());
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::string Serialize(const JsonStore::Values& values) {
  json document = json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // The map is sorted, so equal values give equal text, which `Save` relies on. Bytes that are not
  // UTF-8 become U+FFFD, where the default handler would throw.
  return document.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
}

// The type must match exactly: a key that holds the int 3 gives `GetFloat` its fallback, not 3.0.
template <class T>
T ValueOr(const JsonStore::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

JsonStore::JsonStore(std::shared_ptr<Files> files) : files_(std::move(files)) {
  const Loaded loaded = Load();
  values_ = loaded.values;
  settled_ = loaded.settled;
  if (settled_ && loaded.from == kFile) {
    savedText_ = Serialize(values_);
  } else if (loaded.from == kBackup) {
    LogWarning("Using the backup {}", kBackup);
    // Makes the next `Save` write the main file again. `savedText_` is still empty, so that save
    // leaves the good backup alone.
    changed_ = true;
  }
  if (const auto error = SetDamagedFilesAside()) {
    LogWarning("Cannot set a damaged file aside: {}", error.message());
  }
}

int JsonStore::GetInt(std::string_view key, int fallback) const {
  return ValueOr(values_, key, fallback);
}

float JsonStore::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(values_, key, fallback);
}

std::string JsonStore::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(values_, key, std::string(fallback));
}

void JsonStore::SetFloat(std::string_view key, float value) {
  // JSON cannot say infinity or NaN: the whole file would read as damaged.
  if (!std::isfinite(value)) return LogError("Cannot store {} under \"{}\"", value, key);
  Set(key, value);
}

void JsonStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void JsonStore::DeleteKey(std::string_view key) {
  Note(key, std::nullopt);
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void JsonStore::Save() {
  if (!changed_) return;
  if (!settled_ && !Settle()) {
    saveFailed_ = true;
    return LogError("Cannot save {} before what is saved can be read", kFile);
  }
  std::string text = Serialize(values_);
  // Setting 1, then 2, then 1 again gives the saved text, and nothing is written. After a failed
  // save equal text proves nothing, so it is written anyway.
  if (text != savedText_ || saveFailed_) {
    // Comes before both writes, which would otherwise replace a damaged file that is still to be
    // kept.
    FileError error = SetDamagedFilesAside();
    if (!error && !savedText_.empty()) {
      // Being unable to keep a backup is no reason to give up the progress itself.
      if (const auto backupError = files_->Replace(kBackup, savedText_)) {
        LogWarning("Cannot write {}: {}", kBackup, backupError.message());
      }
    }
    if (!error) error = files_->Replace(kFile, text);
    saveFailed_ = static_cast<bool>(error);
    // `changed_` and `savedText_` stay as they were, so the next `Save` tries again and the backup
    // still gets the last good text.
    if (error) return LogError("Cannot save {}: {}", kFile, error.message());
    savedText_ = std::move(text);
  }
  changed_ = false;
}

void JsonStore::Set(std::string_view key, Value value) {
  // Must come before the assignment, because `Note` looks up the old value in `values_`.
  Note(key, value);
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void JsonStore::Note(std::string_view key, std::optional<Value> value) {
  if (settled_) return;
  const auto found = values_.find(key);
  // `try_emplace` keeps the first `before`: a key seen as 1, then set to 2 and to 3, is noted as 1
  // and 3. An empty `before` means no such key, an empty `after` a deleted one.
  const auto [change, first] = changesUnsettled_.try_emplace(
      std::string(key),
      Change{found == values_.end() ? std::nullopt : std::optional(found->second), std::nullopt});
  change->second.after = std::move(value);
}

bool JsonStore::Settle() {
  const Loaded loaded = Load();
  if (!loaded.settled) return false;
  values_ = loaded.values;
  savedText_ = loaded.from == kFile ? Serialize(values_) : "";
  // If this run saw 5 and set 7, a file that holds 5 gets 7, but one that holds 9 keeps 9.
  for (auto& [key, change] : std::exchange(changesUnsettled_, {})) {
    const auto found = values_.find(key);
    const auto saved = found == values_.end() ? std::nullopt : std::optional(found->second);
    // What was saved meanwhile, or before, and not seen by this run, wins.
    if (saved != change.before) continue;
    if (change.after) {
      values_.insert_or_assign(key, std::move(*change.after));
    } else {
      values_.erase(key);
    }
  }
  settled_ = true;
  return true;
}

JsonStore::Loaded JsonStore::Load() {
  Loaded loaded;
  for (const char* name : {kFile, kBackup}) {
    std::optional<Values> values;
    // The check also fills `values`, so accepted text is not parsed a second time.
    const Reading reading = files_->ReadKept(name, kMaxBytes, [&](const std::string& text) {
      return (values = Parse(text)).has_value();
    });
    switch (reading.found) {
      case Reading::Found::Content:
        loaded.values = std::move(*values);
        loaded.from = name;
        return loaded;
      case Reading::Found::Damage:
        LogWarning("Setting {} aside: {}", name, reading.why);
        // `Settle` calls `Load` again, which may meet the same damage. A name listed twice would
        // be renamed twice, and the second time nothing would be there.
        if (std::find(damaged_.begin(), damaged_.end(), name) == damaged_.end()) {
          damaged_.push_back(name);
        }
        break;
      case Reading::Found::Unreadable:
        LogWarning("Cannot read {}, which is kept as it is: {}", name, reading.why);
        loaded.settled = false;
        break;
      case Reading::Found::Nothing: break;
    }
  }
  return loaded;
}

FileError JsonStore::SetDamagedFilesAside() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    const std::string& name = damaged_.back();
    std::string aside = name + ".damaged";
    // Renaming onto an existing name would replace it, so a free one is sought:
    // `prefs.json.damaged`, then `prefs.json.damaged2`, `prefs.json.damaged3`.
    for (int n = 2; files_->Exists(aside); ++n) aside = fmt::format("{}.damaged{}", name, n);
    if (const auto error = files_->Rename(name, aside)) return {name, error};
  }
  return {};
}

}  // namespace recollect
