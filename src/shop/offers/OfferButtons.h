#pragma once

#include "engine/scene/Node.h"

class Label;

// The map's button for the special offer, with its countdown: the template "Shop/OfferButton". It hides itself while
// there is no offer, and once hidden it waits for the next map.
class MapSpecialOffer : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

private:
  void ShowTimeLeft();
  void OpenOffer();

  Ref<Label> _timer;
};

// The map's button for the partner's application: the template "Shop/SupersaleButton". The map decides whether it
// shows; it hides itself when the reward has been taken.
class SupersaleButtonController : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void HideIfOver();

  Ref<Node> _button;
  Ref<Label> _countLabel;
};
