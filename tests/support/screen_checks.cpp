/*
 * Judges a laid-out screen from the draw order's list of placed nodes and from trial hit tests.
 * HiddenControls launches the app, lays out the stage and compares each control of one scene with
 * the pictures drawn after it. ScreenInspector::Look runs that check first, then judges texts and
 * positions, gathering faults in a set so that a repeated one is kept once. Positions are judged
 * only for nodes that stayed put between two looks in different frames, which is why Inspect steps
 * and looks twice before it shoots.
 */
#include "support/screen_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/draw_order.h"
#include "engine/graphic.h"
#include "engine/pointer_target.h"
#include "engine/runtime.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "theme/metrics.h"

namespace recollect {
namespace {

/// A piece that pops reaches this share of itself beyond its place for a moment.
constexpr float kSwell = 0.05f;
/// In pixels, for rounding.
constexpr float kSlack = 1;
/// Where a control must be free, in shares of its size from its centre. A round one has them all.
constexpr std::array<Vec2, 5> kProbes{
    {{0, 0}, {-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}}};

// Allows one pixel of rounding in each dimension: an inner rectangle 100 wide still counts as held
// when 99 of it are shared.
bool Holds(Rect outer, Rect inner) {
  const Rect shared = outer.Intersection(inner);
  return shared.width >= inner.width - kSlack && shared.height >= inner.height - kSlack;
}

// A node counts as below itself. A null node gives false, since the climb ends at once.
bool IsAtOrBelow(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node != nullptr;
}

// Starts at the node itself, so a scroll view is its own answer; null means that nothing around
// the node scrolls.
const Node* ScrollViewAround(const Node* node) {
  while (node && !node->Get<ScrollView>()) node = node->parent();
  return node;
}

bool CanBePressed(const PlacedNode& placed) {
  return placed.target && placed.takesPointer && placed.target->IsControl() &&
         placed.target->interactable();
}

/// The node that takes a press meant for this one. Scrolling frees it from what stands still, and
/// a cover is meant to take it.
const Node* CoverOf(const PlacedNode& placed, DrawOrder& order) {
  const Node* list = ScrollViewAround(placed.node);
  for (const Vec2 probe : kProbes) {
    // The probes are scaled in the node's own space and then mapped, so they follow whatever
    // transform toPixels holds. On a 100 by 100 control the outer ones lie 30 from the centre each
    // way, about 42 in all, which is inside a circle of radius 50.
    const Vec2 pixel = placed.toPixels(probe * placed.size);
    // A probe that is clipped away counts as free, because nobody can see or press the control
    // there.
    const PointerTarget* hit = placed.clip.Contains(pixel) ? order.HitTest(pixel) : nullptr;
    if (!hit || hit->covers() || IsAtOrBelow(&hit->node(), placed.node)) continue;
    // For a control in a list, only a target within the same list counts, as that one scrolls
    // along with it.
    if (!list || IsAtOrBelow(&hit->node(), list)) return &hit->node();
  }
  return nullptr;
}

/// Whether something at or below the node is seen at that pixel.
bool DrawsAt(const std::vector<PlacedNode>& nodes, const Node& node, Vec2 pixel) {
  // Looks at clip and rectangle only, not at opacity order: a node drawn over by another still
  // counts as drawing there.
  return std::any_of(nodes.begin(), nodes.end(), [&](const PlacedNode& placed) {
    return placed.Draws() && placed.clip.Contains(pixel) && placed.PixelRect().Contains(pixel) &&
           IsAtOrBelow(placed.node, &node);
  });
}

/// A control that can be seen, whose press goes to something that draws nothing there. A cover is
/// meant to take what it takes.
void NoteIfDead(const std::vector<PlacedNode>& nodes, const PlacedNode& control, DrawOrder& order,
                std::vector<std::string>& faults) {
  const Vec2 centre = control.PixelRect().Centre();
  if (!control.clip.Contains(centre)) return;
  const PointerTarget* hit = order.HitTest(centre);
  // Four ways to be fine: nothing is hit, a cover is hit, the control's own subtree is hit, or the
  // picture shows why, either because the control draws nothing at its centre or because the taker
  // does.
  if (!hit || hit->covers() || IsAtOrBelow(&hit->node(), control.node) ||
      !DrawsAt(nodes, *control.node, centre) || DrawsAt(nodes, hit->node(), centre)) {
    return;
  }
  faults.push_back(fmt::format("{} does not answer: {}, which draws nothing there, takes its press",
                               control.node->Path(), hit->node().Path()));
}

/// What a cover's control draws beyond the control's own rectangle belongs to the cover, and
/// a press there must not go through it.
void NoteHoles(const std::vector<PlacedNode>& nodes, std::size_t picture, DrawOrder& order,
               std::vector<std::string>& faults) {
  // Points just inside the middle of each side: for a picture seen 100 wide, 45 from its centre,
  // so 5 within the edge.
  constexpr std::array<Vec2, 4> kEdges{{{-0.45f, 0}, {0.45f, 0}, {0, -0.45f}, {0, 0.45f}}};
  const PlacedNode& placed = nodes[picture];
  // The index in within leads to an entry whose target is read unchecked, so kNoEntry has to be
  // ruled out first. A node that has such an entry is taken to have a cover too.
  if (placed.within == kNoEntry || !nodes[placed.within].target->IsControl() || !placed.Draws()) {
    return;
  }
  const Node* cover = &placed.cover->node();
  const Node* control = nodes[placed.within].node;
  const Rect seen = placed.PixelRect().Intersection(placed.clip);
  const Rect rect = control->PixelRect();
  // Grown by the slack on every side, so that a picture which overshoots its control by a rounding
  // error is not tested there.
  const Rect onControl{rect.x - kSlack, rect.y - kSlack, rect.width + 2 * kSlack,
                       rect.height + 2 * kSlack};
  if (seen.IsEmpty()) return;
  for (const Vec2 edge : kEdges) {
    const Vec2 pixel = seen.Centre() + edge * Vec2{seen.width, seen.height};
    if (onControl.Contains(pixel)) continue;
    const PointerTarget* hit = order.HitTest(pixel);
    if (hit && IsAtOrBelow(&hit->node(), cover)) continue;
    // The list is in drawing order, so what follows this picture lies over it. If something else
    // is seen at that pixel, the press is no longer this picture's concern.
    const bool drawnOver =
        std::any_of(nodes.begin() + picture + 1, nodes.end(), [&](const auto& p) {
          return p.Draws() && p.clip.Contains(pixel) && p.PixelRect().Contains(pixel);
        });
    if (drawnOver) continue;
    faults.push_back(fmt::format("{} lets a press beside {} through {} to {}", placed.node->Path(),
                                 control->name(), cover->Path(),
                                 hit ? hit->node().Path() : "nothing"));
    // One leaking side is enough; the others would only repeat the same picture.
    return;
  }
}

}  // namespace

std::vector<std::string> HiddenControls(Simulator& app, std::string_view scene) {
  constexpr float kHides = 0.5f;
  constexpr float kLarger = 2;
  const auto area = [](Rect rect) { return rect.width * rect.height; };
  const auto hides = [](const PlacedNode& placed) {
    // Opacity and the colour's alpha multiply: 0.8 times 0.6 is 0.48, which hides nothing.
    if (!placed.graphic || placed.opacity * placed.graphic->color().a < kHides) return false;
    const auto* shape = dynamic_cast<const Shape*>(placed.graphic);
    return shape ? shape->outline() <= 0 : !dynamic_cast<const Text*>(placed.graphic);
  };
  // Climbs to the ancestor directly under the root and compares its name, so a node elsewhere
  // under the root, such as one kept across scenes, is left out.
  const auto inScene = [scene](const Node* node) {
    while (node->parent() && node->parent()->parent()) node = node->parent();
    return node->name() == scene;
  };

  app.Launch();
  // Rectangles and hit tests below depend on the layout, so it has to be brought up to date before
  // the nodes are read.
  app.engine().stage().LayOut();
  DrawOrder& order = app.engine().drawOrder();
  const std::vector<PlacedNode>& nodes = order.Nodes();
  // The pictures that hide what lies below them, in drawing order, and where they can be seen.
  struct Hiding {
    std::size_t index;
    Rect seen;
  };
  std::vector<Hiding> hiding;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (hides(nodes[i])) hiding.push_back({i, nodes[i].PixelRect().Intersection(nodes[i].clip)});
  }
  std::vector<std::string> faults;
  // Both lists ascend by index, so this start only ever moves forward. From it on, each hiding
  // picture is drawn after the current piece.
  auto later = hiding.begin();
  for (std::size_t piece = 0; piece < nodes.size(); ++piece) {
    // Comes before the filter for pressable nodes, because the pictures it tests need not take
    // presses themselves.
    if (nodes[piece].within != kNoEntry && inScene(nodes[piece].node))
      NoteHoles(nodes, piece, order, faults);
    if (!CanBePressed(nodes[piece]) || !inScene(nodes[piece].node)) continue;
    const Rect seen = nodes[piece].PixelRect().Intersection(nodes[piece].clip);
    if (seen.IsEmpty()) continue;
    while (later != hiding.end() && later->index <= piece) ++later;
    const auto over = std::find_if(later, hiding.end(), [&](const Hiding& other) {
      // Compares visible parts: a control seen as 50 by 50 needs a picture showing at least 5,000
      // square pixels that also holds it.
      return area(other.seen) >= kLarger * area(seen) && Holds(other.seen, seen) &&
             !IsAtOrBelow(nodes[other.index].node, nodes[piece].node);
    });
    if (over == hiding.end()) {
      NoteIfDead(nodes, nodes[piece], order, faults);
      continue;
    }
    // A picture that catches the pointer itself keeps it from what it holds.
    const PlacedNode& cover = nodes[over->index];
    // A fault only if the press still arrives at this very control; where something else takes it,
    // hiding the control does no harm.
    if (!(cover.target && cover.takesPointer) &&
        order.HitTest(nodes[piece].PixelRect().Centre()) == nodes[piece].target) {
      faults.push_back(nodes[piece].node->Path() + " is hidden by " + cover.node->Path());
    }
  }
  return faults;
}

void ScreenInspector::Look() {
  app_.Launch();
  Stage& stage = app_.engine().stage();
  stage.LayOut();
  const Rect viewport = stage.viewport();
  for (const std::string& hidden : HiddenControls(app_, app_.SceneName())) {
    // The size is part of the line, so the same fault at two screen sizes is kept as two.
    faults_.insert(fmt::format("{} at {}x{}", hidden, viewport.width, viewport.height));
  }
  const std::vector<PlacedNode>& nodes = app_.engine().drawOrder().Nodes();
  // Searching backwards finds the last full-screen target that is not a control, such as a
  // dialog's backdrop. The base of that reverse iterator points just past it; without a match it
  // is the beginning, and every node is in front.
  const auto inFront = std::find_if(nodes.rbegin(), nodes.rend(), [&](const PlacedNode& placed) {
                         return placed.target && placed.takesPointer &&
                                !placed.target->IsControl() && Holds(placed.PixelRect(), viewport);
                       }).base();

  // Has to precede the loop, which judges places by the set of resting nodes filled here.
  NoteWhatRests(nodes);
  for (auto placed = nodes.begin(); placed != nodes.end(); ++placed) {
    SeenNode seen;
    // A node at zero opacity leaves the description empty, so its text is not judged.
    if (placed->graphic && placed->opacity > 0) placed->graphic->Describe(seen);
    if (seen.text) JudgeText(*placed, seen);

    const bool isControl = CanBePressed(*placed);
    if (placed >= inFront && (isControl || seen.text) && resting_.contains(placed->node)) {
      JudgePlace(*placed, isControl);
    }
  }
}

void ScreenInspector::NoteWhatRests(const std::vector<PlacedNode>& nodes) {
  // A second look in the same frame would compare positions with themselves and find everything at
  // rest, so it keeps the earlier result.
  if (std::exchange(frame_, FrameCount()) == FrameCount()) return;
  const auto before = std::exchange(centres_, {});
  resting_.clear();
  for (const PlacedNode& placed : nodes) {
    const Vec2 centre = centres_[placed.node] = placed.toPixels.origin;
    const auto was = before.find(placed.node);
    // The comparison is exact, and a node absent from the look before is not resting yet.
    if (was != before.end() && was->second == centre) resting_.insert(placed.node);
  }
}

void ScreenInspector::JudgeText(const PlacedNode& placed, const SeenNode& seen) {
  const std::string& text = *seen.text;
  if (seen.overflows) Note(placed, fmt::format("\"{}\" is cut off", text));
  // The marks are those of a placeholder that nothing has filled in.
  if (text.ends_with("Key Not Found") || text == "Missing text code" ||
      text.find_first_of("<{") != std::string::npos) {
    Note(placed, fmt::format("\"{}\" is missing", text));
  }
}

void ScreenInspector::JudgePlace(const PlacedNode& placed, bool isControl) {
  const Rect viewport = app_.engine().stage().viewport();
  const Rect rect = placed.PixelRect();
  // Each side may overshoot by this much: a control 200 wide may reach 10 pixels past the edge,
  // plus the slack.
  const Vec2 swell = Vec2{rect.width, rect.height} * kSwell;
  const Vec2 min = Vec2{rect.x, rect.y} + swell;
  const Vec2 max = rect.Max() - swell;
  const bool scrolls = ScrollViewAround(placed.node) != nullptr;

  if (min.x < viewport.x - kSlack || max.x > viewport.Max().x + kSlack) {
    Note(placed, "lies beside the screen");
  }
  // Scrolling excuses only the vertical position; a node in a list is still judged sideways.
  if (!scrolls && (min.y < viewport.y - kSlack || max.y > viewport.Max().y + kSlack)) {
    Note(placed, "lies above or below the screen");
  }
  if (!isControl) return;

  const Node* cover = CoverOf(placed, app_.engine().drawOrder());
  // The set holds no null, so this test also keeps a missing cover from being followed. A cover
  // that is still moving is not reported.
  if (resting_.contains(cover)) Note(placed, fmt::format("is covered by {}", cover->Path()));
  // Scales the banner from canvas units to pixels: on a viewport half as tall as kCanvasHeight, it
  // takes half of kBannerHeight.
  const float bannerTop = viewport.Max().y - kBannerHeight * viewport.height / kCanvasHeight;
  if (max.y > bannerTop + kSlack && placed.order < order::kOverlay && !scrolls &&
      app_.Sees("Game/Header") && !app_.Sees("EndView")) {
    Note(placed, "lies under the banner");
  }
}

void ScreenInspector::Note(const PlacedNode& placed, std::string_view fault) {
  const Rect viewport = app_.engine().stage().viewport();
  faults_.insert(
      fmt::format("{} {} at {}x{}", placed.node->Path(), fault, viewport.width, viewport.height));
}

void ScreenInspector::Inspect(const std::string& name) {
  // On a screen just reached, the first look has no earlier positions to go by; the second can
  // judge places.
  for (int look = 0; look < 2; ++look) {
    app_.StepFrames();
    Look();
  }
  Shoot(name);
}

void ScreenInspector::Shoot(const std::string& name) {
  const char* folder = std::getenv("RECOLLECT_SHOTS");
  if (folder && !app_.Shot(fmt::format("{}/{}.png", folder, name))) {
    faults_.insert(fmt::format("{} cannot be written to", folder));
  }
  // Independent of the picture: either variable may be set without the other, and with neither set
  // nothing is written.
  if (const char* presses = std::getenv("RECOLLECT_PRESSES")) {
    const std::string path = fmt::format("{}/{}.txt", presses, name);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
      faults_.insert(fmt::format("{} cannot be written to", presses));
      return;
    }
    std::fputs(PressTable(app_).c_str(), file);
    std::fclose(file);
  }
}

std::string PressTable(Simulator& app) {
  constexpr int kStep = 6;
  DrawOrder& order = app.engine().drawOrder();
  const Rect viewport = app.engine().stage().viewport();
  std::string table;
  // Points sit at the middle of each step: 3, 9, 15 and so on.
  for (int y = kStep / 2; y < static_cast<int>(viewport.height); y += kStep) {
    std::string previous;
    int from = 0;
    const auto close = [&](int x) {
      // Runs without a taker are not written. The change is noticed one step late, so a run from 9
      // that ends at x = 27 is written as 9-21.
      if (!previous.empty()) table += fmt::format("{} {}-{} {}\n", y, from, x - kStep, previous);
    };
    for (int x = kStep / 2; x < static_cast<int>(viewport.width); x += kStep) {
      const PointerTarget* hit = order.HitTest({static_cast<float>(x), static_cast<float>(y)});
      std::string taker = hit ? hit->node().Path() : "";
      if (taker != previous) {
        // Must come before the next two assignments, since it writes the old taker and start.
        close(x);
        previous = std::move(taker);
        from = x;
      }
    }
    // Closes the run that reaches the edge. At width 414 this passes 417, giving 411, the last
    // point; that holds for widths divisible by the step, as those in kScreenSizes are.
    close(static_cast<int>(viewport.width) + kStep / 2);
  }
  return table;
}

}  // namespace recollect
