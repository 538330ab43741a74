/*
 * Lets listeners of `OnSaveStore` write their pending values, then saves the store on pause or
 * quit; a change of scene raises the signal without saving.
 */
#include "shell/data_saver.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "shell/scene_loader.h"

namespace recollect {
namespace {

void SaveStore() {
  // Listeners come first, or their values would miss this save.
  DataSaver::OnSaveStore.Raise();
  Prefs().Save();
  LogInfo("[DataSaver] Store saved");
}

}  // namespace

void DataSaver::OnCreate() {
  SceneLoader::Instance->OnSceneChange.Subscribe(
      *this, [](const std::string&, const std::string&) { OnSaveStore.Raise(); });
}

void DataSaver::OnPause(bool paused) {
  if (paused) SaveStore();
}

void DataSaver::OnQuit() { SaveStore(); }

}  // namespace recollect
