#pragma once

#include <optional>

#include "engine/Screen.h"
#include "engine/templates/Templates.h"
#include "ui/BaseUI.h"

class Button;
class Label;
class ScrollView;
class Sprite;
class TaleWindowUi;
struct ZoneLibItem;

// The book of tales: a row of cards, one for each tale up to the one still being written, centred on the last that
// can be played. The counters and the gear are the scene's TopBar.
class TalesUI : public BaseUI {
public:
  static constexpr float kCardStep = 490;

  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void Load();
  Task CenterOnTale();

  Prefab cardPrefab{"MapsPreview/TaleWindow"};
  Ref<Button> backBtn;
  Ref<ScrollView> scrollView;
  Ref<Node> row;
  int _countWindowTales = 0;
};

// One tale's card, with a view for each way up. When the screen turns, it swaps them behind the veil.
class TaleWindowController : public Component {
public:
  void Fields(FieldList& fields) override;
  // True when the tale can be played.
  bool Init(const ZoneLibItem& zone);

protected:
  void OnFrame() override;

private:
  Ref<TaleWindowUi> portraitUi, landscapeUi;
  std::optional<ScreenOrientation> orientationCurrent;  // None until the first frame lays the card out.
};

// One view of a tale's card: its title and preview, the levels passed, the stars and the chests won there, and a play
// button on the tales that the player has reached.
class TaleWindowUi : public Component {
public:
  void Fields(FieldList& fields) override;
  // True when the tale can be played.
  bool Init(const ZoneLibItem& zone);

private:
  void OnPlayClick();

  Ref<Sprite> levelBGPreview, topBackground;
  Ref<Node> previewIcon, lockIco, tick;
  Ref<Button> playBtn;
  Ref<Label> title, levelsLabel, starsLabel, chestsLabel;
  int _zoneId = 0, _levelsPassed = 0, _starsGot = 0;
  bool _zonePassed = false;
};
