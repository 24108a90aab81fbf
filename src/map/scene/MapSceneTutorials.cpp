/*
 * Shows the map's two one-time hints and takes the first one away again. Each checks the player's
 * tutorial record before showing and marks its scenario as passed afterwards, so it does not come
 * back. The level hint works together with TutorialWuiHider, whose active state tells the click
 * handler that a hint is up.
 */
#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "level/records/LevelLibItem.h"
#include "map/scene/MapScene.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "mechanics/tutorial/TutorialWuiHider.h"
#include "player/UserData.h"

namespace {

// The level hint is for the first tale's first levels, the book's for the player who reaches the second tale.
constexpr int kLastHintedLevel = 12, kTalesBookLevel = 51;
constexpr float kHintRaise = 20, kHintScale = 1.4f;
constexpr char kBookButton[] = "Bottom/Left/Book";  // The button of the book of tales.
// A panel depth, given to the book's button in TryShowTalesBookTutorial.
constexpr int kBookAboveBlind = 40;

}  // namespace

void MapScene::TryShowMapTutorial() {
  UserData& user = UserData::instance();
  PlayerTutorialData& tutorials = user.tutorial;
  if (!SceneManager::instance || !SceneManager::instance->IsMapScene() ||
      tutorials.TestScenarioPassed(PlayerTutorialData::HIGHLIGHT_LEVEL))
    return;
  const LevelPtr current = user.CurrentUnlockedLevel();
  // A player past the hinted levels, for example at level 13, or with no unlocked level has the
  // scenario marked as passed without seeing it, and later calls leave at the check above.
  if (!current || current->id > kLastHintedLevel) return tutorials.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);

  const Vec2 place = GetCurrentLevelPos() + Vec2(0, kHintRaise);
  TutorialWuiHider::Show(Vec3(place, 0));
  TutorialBubbleData bubble;
  bubble.textKey = "tutorial_map_hint";
  bubble.screenSide = "lower_right";
  bubble.portraitScale = bubble.landscapeScale = kHintScale;
  _tutorialHint = TutorialHint::ShowBubble(bubble);
  tutorials.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  // The hint needs no further call once shown, so the scene stops listening for the splash's
  // removal.
  SceneManager::instance->OnSplashRemoved.Remove(this, &MapScene::TryShowMapTutorial);
}

// The result tells OnPointerClick whether the click was spent on closing the hint. The pointer is
// cleared after the node is destroyed, so that nothing reaches the old hint through it.
bool MapScene::TryHideMapTutorial() {
  if (!TutorialWuiHider::IsActive()) return false;
  TutorialWuiHider::Hide();
  if (_tutorialHint) Destroy(&_tutorialHint->node());
  _tutorialHint = nullptr;
  return true;
}

void MapScene::TryShowTalesBookTutorial() {
  UserData& user = UserData::instance();
  // An exact match: a player already at level 52 does not get this hint.
  if (user.levelStatistics.currentLevel != kTalesBookLevel ||
      user.tutorial.TestScenarioPassed(PlayerTutorialData::TALES_BOOK_TUTORIAL))
    return;
  const Ref<Node> book = Scene::Find(kBookButton);
  // Leaves the scenario unpassed, so a later call can try again.
  if (!book) return;
  TutorialStep step({}, "tutorial-first-tale", ArrowData{});
  step.important = true;
  step.isWui = true;
  const Ref<TutorialHint> hint = TutorialHint::Show(step, book.get());
  if (hint && hint->Blind()) {
    const Ref<Node> parent = hint->Blind()->parent();
    const Ref<Node> grandparent = parent ? parent->parent() : nullptr;
    // Moves the blind one level up in the tree but keeps its place in the world. Without a
    // grandparent it stays where it is.
    if (grandparent) hint->Blind()->SetParent(grandparent.get(), Keep::World);
    // The book stays bright above the dusk, under the bubble.
    if (!book->Find<Panel>()) book->Add<Panel>().depth = kBookAboveBlind;
  }
  user.tutorial.PassScenario(PlayerTutorialData::TALES_BOOK_TUTORIAL);
}
