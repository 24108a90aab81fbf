/*
 * Runs the daily quest window from two server replies. The first frame wires the buttons, starts
 * the countdown, opens the window and, when there is a network, sends both requests. The day's
 * reply passes through DailyBonus to the bonus button, the reward and the task cards; the rating's
 * reply fills the lists of places. DailyBonus is the state the two classes share: the window loads
 * it, and a card writes its own number there before starting its level. A day that does not
 * arrive, or leaves no card to fill, closes the window with an alert, while a failed rating does
 * not.
 */
#include "map/daily/WindowDailyBonusController.h"

#include "app/catalogs/Controls.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/DateTime.h"
#include "base/Json.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/grid/CellListData.h"
#include "level/records/LevelConditions.h"
#include "level/records/LevelLibItem.h"
#include "map/daily/DailyBonus.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/panels/RatingPlace.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(WindowDailyBonusController);
REGISTER_COMPONENT(WindowDailyTaskController);

using QVSAPI::ResponseStatus;

// The window asks for its day under the overlay of whoever opened it; if it goes first, the overlay goes with it.
void WindowsManager::ShowDailyBonus() {
  if (const auto window = CreateAndLoad<WindowDailyBonusController>(GetWindowPath("DailyBonus"))) {
    KeepLoadingFor(*window);
  }
}

namespace {

// A reply that carries a day: "data" is there and is not an empty list.
bool HasData(ResponseStatus status, const std::string& reply) {
  if (status != ResponseStatus::READY) return false;
  const Json data = Json::TryParse(reply).Path("response/data");
  if (!data.exists() || data.IsNull()) return false;
  // The list may come as JSON or as text holding JSON, so both forms of empty are refused: the
  // text "[]" and an array of size 0.
  return data.IsText() ? data.AsText() != "[]" : !(data.IsArray() && data.size() == 0);
}

}  // namespace

void WindowDailyBonusController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("cancelBtn", cancelBtn)("dailyBonusBtn", dailyBonusBtn)("dailyBonusReward", dailyBonusReward);
  fields("dailyBonusRewardTaken", dailyBonusRewardTaken)("grid", grid)("timerLabel", timerLabel);
  fields("dailyBonusBoostSprite", dailyBonusBoostSprite)("dailyBonusBoostAmountLabel", dailyBonusBoostAmountLabel);
  fields("taskWindowPrefab", taskWindowPrefab)("dayRatingGO", dayRatingGO)("weekRatingGO", weekRatingGO);
  fields("userDayRatingPlace", userDayRatingPlace)("userWeekRatingPlace", userWeekRatingPlace);
  fields("dayTab", dayTab)("weekTab", weekTab);
}

void WindowDailyBonusController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::DailyQuestZone);
  isOpen = true;
  // The button stays hidden, and is disabled below, until OnQuestState knows whether the bonus can
  // be taken; a tap before that would act on a day not yet loaded.
  dailyBonusBtn->node().SetActive(false);
  WindowController::OnFirstFrame();
  if (orientable) {
    ShowCurrentLayout();
    Reposition();
  }
  dailyBonusBtn->SetIsEnabled(false);
  Run(Countdown());
  CloseOnClick(cancelBtn);
  dailyBonusBtn->onClick.Add(this, &WindowDailyBonusController::DailyBonusBtnClick);
  // A tap on either kind of tab ends in ShowRating, which sets the tabs of both layouts, so the
  // landscape and portrait copies agree.
  for (const Ref<Toggle>& tab : dayTab) tab->onClick.Add(this, [this] { DayRatingToggle(true); });
  for (const Ref<Toggle>& tab : weekTab) tab->onClick.Add(this, [this] { WeekRatingToggle(true); });
  // Opened before the network test, so that the offline branch and a failed reply both close a
  // window that has been opened.
  Open(true);
  // A request sent offline would never be answered, and the overlay would stay.
  if (!DeviceInfo::IsNetworkAvailable()) {
    CloseWithConnectionError();
    WindowsManager::instance->HideLoading(true);
    return;
  }
  // Of the two replies this one alone lifts the overlay, after OnQuestState has filled or closed
  // the window; a slow rating does not hold the player back.
  QVSAPI::RequestDailyBonus::GetDailyBonusInfo(UserData::instance().socialID,
                                               Bind(this, [this](ResponseStatus status, const std::string& reply) {
                                                 OnQuestState(HasData(status, reply), reply);
                                                 WindowsManager::instance->HideLoading(true);
                                               }));
  QVSAPI::RequestDailyBonus::GetRatingInfo(UserData::instance().socialID,
                                           Bind(this, [this](ResponseStatus status, const std::string& reply) {
                                             OnRatingInfo(HasData(status, reply), reply);
                                           }));
}

// Turning the screen swaps the layouts at once, with no veil.
void WindowDailyBonusController::OnFrame() {
  // The exchange stores the present orientation and returns the one stored before, so the lines
  // below run just in a frame where the two differ.
  if (std::exchange(orientationCurrent, Screen::orientation()) == Screen::orientation()) return;
  if (orientable) ShowCurrentLayout();
  Reposition();
}

void WindowDailyBonusController::OnDestroy() {
  // OnClosed clears the flag too; clearing it here covers a window destroyed without having been
  // closed.
  isOpen = false;
  DebugLogger::FinishTracking(DebugLogger::DailyQuestZone);
  WindowController::OnDestroy();
}

// To local midnight, in whole seconds; the labels keep their last text once it is reached.
Task WindowDailyBonusController::Countdown() {
  const DateTime now = DateTime::Now();
  // At 23:58:30 the day has run for 86310 seconds, which leaves 90 and shows 00:01:30. The clock
  // is read once; from then on the loop counts its own one-second waits.
  auto left = static_cast<std::int64_t>(24 * 60 * 60 - now.SecondsSince(now.Date()));
  while (left > 0) {
    timerLabel->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    --left;
    co_await Seconds(1);
  }
}

void WindowDailyBonusController::OnQuestState(bool ok, const std::string& reply) {
  if (!ok) {
    CloseWithConnectionError();
    return;
  }
  DailyBonus& daily = DailyBonus::Instance();
  // The reply must be loaded first, because each question put to the bonus object below is
  // answered from its state.
  daily.LoadDbInfo(reply);
  const bool available = daily.CheckDailyBonusAvailability();
  dailyBonusBtn->SetIsEnabled(available);
  dailyBonusBtn->node().SetActive(available);
  // A bonus taken earlier gets the same look as one taken just now through DailyBonusBtnClick.
  if (daily.IsDailyBonusTaken()) SetupBonusTakenState();
  // Without a boost name the sprite keeps the template's picture, while the amount is written in
  // either case.
  if (const std::string boost = daily.GetRewardBoostName(); !boost.empty()) dailyBonusBoostSprite->SetSprite(boost);
  dailyBonusBoostAmountLabel->SetText(std::to_string(daily.GetRewardBoostAmount()));

  // The cards must be there before they are counted: three cards and two tasks fill two cards, and
  // tasks beyond the number of cards are not shown.
  TakeCards();
  const std::vector<DailyTaskInfo> tasks = daily.GetTasksForToday();
  // Cards without a task of their own keep the look of the template.
  const int shown = std::min(Count(taskWindows), Count(tasks));
  for (int i = 0; i < shown; ++i) {
    DebugLogger::StepTracking(DebugLogger::DailyQuestZone, fmt::format("SetTaskInfo order {}", i));
    taskWindows[i]->Load(i, tasks[i]);
  }
  // No task or no card is treated like a missing day, even though the reply itself was accepted.
  if (shown == 0) return CloseWithConnectionError();
  grid->Get<Grid>().Reposition();
}

// The cards that the grid holds, or as many as a day can have, made once.
void WindowDailyBonusController::TakeCards() {
  // Cards that were found or made once are kept, so a later call adds none.
  if (!taskWindows.empty()) return;
  for (const Ref<Node>& child : grid->children()) {
    if (const Ref<WindowDailyTaskController> card = child->Find<WindowDailyTaskController>())
      taskWindows.push_back(card);
  }
  if (!taskWindows.empty()) return;
  // Reached when the grid came without cards of its own; taskAmount then decides how many are made
  // from the prefab.
  for (int i = 0; i < taskAmount; ++i) {
    Node& card = Instantiate(*taskWindowPrefab, grid);
    // Switched on by hand, so the card shows whatever state the prefab was saved in.
    card.SetActive(true);
    taskWindows.emplace_back(card.Get<WindowDailyTaskController>());
  }
}

// A failed rating leaves the places as the template has them.
void WindowDailyBonusController::OnRatingInfo(bool ok, const std::string& reply) {
  if (!ok) return;
  DailyBonus& daily = DailyBonus::Instance();
  daily.LoadRatingInfo(reply);
  // Both ratings are filled at once, whichever tab is chosen, so that ShowRating has nothing to do
  // but switch objects on and off.
  FillRating(dayRatingGO, daily.dayRatingList, userDayRatingPlace, daily.userRatingDayPoints);
  FillRating(weekRatingGO, daily.weekRatingList, userWeekRatingPlace, daily.userRatingWeekPoints);
}

// The places are the containers' children in order; those beyond the rating's entries stay as they are.
void WindowDailyBonusController::FillRating(const std::vector<Ref<Node>>& containers,
                                            const std::vector<RatingPlaceInfo>& rating,
                                            const std::vector<Ref<RatingPlace>>& ownPlaces,
                                            const std::string& ownPoints) {
  for (const Ref<Node>& container : containers) {
    const std::size_t count = container->children().size();
    // With ten children and seven entries the first seven are filled; with more entries than
    // children the surplus entries are left out.
    for (std::size_t i = 0; i < std::min(count, rating.size()); ++i) {
      Node& child = *container->children()[i];
      // Child and entry share one index, so a child without a RatingPlace still uses up its entry.
      if (const Ref<RatingPlace> place = child.Find<RatingPlace>()) {
        place->SetupPlayerInfo(rating[i].avaUrl, rating[i].scores);
        child.SetActive(true);
      }
    }
  }
  // The player's own rows take the avatar from the local user data, but the points from the rating
  // just loaded.
  for (const Ref<RatingPlace>& own : ownPlaces) {
    own->SetupPlayerInfo(UserData::instance().avatar, ownPoints);
    own->ReloadInfoView();
  }
}

// The click handlers pass true; false does nothing, since showing the other rating already hides
// this one.
void WindowDailyBonusController::DayRatingToggle(bool on) {
  if (on) ShowRating(true);
}

void WindowDailyBonusController::WeekRatingToggle(bool on) {
  if (on) ShowRating(false);
}

// Each list is set as a whole, the hidden layout's part included, so the chosen rating is still
// the one shown after the screen is turned.
void WindowDailyBonusController::ShowRating(bool day) {
  for (const Ref<Toggle>& tab : dayTab) tab->SetValue(day);
  for (const Ref<Toggle>& tab : weekTab) tab->SetValue(!day);
  for (const Ref<Node>& container : dayRatingGO) container->SetActive(day);
  for (const Ref<Node>& container : weekRatingGO) container->SetActive(!day);
  for (const Ref<RatingPlace>& own : userDayRatingPlace) own->node().SetActive(day);
  for (const Ref<RatingPlace>& own : userWeekRatingPlace) own->node().SetActive(!day);
}

// Serves three cases alike: no network at the start, a failed reply for the day, and a day without
// a card to show.
void WindowDailyBonusController::CloseWithConnectionError() {
  Alerts::ShowNoInternet();
  Close(false);
}

void WindowDailyBonusController::DailyBonusBtnClick() {
  DebugLogger::StepTracking(DebugLogger::DailyQuestZone, "DailyBonusBtnClick");
  NetworkChecker::CheckConnection(Bind(this, [this] {
    DailyBonus& daily = DailyBonus::Instance();
    // Availability is asked again here because time passes between the reply that showed the
    // button and the end of the connection check, and a second tap may fall in between.
    // GiveDailyBonus changes state, so it must stay behind that test; the look changes when it
    // reports success.
    if (daily.CheckDailyBonusAvailability() && daily.GiveDailyBonus()) SetupBonusTakenState();
  }));
}

// It sets fixed states rather than flipping them, so running it for a bonus already shown as taken
// changes nothing.
void WindowDailyBonusController::SetupBonusTakenState() {
  Log::Info("SetupBonusTakenState");
  dailyBonusReward->SetActive(false);
  dailyBonusRewardTaken->SetActive(true);
  dailyBonusBtn->node().SetActive(false);
}

void WindowDailyTaskController::Fields(FieldList& fields) {
  fields("titleLabel", titleLabel)("normalTitleColor", normalTitleColor)("completeTitleColor", completeTitleColor);
  fields("rewardLabel", rewardLabel)("condSprites", condSprites);
  fields("startButton", startButton)("activeStars", activeStars)("normalBackground", normalBackground);
  fields("reward", reward)("taskComplete", taskComplete);
}

void WindowDailyTaskController::Load(int orderNum, const DailyTaskInfo& taskInfo) {
  // Wired before the level is looked up; on a card whose level is missing, OnStartClick finds
  // levelLib null and returns.
  startButton->onClick.Add(this, &WindowDailyTaskController::OnStartClick);
  // A single attempt is enough for the complete look; the points do not enter into it. The other
  // case needs no code, because the template starts with the normal look.
  if (taskInfo.attempts > 0) {
    normalBackground->SetActive(false);
    reward->SetActive(false);
    taskComplete->SetActive(true);
    titleLabel->ink = completeTitleColor;
  }
  levelLib = LevelLibrary::instance->GetItem(taskInfo.levelId);
  // An unknown level leaves the title's text, the stars, the goals and the reward as the template
  // has them.
  if (!levelLib) {
    Log::Warning("levelLib is null!");
    return;
  }
  if (activeStars.empty()) Log::Warning("activeStars is empty!");
  // Counted from 0, as the tasks are; the title adds 1, so order 0 reads as task 1.
  taskOrderNum = orderNum;
  const int stars = levelLib->GetCompleteStarsCount(taskInfo.points);
  // With two stars, places 0 and 1 are shown and the rest hidden.
  for (int i = 0; i < Count(activeStars); ++i) activeStars[i]->SetActive(i < stars);
  FillGoals();
  titleLabel->SetText(fmt::format("{} {}", LocaleManager::instance().GetItem("window_task_title"), orderNum + 1));
  // The amount comes from the shared controls and not from the task, so it is the same on each
  // card.
  rewardLabel->SetText(std::to_string(Controls::instance->dailyQuestDrop.GetCurrency2Count()));
}

namespace {

// A slot without a count label shows no number.
void SetSlotCount(const Sprite& slot, int count) {
  // The count label is looked for on the first child alone; a slot without children is left as it
  // is.
  const std::vector<Ref<Node>> children = slot.node().children();
  if (children.empty()) return;
  if (const Ref<Label> label = children.front()->Find<Label>()) label->SetText(std::to_string(count));
}

// As many as the level starts with: a shell goal counts the shells on its board.
int GoalTotal(const BaseLevelCondition& goal, const LevelLibItem& level) {
  if (goal.type != LevelConditionType::SHELL) return goal.GetTotalCount();
  // The number of shells is not taken from the goal, so the level's cells are loaded into a
  // temporary list just to count them.
  CellListData cells;
  cells.Load(level);
  return cells.shellCount;
}

}  // namespace

// Goals are a list, so two that share an icon each get a slot.
void WindowDailyTaskController::FillGoals() {
  if (condSprites.empty()) {
    Log::Warning("condSprites is empty!");
    return;
  }
  if (!levelLib->gradingPoints.empty()) SetSlotCount(*condSprites.front(), levelLib->gradingPoints.front());
  // Slot 0 belongs to the score, so goals start at 1: four slots hold three goals, and a fourth
  // goal is left out.
  int slot = 1;
  for (const ConditionPtr& goal : levelLib->conditions.allConditions()) {
    if (slot >= Count(condSprites)) break;
    Sprite& sprite = *condSprites[slot++];
    sprite.SetSprite(goal->GetSpriteName(*levelLib));
    SetSlotCount(sprite, GoalTotal(*goal, *levelLib));
    // A slot is switched on when it gets a goal; slots left over keep the template's state.
    sprite.node().SetActive(true);
  }
}

void WindowDailyTaskController::OnStartClick() {
  // The life test stands second, so a card without a level never reaches it.
  if (!levelLib || !WindowsManager::instance->TestLifeToPlay(node())) return;
  // Written before the level is shown, so the number is already in place when the level starts.
  DailyBonus::Instance().currentTaskNumber = taskOrderNum;
  SceneManager::instance->ShowLevel(LevelLibrary::instance->GetItem(levelLib->id));
}
