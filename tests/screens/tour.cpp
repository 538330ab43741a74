/*
 * Sets up the app for a tour and carries the tests through languages, screen sizes and scenes. The
 * visits nest: a language is set first, then each size, then the screen is inspected and, if
 * still, rested at. Faults found by the inspector and the rest guard are gathered along the way
 * and become test failures only in TearDown, so one bad screen does not end the tour.
 */
#include "screens/tour.h"

#include "ads/ad_phases.h"
#include "app/app.h"
#include "foundation/localization.h"
#include "host/services/local_clients.h"
#include "support/scripted_ad_client.h"

namespace recollect {

Tour::Tour(MemoryGames game) : GameTest(game) {
  // Both values are written in the constructor, before the app is launched and can read them.
  Prefs().SetInt(AdPhases::PLAYED_TIME_PPKEY, 100'000);
  Prefs().SetInt("RateShown", 1);
}

void Tour::Assemble() {
  // The app's data goes into the fixture's own temporary folder, so tests do not share it.
  InstallLocalClients(host(), {.dataFolder = std::make_shared<Folder>(folder_.path())});
  host().clients().notResponding = std::make_shared<ScriptedDetector>();
  AddAppScenes(engine());
}

void Tour::TearDown() {
  for (const std::string& fault : inspector.faults()) ADD_FAILURE() << fault;
  for (const std::string& fault : rests.faults()) ADD_FAILURE() << fault;
}

void Tour::InEveryLanguage(const std::function<void()>& visit) {
#ifdef RECOLLECT_SANITIZE
  const std::vector languages{Language::Russian};
#else
  const std::vector<Language> languages = Localization::Instance->languages();
#endif
  for (const Language language : languages) {
    SCOPED_TRACE(NameOf(language));
    Localization::Instance->SetLanguage(language);
    visit();
    // This stops at a failed assertion, not at an inspector's fault. It looks at the whole test,
    // so after one failure every later tour makes a single visit.
    if (HasFailure()) return;
  }
}

void Tour::AtEverySize(const std::function<void()>& visit) {
  for (const Vec2 size : kScreenSizes) {
    SCOPED_TRACE(size.x);
    Resize(size);
    visit();
    if (HasFailure()) return;
  }
}

void Tour::Inspect(std::string_view name, Stop stop) {
  inspector.Inspect(ShotName(name));
  if (stop == Stop::Still) rests.RestAt(ShotName(name));
}

void Tour::InspectAtEverySize(std::string_view name, Stop stop) {
  AtEverySize([&] { Inspect(name, stop); });
}

void Tour::InspectEveryWay(std::string_view name, Stop stop) {
  InEveryLanguage([&] { InspectAtEverySize(name, stop); });
}

std::string Tour::ShotName(std::string_view name) {
  // Language and width are read at the moment of the call, so a name has to be made after both are
  // set.
  return fmt::format("{}-{}-{}", name, NameOf(Localization::Instance->language()),
                     host().display().size.x);
}

void Tour::JumpTo(std::string_view scene) {
  TheScenes().Load(scene);
  StepFrames(2);
}

}  // namespace recollect
