#pragma once

#include <optional>
#include <string>

#include "devhud/HUDNode.h"
#include "level/LevelTypes.h"

class Button;
class HudDropdown;
class TextInput;

// The widgets that change the game's state for testing. Each acts only in the scene where its node is shown, so one
// left open over a scene change does nothing there.

// A whole decimal number, or none for any other text.
std::optional<int> ReadWholeNumber(const std::string& text);

// Wins every level from the current dot up to a target with a number of stars, 0 for a random one.
class LevelUpWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override;
  void GoClick();
  static void LevelUp(int levelId, int starsCount);

  Ref<TextInput> levelText, starsText;
  Ref<Button> goButton;

protected:
  void Initialize() override;
  void Draw() override {}
};

// Takes back the results of the levels from the current dot down to a target.
class LevelDownWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override;
  void GoClick();
  static void levelDown(int levelId);

  Ref<TextInput> levelText;
  Ref<Button> goButton;

protected:
  void Initialize() override;
  void Draw() override {}
};

// Ends the level being played with a win, by default on its third star.
class LevelWinWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override;
  void WinClick();
  // False, with an error logged and nothing changed, when the score is not a whole number.
  bool Win();

  Ref<TextInput> scoreText;
  Ref<Button> winButton;

protected:
  void Initialize() override;
  void Draw() override {}
};

// Ends the level being played as lost: out of moves, or by a timer bomb.
class LevelFailWidget : public HUDWidget {
public:
  static constexpr const char* TURNS_OUT = "Turns out";
  static constexpr const char* BOMB = "Bomb explosion";

  void Fields(FieldList& fields) override;
  void LoseClick();
  void Fail();
  static void LoseByTurns();
  static void LoseByBomb();
  void CreateOptionList();

  Ref<HudDropdown> _dropdown;
  Ref<Button> loseButton;

protected:
  void Initialize() override;
  void Draw() override {}
};

// Opens any level by its map dot or by its id.
class OpenLevelWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override;
  void Open(bool byDotId);
  static void OpenLevelByDotID(int dotID);
  static void OpenLevelByID(int id);
  static void OpenLevelByLevelLib(const LevelPtr& level);

  Ref<TextInput> levelText;
  Ref<Button> byDotButton, byIdButton;

protected:
  void Initialize() override;
  void Draw() override {}
};

// While open, a tap on a gem turns it into a line gem, a bomb or a colour bomb, as its dropdown says.
class TransformGemsWidget : public HUDWidget {
public:
  static inline bool isVertical = false;

  void Fields(FieldList& fields) override;
  void OnValueChanged(int option);
  void Close();

  Ref<HudDropdown> dropdown;
  Ref<Button> closeButton;

protected:
  void Initialize() override;
  void Draw() override {}
  void OnDismiss() override;
};
