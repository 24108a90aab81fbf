/*
 * Creates a chest's body, credits its reward and plays the coins' flight. Init has to bind the
 * coins before StartFlight, and Pay announces the sum to CoinsInFlight before crediting it. The
 * physics step then takes the coins through two hops, a rest and the way to the counter, where the
 * sum is landed; if the chest is destroyed earlier, OnDestroy lands it.
 */
#include "map/chests/Chest.h"

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "shop/currency/MoneyCounters.h"

REGISTER_COMPONENT(Chest);

namespace {

using Hops = std::array<std::array<Vec2, 4>, 3>;

// The first hops start wherever the template has the coins.
const Hops kFirstHops = {{{{{}, {-30, 160}, {-100, 110}, {-120, -100}}},
                          {{{}, {90, -20}, {110, -90}, {90, -150}}},
                          {{{}, {20, 50}, {70, 40}, {100, -40}}}}};
// Each curve starts where the same coin's first hop ends, or the coin would jump between the two.
const Hops kSecondHops = {{{{{-120, -100}, {-180, 0}, {-230, -20}, {-250, -100}}},
                           {{{90, -150}, {150, -180}, {170, -220}, {130, -240}}},
                           {{{100, -40}, {140, 20}, {180, 10}, {200, -40}}}}};
constexpr Vec3 kCounterFromCamera{-500, 310, 0};
constexpr float kLidSeconds = 0.5f, deltaTime = 0.1f, kRestBeforeLeaving = 3, kArrived = 0.1f;
constexpr int kFortuneTurnCoins = 200;

}  // namespace

Ref<Node> Chest::GetPrefab(const std::string& chestTag) {
  const std::string path = "Maps/Chest/" + chestTag;
  // A tag with ".." could lead out of the chests' folder, so it is treated like a look that does
  // not exist.
  if (chestTag.find("..") == chestTag.npos && Templates::Exists(path)) return Instantiate(path);
  Log::Info("Can't load {}", path);
  return nullptr;
}

void Chest::Init(Node& chest) {
  coins = chest.Child("Coins");
  coins->SetActive(false);
  firstHops = kFirstHops;
  for (std::size_t i = 0; i < coin.size(); ++i) {
    coin[i] = coins->Child(fmt::format("coin_{}", i + 1));
    firstHops[i][0] = coin[i]->position;
  }
}

void Chest::ShowOpened() {
  node().Get<Animator>().SetBool("isClick", true);
  node().Child("Chest/StarCount").SetActive(false);
}

void Chest::StartFlight() {
  isAnimCoins = true;
  timeStamp = Time::now();
}

void Chest::OnPhysicsStep() {
  if (!isAnimCoins || Time::now() - timeStamp <= kLidSeconds) return;
  // Counted by steps, not seconds: a hop takes ten steps of 0.1. The curve runs on past 1 and
  // arrival is tested only near its end, so a step such as 0.3 would go from 0.9 to 1.2 and miss
  // it.
  time += deltaTime;
  if (csikl == Csikl::one) {
    coins->SetActive(true);
    if (!Follow(firstHops)) return;
    time = 0;
    csikl = Csikl::two;
  }
  if (csikl == Csikl::two && Follow(kSecondHops)) {
    time = 0;
    csikl = Csikl::end;
    AimAtCounter();
  }
  // The time was reset after the second hop, so the coins rest for about thirty steps before they
  // leave.
  if (csikl == Csikl::end && time > kRestBeforeLeaving && Approach(endPosition)) {
    coins->SetActive(false);
    isAnimCoins = false;
    // The exchange leaves 0 behind, so OnDestroy does not land the same sum again.
    CoinsInFlight::Land(std::exchange(inFlight, 0));
  }
}

// A map that goes while the coins fly takes them with it: the next counter shows them at once.
void Chest::OnDestroy() {
  if (inFlight != 0) CoinsInFlight::Land(std::exchange(inFlight, 0));
}

bool Chest::Follow(const std::array<Hop, 3>& hops) {
  const float t = time, u = 1 - t;
  bool arrived = true;
  for (std::size_t i = 0; i < coin.size(); ++i) {
    const Hop& hop = hops[i];
    coin[i]->MoveTo(u * u * u * hop[0] + 3 * u * u * t * hop[1] + 3 * u * t * t * hop[2] + t * t * t * hop[3]);
    arrived &= glm::distance(Vec2(coin[i]->position), hop[3]) < kArrived;
  }
  return arrived;
}

void Chest::AimAtCounter() {
  // The counter's place is an offset from the camera, taken to the world and then into the space
  // of the coins' parent, in which the coins move. It is worked out once, as the second hop ends.
  const Vec2 counter = SceneManager::instance->mainCamera->node().toWorld().Apply(kCounterFromCamera);
  endPosition = {coins->toWorld().Inverse().Apply(counter), 0};
}

bool Chest::Approach(Vec3 target) {
  bool arrived = true;
  for (const Ref<Node>& each : coin) {
    // A tenth of the remaining way each step, so 100 units become 90 and then 81; the target is
    // approached and not hit, hence the tolerance.
    each->position = Lerp(each->position, target, 0.1f);
    arrived &= glm::distance(each->position, target) < kArrived;
  }
  return arrived;
}

void Chest::Pay() {
  if (std::exchange(paid, true)) return;
  // With addMoney 50 and fortuneTurn 3 the amounts are 50 and 200: 250 is launched as one sum, but
  // each part is credited and logged by itself.
  const std::array<int, 2> amounts{addMoney, fortuneTurn != 0 ? kFortuneTurnCoins : 0};
  // In flight before they are paid, or the counter would show them at once.
  inFlight = amounts[0] + amounts[1];
  CoinsInFlight::Launch(inFlight);
  for (const int amount : amounts) {
    if (amount == 0) continue;
    UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, amount);
    LogTable::AddTransactionGifts(LogTable::TransactionType::CHEST, id, amount);
  }
}
