// Follows a link into the app, at its launch or while it runs. The query "challenges" leads to the
// daily goal on the menu; any other link is ignored.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace recollect {

/// It is made after the other managers, which a link at the launch already needs.
class ProcessDeepLinkManager : public Singleton<ProcessDeepLinkManager> {
 public:
  void onDeepLinkActivated(const std::string& url);

  /// The last link received.
  std::string deeplinkURL = "[none]";

 private:
  void OnCreate() override;
};

}  // namespace recollect
