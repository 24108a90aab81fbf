#pragma once

#include <array>

#include "engine/scene/Node.h"

// A chest on the map. It pays as it is opened, in the same save that records it as opened, so that leaving the map,
// pausing or quitting during its coins' flight loses nothing; the three coins that then hop out and fly to the counter
// only show what was paid, and the counter counts it as they land.
class Chest : public Component {
public:
  // A new chest of that look; none if there is no such look.
  static Ref<Node> GetPrefab(const std::string& chestTag);

  // Binds the chest to its body, an instance of "Maps/Chest".
  void Init(Node& chest);
  void ShowOpened();
  // Credits the reward, once; the caller saves.
  void Pay();
  void StartFlight();

  int id = 0;  // 0 for a marker without a record.
  int countStar = 0, addMoney = 0;
  int fortuneTurn = 0;  // Any other value than 0 pays more.

protected:
  void OnPhysicsStep() override;
  void OnDestroy() override;

private:
  enum class Csikl { one, two, end };
  using Hop = std::array<Vec2, 4>;  // The control points of a cubic curve.

  // Each tells whether all coins have arrived.
  bool Follow(const std::array<Hop, 3>& hops);
  bool Approach(Vec3 target);
  void AimAtCounter();

  Ref<Node> coins;
  std::array<Ref<Node>, 3> coin;
  std::array<Hop, 3> firstHops;
  Vec3 endPosition;
  Csikl csikl = Csikl::one;
  float time = 0, timeStamp = 0;
  bool isAnimCoins = false, paid = false;
  int inFlight = 0;  // Paid, and not yet landed on the counter.
};
