/*
 * Plays a short animated banner with a sound for a right or wrong round. IniciarAcierto sets the
 * colour, mark and text, then starts the clip, which itself shows and hides the banner's body.
 */
#include "games/common/round_banner.h"

#include "engine/pointer_target.h"
#include "foundation/audio_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Vec2 kBannerSize{240, 52};
constexpr float kMarkSize = 34;

}  // namespace

void Ctrl_FinRonda::IniciarAcierto(bool acierto) {
  imgFondo->SetColor(acierto ? palette::kRight : palette::kWrong);
  spriteAcierto->SetActive(acierto);
  spriteFallo->SetActive(!acierto);
  label->SetTextCode(acierto ? "round_right" : "round_wrong");
  AudioManager::Instance->PlaySound(acierto ? audioAcierto : audioFallo, 1);
  animator->Play("iniciar");
}

void Ctrl_FinRonda::Hide() {
  // Stopped first, since a running clip drives the body's active state and could show it again.
  animator->Stop();
  imgFondo->node().Hide();
}

Ctrl_FinRonda& AddRoundBanner(Node& parent) {
  Node& holder =
      parent.AddChild("RoundResult").Place(anchor::kTop, {0, -kHeaderHeight - 4}, kBannerSize);
  // The component and its animator sit on the holder, which stays active while the clip switches
  // the body off.
  auto& banner = holder.Add<Ctrl_FinRonda>();
  Node& body = holder.AddChild("RoundBanner").Hide();
  body.Add<PointerTarget>(Catch::Drawn);
  banner.imgFondo = body.Add<Slab>(palette::kRight, kRound);

  Node& mark = body.AddChild("Mark").DockLeft(kMarkSize, {.left = 8, .bottom = kLip});
  // Both marks share one place, and IniciarAcierto leaves just one of them active.
  banner.spriteAcierto = AddMark(mark, true, kMarkSize);
  banner.spriteFallo = AddMark(mark, false, kMarkSize);
  Text& label = AddLabel(body, "Label", "round_right", type::kHeading.Colored(palette::kWhite));
  banner.label = label.node().Fill({kMarkSize + 12, 24, 4, 4 + kLip}).Get<SetText>();

  banner.animator = holder.Add<Animator>();
  // The curves find the body by its name "RoundBanner". It grows to full size in 0.25 s, holds
  // until 1.25 s, and has shrunk away at 1.45 s, just as it turns inactive.
  banner.animator->AddClip("iniciar")
      .Curve("RoundBanner", Property::Active, {{0, 1}, {1.45f, 0}})
      .Curve("RoundBanner", Property::Scale,
             {{0, 0.4f}, {0.25f, 1, Ease::OutBack}, {1.25f, 1}, {1.45f, 0, Ease::InBack}});
  return banner;
}

}  // namespace recollect
