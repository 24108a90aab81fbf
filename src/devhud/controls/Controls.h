#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

class Label;

// A choice among a few texts: a click on its button unrolls one button per option below it.
class HudDropdown : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetOptions(std::vector<std::string> texts);
  const std::vector<std::string>& options() const { return optionTexts; }
  int value() const { return chosen; }
  // Raises `onValueChanged` when the value changes.
  void SetValue(int index);
  // The text shown on the dropdown; empty without options.
  std::string captionText() const;
  bool IsUnrolled() const { return list && list->IsActive(); }

  Ref<Label> caption;
  Ref<Node> list;  // Holds the option buttons; laid out by its own grid.
  Prefab optionPrefab;
  Event<int> onValueChanged;

protected:
  void OnCreate() override;

private:
  void Unroll(bool open);

  std::vector<std::string> optionTexts;
  int chosen = 0;
};

// A line of text whose parts may be coloured with <color=#RRGGBB>...</color>, as the console's counters are.
class RichLabel : public Component {
public:
  struct Run {
    std::string text;
    std::optional<Color> color;
  };

  // Unknown or broken tags are shown as they are written.
  static std::vector<Run> Parse(std::string_view text);

  void Fields(FieldList& fields) override;
  void SetText(std::string text);
  const std::string& text() const { return shown; }

  std::string style = "plain";
  float fontSize = 0;
  Color color{1, 1, 1, 1};

protected:
  void OnCreate() override { SetText(shown); }

private:
  std::string shown;
};
