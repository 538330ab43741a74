#include "host/files/json_store.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"

namespace recollect {
namespace {

using nlohmann::json;

constexpr const char* kFile = "prefs.json";
constexpr const char* kBackup = "prefs.json.bak";

template <class Number>
bool Fits(const json& number) {
  const auto value = number.get<double>();
  return value >= std::numeric_limits<Number>::lowest() &&
         value <= std::numeric_limits<Number>::max();
}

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
  return document.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
}

template <class T>
T ValueOr(const JsonStore::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

JsonStore::JsonStore(std::shared_ptr<Files> files) : files_(std::move(files)) {
  if (Load(kFile)) {
    savedText_ = Serialize(values_);
  } else if (Load(kBackup)) {
    LogWarning("Using the backup {}", kBackup);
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
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void JsonStore::Save() {
  if (!changed_) return;
  std::string text = Serialize(values_);
  if (text != savedText_ || saveFailed_) {
    FileError error = SetDamagedFilesAside();
    if (!error && !savedText_.empty()) {
      // Being unable to keep a backup is no reason to give up the progress itself.
      if (const auto backupError = files_->Replace(kBackup, savedText_)) {
        LogWarning("Cannot write {}: {}", kBackup, backupError.message());
      }
    }
    if (!error) error = files_->Replace(kFile, text);
    saveFailed_ = static_cast<bool>(error);
    if (error) return LogError("Cannot save {}: {}", kFile, error.message());
    savedText_ = std::move(text);
  }
  changed_ = false;
}

void JsonStore::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

bool JsonStore::Load(const std::string& name) {
  if (!files_->Exists(name)) return false;
  std::string text;
  const std::error_code error = files_->Read(name, text);
  if (auto values = error ? std::nullopt : Parse(text)) {
    values_ = std::move(*values);
    return true;
  }
  LogWarning("Setting {} aside: {}", name, error ? error.message() : "it is damaged");
  damaged_.push_back(name);
  return false;
}

FileError JsonStore::SetDamagedFilesAside() {
  for (; !damaged_.empty(); damaged_.pop_back()) {
    const std::string& name = damaged_.back();
    std::string aside = name + ".damaged";
    for (int n = 2; files_->Exists(aside); ++n) aside = fmt::format("{}.damaged{}", name, n);
    if (const auto error = files_->Rename(name, aside)) return {name, error};
  }
  return {};
}

}  // namespace recollect
