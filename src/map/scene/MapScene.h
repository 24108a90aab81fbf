#pragma once

#include <map>

#include "app/scenes/BaseScene.h"
#include "engine/input/Collider.h"
#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"
#include "map/scene/Character.h"

struct BundleLibItem;
class Chest;
class Movie;
class Pillow;
class TutorialHint;
class WorldCamera;

// The map of one zone: its scenery, a button for each level, its chests and characters, the friends who stand on it
// and the fog at its end. It takes every touch that the interface does not.
class MapScene : public BaseScene, public PointerHandler {
public:
  enum class Axis { X, Y, Both };

  static constexpr int kFallbackZone = 1;  // Stands in for zone 0.
  static constexpr Vec3 initPos{0, 0, 100};

  static inline int currentZoneID = 0;  // The scene switcher sets it before the scene loads.

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation orientation) override;

  // By dot; none if it is not on this map.
  Ref<Pillow> FindPillow(int id) const;
  // Of the last button, for a level that is not on this map.
  Vec2 GetLevelPos(int levelId);
  Vec2 GetCurrentLevelPos();

  // Nothing leads to these.
  void ScrollToCurrentLevel();
  void CameraToZeroPos();
  const std::vector<std::string>& GetCurrentCharacterTags(int currentLevel);

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnPointerPress(bool isPressed) override;
  void OnPointerClick() override;

private:
  // Building the zone (MapScene.cpp).
  void Load();
  static int KnownZone(int zoneId);
  void LoadMap(int zoneId);
  void ApplyTriggers(int zoneId);
  void UpdateCurrentCharacterTags(const std::string& tag, bool shown);
  void InitMap(Node* map);
  static void GiveUp();
  Ref<Node> InstantiateMovieObject(const std::string& swfName, const std::string& linkageName,
                                   const std::string& goName) const;
  void CreateFX(const std::string& fxName, int sortingOrder);
  void InitCharacter(const Node& marker);
  static std::string CropCharNameForTrigger(const std::string& charName);
  void GenerateFogOfWar() const;

  void CheckVisible();
  Rect GetCamRect() const;
  static bool isObjectVisible(const Node& object, const Rect& rect, Axis axis);

  // The player's progress on it (MapSceneProgress.cpp).
  Task InitPillow(Ref<Movie> mc);
  // False if the level has no record, which ends the scan.
  bool PlaceLevel(const Node& marker);
  void PlaceChest(const Node& marker);
  void FillChest(Chest& chest, Node& visual, const ZoneLibItem& zone);
  Ref<Node> NodeUnderPointer() const;
  void OnChestClick(Chest& chest) const;
  static void OpenChest(Chest& chest);

  // The two hints (MapSceneTutorials.cpp).
  void TryShowMapTutorial();
  void TryShowTalesBookTutorial();
  bool TryHideMapTutorial();

  Prefab pillowPrefab, friendPrefab;
  Ref<Node> currentLevelLabel;
  Ref<Node> mapContent, pillowsTransform, friendsTransform, charactersTransform;
  Ref<WorldCamera> mainCamera;

  int zoneID = 0;
  std::shared_ptr<const BundleLibItem> bundle;
  std::vector<std::string> bundleURLs;
  std::map<int, Ref<Movie>> mapsOrder;
  std::vector<std::string> currentCharacterTags;
  std::vector<Character::Trigger> charactersTriggers;
  std::vector<Ref<Pillow>> pillowsList;
  std::vector<Ref<Node>> charactersList;
  Ref<Pillow> lastOverPillow;
  std::optional<Vec3> chestPos;  // Where the camera shows the chest that the mailbox pointed at.
  Ref<TutorialHint> _tutorialHint;
};
