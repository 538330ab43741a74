// The few file operations that a safe save is made of, so that each can be made to fail in a test.
// On disk they are a `Folder`'s.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace recollect {

/// What went wrong, and at which file.
struct FileError {
  std::string name;
  std::error_code code;

  explicit operator bool() const { return static_cast<bool>(code); }
  std::string message() const { return name + ": " + code.message(); }
};

/// The files of one folder, by their names in it. An empty error code means success.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::string& name) const = 0;
  virtual std::error_code Read(const std::string& name, std::string& content) const = 0;
  virtual std::error_code Write(const std::string& name, std::string_view content) = 0;
  virtual std::error_code Sync(const std::string& name) = 0;
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  virtual std::error_code SyncFolder() = 0;

  /// Leaves `name` whole, with either its old or its new content, wherever it is interrupted. The
  /// new content is first written to a draft, "<name>.new", or, when something that cannot be
  /// cleared stands there, to another draft (see `IsDraft`).
  FileError Replace(const std::string& name, std::string_view content);

  /// Whether `name` is that of a draft, which only an interrupted `Replace` leaves behind.
  static bool IsDraft(std::string_view name);
};

class MemoryFiles : public Files {
 public:
  bool Exists(const std::string& name) const override { return contents.contains(name); }
  std::error_code Read(const std::string& name, std::string& content) const override;
  std::error_code Write(const std::string& name, std::string_view content) override;
  std::error_code Sync(const std::string&) override { return {}; }
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code SyncFolder() override { return {}; }

  std::map<std::string, std::string> contents;
};

}  // namespace recollect
