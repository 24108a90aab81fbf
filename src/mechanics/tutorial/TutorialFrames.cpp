/*
 * Puts two kinds of tutorial marker on the screen: a square frame round a world point, and an
 * arrow on either the board or the interface. Each class is a single instance that keeps a
 * reference to the node it last made and destroys it before making another. The frame takes its
 * point through the world camera to the screen and then into the interface's space, and lays its
 * pieces out from the side of the opening. The arrow hears of screen turns from its construction
 * until it is cleared.
 */
#include "mechanics/tutorial/TutorialFrames.h"

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Widget.h"
#include "ui/windows/InterfacePanel.h"

namespace {

Node& Piece(Node& frame, std::string_view name) { return frame.Child(name); }

// A piece without a widget counts as one unit each way, so that dividing by it in the layout
// leaves the plain distance as the scale.
Vec2 PieceSize(const Node& piece) {
  const Ref<Widget> widget = piece.Find<Widget>();
  return widget ? widget->box().size() : Vec2(1);
}

}  // namespace

TutorialHider& TutorialHider::instance() {
  static TutorialHider only;
  return only;
}

void TutorialHider::Show(Vec3 targetPosition) {
  if (hider) Destroy(hider.get());
  _lastTargetPosition = targetPosition;
  Log::Info("Target world position is {}, {}", targetPosition.x, targetPosition.y);
  const Ref<WorldCamera> camera = WorldCamera::current;
  // Without a world camera the frame stands round the middle of the screen.
  const Vec2 screenPoint = camera ? camera->WorldToScreen(Vec2(targetPosition)) : Screen::size() / 2.f;
  Log::Info("Target screen position is {}, {}", screenPoint.x, screenPoint.y);
  const Ref<Node> panel = InterfacePanel();
  if (!panel) return Log::Error("The tutorial's frame finds no interface to stand on");
  Node& made = Instantiate(kTemplate, panel.get());
  made.SetWorldPosition({UICamera::ScreenToWorld(screenPoint), 0});
  made.scale = Vec3(1);
  hider = &made;
  HiderResize();
}

// The corners go to the corners of the opening, and the sides stretch between them.
void TutorialHider::HiderResize() {
  if (!hider) return;
  Node& frame = *hider;
  const float half = areaSize / 2;
  const auto place = [&](std::string_view name, float x, float y) -> Node& {
    Node& piece = Piece(frame, name);
    piece.MoveTo({x, y});
    return piece;
  };
  Node& left = place("LeftTexture", -half, half);
  Node& right = place("RightTexture", half, half);
  Node& top = place("TopTexture", -half, half);
  Node& bottom = place("BottomTexture", -half, -half);
  place("TopLeftTexture", -half, half);
  const Node& topRight = place("TopRightTexture", half, half);
  const Node& bottomLeft = place("BottomLeftTexture", -half, -half);
  const Node& bottomRight = place("BottomRightTexture", half, -half);
  // Each scale is the distance between two corners over the piece's own size. With an opening of
  // 100, a left piece 50 high runs from y 50 to y -50 and gets 100 / 50 = 2.
  left.scale = {kSideThickness, std::abs((left.position.y - bottomLeft.position.y) / PieceSize(left).y), 1};
  right.scale = {kSideThickness, std::abs((right.position.y - bottomRight.position.y) / PieceSize(right).y), 1};
  top.scale = {std::abs((top.position.x - topRight.position.x) / PieceSize(top).x), kSideThickness, 1};
  bottom.scale = {std::abs((bottom.position.x - bottomRight.position.x) / PieceSize(bottom).x), kSideThickness, 1};
}

TutorialArrow& TutorialArrow::instance() {
  static TutorialArrow only;
  return only;
}

TutorialArrow::TutorialArrow() {
  // The subscription is made only here, so the scene manager must already exist when the instance
  // is first asked for.
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &TutorialArrow::UpdateOrientation);
}

void TutorialArrow::Show(Rect rect, float rotation) {
  lastRect = rect;
  isVisible = true;
  if (arrow) Destroy(arrow.get());
  const Ref<PlayPanel> board = Scene::Find<PlayPanel>();
  Node& made = Instantiate(kBoardTemplate, board ? &board->node() : nullptr);
  // The rectangle's y is turned over for the board: a corner at (120, 80) puts the arrow at (120,
  // -80, -50).
  made.position = BoardPlace();
  made.rotation = rotation;
  arrow = &made;
}

void TutorialArrow::Show(Vec2 position) {
  isVisible = true;
  if (arrow) Destroy(arrow.get());
  Node& made = Instantiate(kInterfaceTemplate, InterfacePanel().get());
  made.MoveTo(position * SceneManager::ratio());
  made.scale = Vec3(1);
  arrow = &made;
}

void TutorialArrow::Resize(Vec2 newPosition, bool useVector) {
  if (!isVisible || !arrow) return;
  if (useVector) {
    arrow->MoveTo(newPosition * SceneManager::ratio());
  } else {
    arrow->position = BoardPlace();
  }
}

void TutorialArrow::UpdateOrientation(ScreenOrientation) {
  if (isVisible) Resize(Vec2(0), false);
}

void TutorialArrow::Hide() {
  isVisible = false;
  if (arrow) Destroy(arrow.get());
  arrow = nullptr;
}

void TutorialArrow::Clear() {
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Remove(this);
}
