/*
 * Runs a level as a chain of routines and taps. InitGame builds the wheel and draws the whole
 * sequence at once; Countdown then leads to MemorizePreTime, which shows one colour more each time
 * and hands the turn to the player. PressColor judges the taps and leads back to MemorizePreTime
 * or on to the final score. `inGameStatus_` decides whether taps count, and `sequenceIndex_`
 * serves the showing first and the player afterwards.
 */
#include "games/tap_colors/manager.h"

#include "engine/random.h"
#include "engine/runtime.h"
#include "games/common/aspect_factor.h"
#include "games/common/game_screen.h"

namespace recollect {
namespace {

constexpr ByAspect kPanelSize{300, 500};
constexpr float kPanelY = -46;
constexpr float kEndPanelSize = 230;
constexpr float kEndPanelY = 52;
constexpr int kWinTexts = 4;

}  // namespace

TC_GameManager::TC_GameManager()
    : LevelGameOf({.game = MemoryGames::TapColors, .prefix = "TC", .tutorialAtEnd = true}) {}

void TC_GameManager::OnSelectorBuilt() { SpriteAtlas("tap_colors").Prepare(); }

void TC_GameManager::InitGame() {
  SetGamePanel();
  SetWinAnimationCurves();
  sequence_ = level().CreateSequence(Rng());
  correctTaps_ = 0;
  sequenceIndex_ = -1;
  // MemorizePreTime adds one before it shows anything, so -1 makes the first phase end at index 0,
  // one colour long.
  currentSequenceMax_ = -1;
  StartRoutine(Countdown());
  StartedPlaying();
}

void TC_GameManager::SetGamePanel() {
  canvasGamePanel_->DestroyChildren();
  panel_ = AddColorPanel(*canvasGamePanel_, level().panelMode_);
  for (const auto& lamp : panel_->buttons_) {
    TC_ColorButtonScript& button = *lamp;
    button.input_->Pressed.Subscribe(button, [this, &button] { PressButton(button); });
    button.input_->Released.Subscribe(button, [this, &button] {
      // After a tap that ends the level the release is ignored, and the lamp goes dark when its
      // own time is up.
      if (TakesTaps()) button.PointerUp();
    });
  }
}

void TC_GameManager::SetWinAnimationCurves() {
  const float size = kPanelSize.At(AspectFactor());
  canvasGamePanel_->SetSize({size, size}).SetPosition({0, kPanelY});
  WinClip()
      .Curve(kContentPath, Property::Width, {{0, size}, {1, kEndPanelSize}})
      .Curve(kContentPath, Property::Height, {{0, size}, {1, kEndPanelSize}})
      .Curve(kContentPath, Property::Y, {{0, kPanelY}, {1, kEndPanelY}});
}

Routine TC_GameManager::Countdown() {
  inGameStatus_ = TC_InGameStatus::Countdown;
  Prompt("TC_getready");
  panel_->TurnAllOn();
  panel_->TimeBar->node().Show();
  co_await panel_->TimeBar->CountDown(getReadyTime_);
  PlayTick();
  panel_->TimeBar->node().Hide();
  panel_->TurnAllOff();
  co_await MemorizePreTime();
}

Routine TC_GameManager::MemorizePreTime() {
  inGameStatus_ = TC_InGameStatus::ModelSequence;
  Prompt("TC_memorize");
  ++currentSequenceMax_;
  ShowRound(currentSequenceMax_ + 1, level().maxPhase_);
  co_await Seconds(preModelSequenceTime_);
  // In the third phase `currentSequenceMax_` is 2, so indexes 0, 1 and 2 are shown, with a dark
  // pause before the second and the third. The pause is what separates a colour that comes twice
  // running.
  for (sequenceIndex_ = 0; sequenceIndex_ <= currentSequenceMax_; ++sequenceIndex_) {
    if (sequenceIndex_ > 0) co_await Seconds(modelSequence_DarkTime_);
    co_await ShowNextSequenceColor();
  }
  PlayersTurn();
}

Routine TC_GameManager::ShowNextSequenceColor() {
  const TC_GameColors color = sequence_[sequenceIndex_];
  PlaySound(panel_->TurnOn(color).clip_);
  co_await Seconds(modelSequence_LightTime_);
  panel_->TurnOff(color);
}

void TC_GameManager::PlayersTurn() {
  OfferTutorial();
  inGameStatus_ = TC_InGameStatus::Playing;
  Prompt("TC_repeat");
  sequenceIndex_ = 0;
}

bool TC_GameManager::TakesTaps() const { return inGameStatus_ == TC_InGameStatus::Playing; }

void TC_GameManager::PressButton(TC_ColorButtonScript& button) {
  if (!TakesTaps()) return;
  // This may end the turn, but the tone and the light still follow, so a wrong lamp lights up too.
  PressColor(button.color_);
  PlaySound(button.clip_);
  button.PointerDown(colorPressLightTime_);
}

void TC_GameManager::PressColor(TC_GameColors color) {
  if (color != sequence_[sequenceIndex_]) {
    PlaySound(errorClip_);
    panel_->ShowErrorLight();
    return ComputeFinalScore();
  }
  ++correctTaps_;
  // With three phases and `currentSequenceMax_` at 1, the tap at index 0 moves on to index 1, and
  // the tap there starts the next phase because 2 < 3. At `currentSequenceMax_` 2 the last tap
  // finds 3 < 3 false and completes the level.
  if (sequenceIndex_ < currentSequenceMax_) {
    ++sequenceIndex_;
  } else if (currentSequenceMax_ + 1 < level().maxPhase_) {
    GoodSequence();
  } else {
    panel_->Discoteque(discoLightTIme_);
    ComputeFinalScore();
  }
}

void TC_GameManager::GoodSequence() {
  WithdrawTutorial();
  StartRoutine(MemorizePreTime());
}

void TC_GameManager::ComputeFinalScore() {
  inGameStatus_ = TC_InGameStatus::EndAnimation;
  FinishLevel(TapColorsScore(level().maxPhase_, correctTaps_));
}

std::string TC_GameManager::EndTextCode() const {
  return Won() ? "TC_levelcompleted_" + std::to_string(Rng().Range(1, kWinTexts + 1)) : "TC_fail";
}

}  // namespace recollect
