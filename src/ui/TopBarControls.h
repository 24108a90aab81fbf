#pragma once

#include <functional>

#include "engine/scene/Node.h"

class Collider;
class Label;

// The top bar of the game's screens: the coins and the lives, each with its button, the life timer and the gear. An
// interface that shows one holds it, lists its fields among its own (under the names that the layouts bind) and starts
// it. Any of its parts may be left out.
class TopBarControls {
public:
  // Where the life timer stands while it counts, and where it is tucked away while the lives are full.
  static constexpr Vec3 kTimerInView{100, 0, 0}, kTimerTuckedAway{100, 70, 0};

  // Shows on the label the time to the next life, then again each second (the owner's call "UpdateLifeTime") until the
  // lives are full, when it shows that they are. `slide` first takes the timer to its place. Started twice, it still
  // ticks once a second.
  static void UpdateLifeTime(Component& owner, const Ref<Label>& label, std::function<void(Vec3 place)> slide = {});

  void Fields(FieldList& fields);
  // The coins open the bank once the network is checked, the lives the lives' window, the gear the settings.
  void ListenToButtons(Object& owner) const;
  // Shows the coins and the lives now and on every change, for as long as the owner lasts.
  void FollowCounters(Object& owner) const;
  void OnMoneyChange() const;
  void OnLifesChange() const;

  Ref<Collider> settingsBtn, moneyBtn, livesBtn;
  Ref<Label> moneyCountLabel, lifeCountLabel, lifeTimeLabel;
};
