#include "ui/widgets/Labels.h"

#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(DelimitedLabelsController);
REGISTER_COMPONENT(LabelTranslator);
REGISTER_COMPONENT(WindowTitle);
REGISTER_COMPONENT(BaseWindowController);

void DelimitedLabelsController::OnCreate() {
  SetLeftValue("0");
  SetRightValue("0");
}

void DelimitedLabelsController::SetLabelValue(std::string_view labelName, const std::string& labelValue) {
  GetLabelByName(labelName).SetText(labelValue);
  UpdateLabelsPositions();
}

void DelimitedLabelsController::SetDelimiterMargin(float margin) {
  delimiterMargin = margin;
  UpdateLabelsPositions();
}

void DelimitedLabelsController::UpdateLabelsPositions() {
  UpdateDelimiterLabelPosition();
  UpdateRightLabelPosition();
}

void DelimitedLabelsController::PlaceAfter(std::string_view labelName, std::string_view neighbourName) {
  SetLabelPositionX(labelName, GetLabelPositionX(neighbourName) + GetLabelWidth(neighbourName) + delimiterMargin);
}

Label& DelimitedLabelsController::GetLabelByName(std::string_view labelName) const {
  return node().Child(labelName).Get<Label>();
}

float DelimitedLabelsController::GetLabelWidth(std::string_view labelName) const {
  return GetLabelByName(labelName).printedSize().x;
}

void LabelTranslator::Fields(FieldList& fields) { fields("textIds", textIds); }

Ref<Label> LabelTranslator::GetLabel() const { return node().Find<Label>(); }

void LabelTranslator::OnFirstFrame() {
  if (textIds.empty()) return;
  if (!GetLabel()) {
    Log::Error("{} has no label to translate", node().path());
    return;
  }
  std::string text;
  for (const std::string& key : textIds) text += LocaleManager::instance().GetItem(key);
  GetLabel()->SetText(text);
}

void WindowTitle::AdjustBackgroundSize() {
  constexpr float kMargins = 100;
  GetSprite().size.x = GetLabelWidth() + kMargins;
}

Label& WindowTitle::GetLabel() const { return node().Child("TitleLabel").Get<Label>(); }
float WindowTitle::GetLabelWidth() const { return GetLabel().width(); }
Sprite& WindowTitle::GetSprite() const { return node().Get<Sprite>(); }

void BaseWindowController::Fields(FieldList& fields) {
  fields("titleText", titleText)("titleBackground", titleBackground);
}

void BaseWindowController::OnFirstFrame() {
  constexpr float kMargins = 60;
  titleBackground->size.x = titleText->width() + kMargins;
}

void WindowPanelView::Load(const std::string& buttonText) const { buttonLabel->SetText(buttonText); }
