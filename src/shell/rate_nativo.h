// Asks for a rating in the store's own dialog, and opens the store's page where none appears.
#pragma once

#include <string>
#include <utility>

#include "foundation/singleton.h"

namespace recollect {

class RateNativo : public Singleton<RateNativo> {
 public:
  /// Does nothing while a request is running.
  void Rate();
  void SetIOSIDNumber(std::string iOSidNumber) { iOS_id_number = std::move(iOSidNumber); }

  /// The address of the store's page is these two joined.
  std::string androidRateUrl;
  std::string applicationId;

 private:
  void OnFocus(bool focused) override;
  void Launch(const std::string& ticket);
  void Finish(bool openStorePage);

  std::string iOS_id_number;
  bool androidRateRequested = false;
  /// No dialog has taken the focus since the request began.
  bool abrirUrl = false;
};

}  // namespace recollect
