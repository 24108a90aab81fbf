#pragma once

#include "engine/scene/Node.h"

class Label;
class Sprite;

// Three labels in a row, such as "10 / 25", kept a margin apart. Each has its pivot on the left.
class DelimitedLabelsController : public Component {
public:
  static constexpr char labelLeftName[] = "LabelLeft";
  static constexpr char labelDelimiterName[] = "LabelDelimiter";
  static constexpr char labelRightName[] = "LabelRight";

  void SetLeftValue(const std::string& value) { SetLabelValue(labelLeftName, value); }
  void SetRightValue(const std::string& value) { SetLabelValue(labelRightName, value); }
  void SetLabelValue(std::string_view labelName, const std::string& labelValue);
  void SetDelimiterMargin(float margin);
  // Leaves the other labels where they are.
  void SetLabelActive(std::string_view labelName, bool active) { node().Child(labelName).SetActive(active); }

  void UpdateLabelsPositions();
  void UpdateDelimiterLabelPosition() { PlaceAfter(labelDelimiterName, labelLeftName); }
  void UpdateRightLabelPosition() { PlaceAfter(labelRightName, labelDelimiterName); }

  Label& GetLabelByName(std::string_view labelName) const;
  float GetLabelWidth(std::string_view labelName) const;
  float GetLabelPositionX(std::string_view labelName) const { return node().Child(labelName).position.x; }
  void SetLabelPositionX(std::string_view labelName, float x) { node().Child(labelName).position.x = x; }

protected:
  void OnCreate() override;

private:
  void PlaceAfter(std::string_view labelName, std::string_view neighbourName);

  float delimiterMargin = 5;
};

// Fills the label on its node with the texts of several keys, one straight after the other.
class LabelTranslator : public Component {
public:
  void Fields(FieldList& fields) override;
  Ref<Label> GetLabel() const;

  std::vector<std::string> textIds;

protected:
  void OnFirstFrame() override;
};

// Fits the sprite on its node to the child "TitleLabel".
class WindowTitle : public Component {
public:
  void AdjustBackgroundSize();
  Label& GetLabel() const;
  float GetLabelWidth() const;
  Sprite& GetSprite() const;

protected:
  void OnFirstFrame() override { AdjustBackgroundSize(); }
};

// Fits a title's background to its text, more tightly than WindowTitle does.
class BaseWindowController : public Component {
public:
  void Fields(FieldList& fields) override;

  Ref<Label> titleText;
  Ref<Sprite> titleBackground;

protected:
  void OnFirstFrame() override;
};

// The views of one panel of a window, whose controller lists them among its fields.
struct WindowPanelView {
  void Load(const std::string& buttonText) const;
  void TurnOn() const { panelObject->SetActive(true); }
  Ref<Node> ButtonObject() const { return buttonObject; }
  Ref<Label> PanelLabel() const { return panelLabel; }

  Ref<Node> panelObject;
  Ref<Label> panelLabel, buttonLabel;
  Ref<Node> buttonObject;
};
