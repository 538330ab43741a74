// The few file operations that a safe save is made of, so that each can be made to fail in a test.
// On disk they are a `Folder`'s.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "host/files/open_file.h"

namespace recollect {

/// What went wrong, and at which file.
struct FileError {
  std::string name;
  std::error_code code;

  explicit operator bool() const { return static_cast<bool>(code); }
  std::string message() const { return name + ": " + code.message(); }
};

/// What reading one of the game's own files found. Only bytes read whole that are not what the file
/// should hold are damage, and so is something other than a file of the game's own at its name. A
/// file that could not be read for a passing reason (no descriptor or memory to spare, an error of
/// the disk) is neither damaged nor missing: it is left as it is, and never replaced by something
/// older or emptier.
struct Reading {
  enum class Found { Nothing, Content, Damage, Unreadable };

  Found found = Found::Nothing;
  std::string content;  ///< With `Content`.
  std::string why;      ///< With `Damage` and `Unreadable`, for the log.
};

/// Says whether bytes read whole are what a file should hold.
using ContentCheck = std::function<bool(const std::string& content)>;

/// Judges what reading a file found, from the error of opening or reading it and the size that it
/// had: the one place that says what damage is.
Reading JudgeReading(std::error_code error, std::string content, std::uint64_t size,
                     const ContentCheck& holds);

/// The files of one folder, by their names in it. An empty error code means success.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(const std::string& name) const = 0;
  /// Reads the whole file, but nothing of one that holds more than `maxBytes`: that is
  /// `TooLarge()`.
  std::error_code Read(const std::string& name, std::string& content,
                       std::uint64_t maxBytes = kLargestFile) const {
    std::uint64_t size = 0;
    return ReadUpTo(name, maxBytes, content, size);
  }
  virtual std::error_code Write(const std::string& name, std::string_view content) = 0;
  /// `Write`, and makes the file durable through the descriptor that wrote it, so that no error of
  /// writing it back to the disk is missed.
  virtual std::error_code WriteSynced(const std::string& name, std::string_view content) = 0;
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  /// Removes what stands at the name, a folder only when it is empty. Nothing there is no error.
  virtual std::error_code Remove(const std::string& name) const = 0;
  virtual std::error_code SyncFolder() = 0;

  /// Reads one of the game's own files, which the game never makes larger than a small part of
  /// `maxBytes`, and judges what it found. A passing error is tried again once at once.
  Reading ReadKept(const std::string& name, std::uint64_t maxBytes,
                   const ContentCheck& holds) const;

  /// Leaves `name` whole, with either its old or its new content, wherever it is interrupted. The
  /// new content is first written to a draft, "<name>.new", or, when something that cannot be
  /// cleared stands there, to another draft (see `DraftOf`). A draft that does not become `name` is
  /// removed.
  FileError Replace(const std::string& name, std::string_view content);

  /// The name of the file of which `name` is a draft, which only an interrupted `Replace` leaves
  /// behind; empty when it is none.
  static std::string_view DraftOf(std::string_view name);

 protected:
  /// `Read`, which also tells the size of a file that is too large.
  virtual std::error_code ReadUpTo(const std::string& name, std::uint64_t maxBytes,
                                   std::string& content, std::uint64_t& size) const = 0;
};

class MemoryFiles : public Files {
 public:
  bool Exists(const std::string& name) const override { return contents.contains(name); }
  std::error_code Write(const std::string& name, std::string_view content) override;
  std::error_code WriteSynced(const std::string& name, std::string_view content) override {
    return MemoryFiles::Write(name, content);
  }
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& name) const override;
  std::error_code SyncFolder() override { return {}; }

  /// Mutable as a folder's files are: removing one changes no `Files` object.
  mutable std::map<std::string, std::string> contents;

 protected:
  std::error_code ReadUpTo(const std::string& name, std::uint64_t maxBytes, std::string& content,
                           std::uint64_t& size) const override;
};

}  // namespace recollect
