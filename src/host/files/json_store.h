// The key-value store as one flat JSON object in prefs.json, with the version before it kept as a
// backup. Whatever fails, and whenever the program dies, what was saved can be read again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/files/files.h"
#include "platform/key_value_store.h"

namespace recollect {

class JsonStore : public KeyValueStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Reads the saved values. A damaged file is set aside and the backup is used. While a file that
  /// comes before the one used cannot be read, the store plays from the next one that can, and
  /// writes nothing: each save first tries to read again, and puts this run's changes over what
  /// it finds, but for those keys whose saved value this run never saw.
  explicit JsonStore(std::shared_ptr<Files> files);

  bool HasKey(std::string_view key) const override { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;

  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  void Save() override;

  const Values& values() const { return values_; }

 private:
  /// The values of the file, or of the backup where the file is missing or damaged, and which of
  /// the two they come from; noted damaged files are to be set aside.
  struct Loaded {
    Values values;
    const char* from = nullptr;
    bool settled = true;  ///< False when a file that comes before could not be read.
  };

  void Set(std::string_view key, Value value);
  Loaded Load();
  /// What this run changed while unsettled: the value that it saw first, and the one it left.
  struct Change {
    std::optional<Value> before;
    std::optional<Value> after;
  };

  void Note(std::string_view key, std::optional<Value> value);
  /// Loads again, and puts this run's changes over what it found. False while it cannot.
  bool Settle();
  FileError SetDamagedFilesAside();

  std::shared_ptr<Files> files_;
  Values values_;
  bool changed_ = false;
  bool saveFailed_ = false;  ///< prefs.json may then hold either version.
  std::string savedText_;    ///< What prefs.json is known to hold; empty when there is no good one.
  std::vector<std::string> damaged_;  ///< Files that must be moved before anything is written.
  /// Whether the values come from the file that a save replaces, rather than from one that could be
  /// read in its place; until then, what this run changed.
  bool settled_ = true;
  std::map<std::string, Change, std::less<>> changesUnsettled_;
};

}  // namespace recollect
