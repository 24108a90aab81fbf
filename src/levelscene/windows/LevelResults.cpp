/*
 * Builds the parts that result windows share: goal rows, stars, music, the level title and the
 * choice of buttons. The functions keep no state of their own; they work on the nodes and level
 * data that a window passes in, and the window decides when to call them. Null stars and null
 * buttons are skipped, so a window may lack some of them.
 */
#include "levelscene/windows/LevelResults.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/texts/LocaleManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Text.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "level/records/LevelConditions.h"
#include "map/events/Integrations.h"
#include "mechanics/goals/LevelConditionItemController.h"

namespace {

constexpr const char* kStarSound = "star_end_level";
constexpr float kFewGoalsDrop = 50;
constexpr int kFewGoals = 2;
// The node of a result window that marks how low its goal rows may reach: the top of the buttons under them.
constexpr const char* kRowsEnd = "GoalsEnd";

}  // namespace

namespace LevelResults {

void FillGoalRows(Grid& conditions, const LevelData& level) {
  const auto goals = level.levelLib->conditions.allConditions();
  // The shift comes before the room is measured further down, so a short list has 50 less to fit
  // into.
  if (static_cast<int>(goals.size()) <= kFewGoals) conditions.node().position.y -= kFewGoalsDrop;
  const auto addRow = [&](ConditionPtr goal) {
    TemplateHelper::InstantiatePrefab(LevelConditionItemController::kTemplate, &conditions.node(), true)
        .Get<LevelConditionItemController>()
        .Load(std::move(goal), level);
  };
  addRow(nullptr);
  for (const ConditionPtr& goal : goals) addRow(goal);
  conditions.Reposition();
  // Rows that would run under the buttons shrink together until the last of them ends above them.
  const Node* window = conditions.node().parent();
  const Ref<Node> end = window ? window->FindChild(kRowsEnd) : Ref<Node>();
  if (!end) return;
  const float rows = static_cast<float>(goals.size() + 1) * conditions.cell.y;
  const float room = conditions.node().position.y - end->position.y;
  // The one added to the goals is the score row. With two goals and cells 100 high the rows need
  // 300; if the room is 240, the scale is 0.8. More room than needed is clamped to 1, so rows
  // never grow, and a grid at or below the end node gets 0.
  conditions.node().SetScale(std::clamp(room / rows, 0.f, 1.f));
}

void ShowStars(Component& window, int starsCount, Animator* small, Animator* medium, Animator* big) {
  Node& parent = window.node();
  const auto light = [](Animator* star) {
    if (star) star->SetBool("isStar", true);
  };
  // The tests add up instead of excluding each other: a count of 2 passes the first two, so the
  // small star lights at once and the medium one after a delay of 1.
  if (starsCount >= 1) {
    AudioManager::instance->PlayDelayed(kStarSound, false, 0.3f, &parent);
    light(small);
  }
  if (starsCount >= 2) {
    AudioManager::instance->PlayDelayed(kStarSound, false, 0.5f, &parent);
    window.After("ActivateMediumStar", 1, [medium = Ref<Animator>(medium), light] { light(medium.get()); });
  }
  if (starsCount >= 3) {
    AudioManager::instance->PlayDelayed(kStarSound, false, 0.7f, &parent);
    window.After("ActivateBigStar", 2, [big = Ref<Animator>(big), light] { light(big.get()); });
  }
}

void SetStarsShown(bool shown, Animator* small, Animator* medium, Animator* big) {
  for (Animator* star : {small, medium, big}) {
    if (star) star->node().SetActive(shown);
  }
}

void PlayResultMusic(const std::string& music, Node& window) {
  AudioManager::instance->RemoveMusic("level");
  AudioManager::instance->PlayLooped(music, true, &window);
}

bool ShouldOfferOnlyClose(const LevelLibItem& level) {
  if (!level.isAdvType()) return false;
  const IntegrationsManager& zones = IntegrationsManager::Instance();
  // A zone still owes only while it exists, has time left and cannot give its reward yet. Without
  // a current zone, or once its time is up, an advertising level gets the close button alone.
  const bool zoneStillOwes =
      zones.currentIntegration &&
      IntegrationController::GetTimeToEndIntegration(zones.currentIntegration->integrationId) > 0 &&
      !zones.CanGiveReward();
  return !zoneStillOwes;
}

void OfferOnlyClose(Node& close, std::initializer_list<Node*> others) {
  Vec3 middle{0};
  int count = 0;
  for (Node* button : others) {
    // A missing button must not count, or the average would be pulled towards zero.
    if (!button) continue;
    middle += button->worldPosition();
    ++count;
    button->SetActive(false);
  }
  // The frame's corner is no place for the one way out: it stands where the others stood.
  if (count > 0) close.SetWorldPosition({middle.x / count, middle.y / count, close.worldPosition().z});
}

std::string LevelTitle(int dotID) {
  return Text::Replace(LocaleManager::instance().GetItem("level-title"), "{level}", std::to_string(dotID));
}

}  // namespace LevelResults
