// The few file operations that a safe save is made of, so that each can be made to fail in a test.
// On disk they open files as `OpenFile` does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace recollect {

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

  /// Leaves `name` whole, with either its old or its new content, wherever it is interrupted.
  std::error_code Replace(const std::string& name, std::string_view content);
};

class DiskFiles : public Files {
 public:
  /// Whether a link in a file's place is read through. It never is for a file of the data folder.
  enum class Links { Refused, Followed };

  explicit DiskFiles(std::string folder, Links links = Links::Refused)
      : folder_(std::move(folder)), links_(links) {}

  bool Exists(const std::string& name) const override;
  std::error_code Read(const std::string& name, std::string& content) const override;
  std::error_code Write(const std::string& name, std::string_view content) override;
  std::error_code Sync(const std::string& name) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code SyncFolder() override;

 private:
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
  Links links_;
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
