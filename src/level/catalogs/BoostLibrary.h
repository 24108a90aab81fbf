#pragma once

#include <string>

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"
#include "level/records/Drops.h"
#include "level/records/Needs.h"
#include "shop/currency/Price.h"

// What the player can buy, own and use.
class BoostLibrary : public Catalog<BoostLibrary, BoostLibItem> {
public:
  static constexpr int ID_GHOST_FIRE = 1;
  static constexpr int ID_MAGIC_WAND = 2;
  static constexpr int ID_MOVING_GEMS = 3;
  static constexpr int ID_IN_GAME_ADDITIONAL_TURNS = 4;
  static constexpr int ID_ADDITIONAL_TURNS_AFTER_LOSE = 5;
  static constexpr int ID_ADD_ONE_LIFE = 6;
  static constexpr int ID_ADD_TWO_LIFE = 7;
  static constexpr int ID_ADD_THREE_LIFE = 8;
  static constexpr int ID_ADD_FOUR_LIFE = 9;
  static constexpr int ID_ADD_FIVE_LIFE = 10;
  static constexpr int ID_MAGIC_CROSS = 11;
  static constexpr int ID_MYSTICAL_VORTEX = 12;
  static constexpr int ID_ADDITIONAL_TURN_AFTER_LOSE_BOMB = 13;
  static constexpr int ID_MAGIC_WAVE = 14;
  static constexpr int ID_ADDITIONAL_TURN_FORTUNE = 15;
  static constexpr int ID_FIRE_DROPS = 16;
  static constexpr int ID_TIMER_SKIP = 17;
  static constexpr int ID_COLOR_BOMB = 18;
  static constexpr int ID_NUT_CRACKER = 19;

  // The boost that adds 1 to 5 lives; null for any other count.
  BoostPtr GetLivePurchase(int lifeCount) const;
};

// `title` and `description` are text keys.
struct BoostLibItem : BaseLibItem {
  static constexpr char TYPE_ACTION[] = "action";  // The type that the boosts bar offers.

  std::string description;
  std::string type;
  int effectCounter = 0;  // The moves that an add-moves boost adds.
  Price price;
  int priceProgress = 0;            // The rise per earlier purchase in the same level.
  int minPrice = 0;                 // Of the extra-moves offer.
  Drops drops;                      // What buying it grants.
  bool isLevelBuyForbiden = false;  // The bar shows it only while the player owns some.
  bool isCondition = false;         // The bar shows it only on levels that list it.

  // Carried by the format.
  Needs needs;
  int points = 0;

  void Members(RecordIO& io);

  // Empty for a boost without an icon.
  std::string getSpriteName() const;
  bool IsFromSpellbook() const;

  bool isGhostFire() const { return id == BoostLibrary::ID_GHOST_FIRE; }
  bool isLineTransformer() const { return id == BoostLibrary::ID_MAGIC_WAND; }
  bool isMovingGems() const { return id == BoostLibrary::ID_MOVING_GEMS; }
  bool isAddTurnBoost() const { return id == BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS; }
  bool isAdditionalTurnsAfterLose() const { return id == BoostLibrary::ID_ADDITIONAL_TURNS_AFTER_LOSE; }
  bool is_AddOneLife() const { return id == BoostLibrary::ID_ADD_ONE_LIFE; }
  bool is_AddTwoLife() const { return id == BoostLibrary::ID_ADD_TWO_LIFE; }
  bool is_AddThreeLife() const { return id == BoostLibrary::ID_ADD_THREE_LIFE; }
  bool is_AddFourLife() const { return id == BoostLibrary::ID_ADD_FOUR_LIFE; }
  bool is_AddFiveLife() const { return id == BoostLibrary::ID_ADD_FIVE_LIFE; }
  bool isMagicCross() const { return id == BoostLibrary::ID_MAGIC_CROSS; }
  bool isMysticalVortex() const { return id == BoostLibrary::ID_MYSTICAL_VORTEX; }
  bool isAddTurnAfterLoseBomb() const { return id == BoostLibrary::ID_ADDITIONAL_TURN_AFTER_LOSE_BOMB; }
  bool isMagicWave() const { return id == BoostLibrary::ID_MAGIC_WAVE; }
  bool isAddTurnTurnFortune() const { return id == BoostLibrary::ID_ADDITIONAL_TURN_FORTUNE; }
  bool isFireDrops() const { return id == BoostLibrary::ID_FIRE_DROPS; }
  bool isTimerSkip() const { return id == BoostLibrary::ID_TIMER_SKIP; }
  bool isColorBomb() const { return id == BoostLibrary::ID_COLOR_BOMB; }
  bool isNutCracker() const { return id == BoostLibrary::ID_NUT_CRACKER; }
};
