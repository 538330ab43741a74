// A real folder, open by its descriptor, and every operation on what is in it. Anyone who can write
// to the data folder can put something else where a file or a folder of the game's should be, so
// each operation takes a single name in this folder, never a path, and refuses a link there; a
// folder below is reached only through `Subfolder`, which opens nothing but a real folder.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/files.h"
#include "host/files/open_file.h"

namespace recollect {

class Folder : public Files {
 public:
  /// Whether links in the folder are followed. Never in the data folder; the bundled assets, which
  /// nobody but their installer can change, may be links, and are named by paths.
  enum class Links { Refused, Followed };
  enum class Making { Never, InPlaceOfAnythingElse };

  /// `path` is the player's own, so links on the way there are followed. When the folder cannot
  /// be opened, every operation fails with `error()`.
  explicit Folder(const std::string& path, Links links = Links::Refused);

  std::error_code error() const { return error_; }
  /// For the lock that the kernel holds on it.
  int descriptor() const { return *folder_; }

  bool Exists(const std::string& name) const override;
  std::error_code Write(const std::string& name, std::string_view content) override;
  std::error_code WriteSynced(const std::string& name, std::string_view content) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code SyncFolder() override;

  Descriptor Open(const std::string& name, Opening opening, std::error_code& error) const;
  /// What stands at the name itself, never at the end of a link.
  std::error_code StatusOf(const std::string& name, struct stat& status) const;
  /// A link is removed, never its target.
  std::error_code Remove(const std::string& name) const override;
  /// Marks what stands at the name as changed now, so that it counts as the newest.
  std::error_code Touch(const std::string& name) const;
  /// The names in the folder, in no order.
  std::vector<std::string> List() const;
  /// A named pipe of this user's, in place of an earlier pipe.
  std::error_code MakePipe(const std::string& name) const;
  /// The real folder at the name. Anything else there is in the way: with `InPlaceOfAnythingElse`
  /// the link itself, or the file, is removed, which is logged, and the folder made afresh.
  Folder Subfolder(const std::string& name, Making making) const;
  /// Removes what interrupted saves of the files that `isOwn` names left behind (see
  /// `Files::DraftOf`), and logs each by name, as it does what cannot be removed.
  void ClearDrafts(const std::function<bool(std::string_view file)>& isOwn) const;

 protected:
  std::error_code ReadUpTo(const std::string& name, std::uint64_t maxBytes, std::string& content,
                           std::uint64_t& size) const override;

 private:
  Folder(Descriptor folder, std::error_code error, Links links);
  std::error_code WriteFile(const std::string& name, std::string_view content, bool synced);
  /// Either the error of the folder itself, or of a name that is more than a name in it.
  std::error_code Refusal(const std::string& name) const;

  Descriptor folder_;
  std::error_code error_;
  Links links_;
};

}  // namespace recollect
