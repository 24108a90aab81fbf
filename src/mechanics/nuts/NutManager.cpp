/*
 * Defines the order of a nut's states with their colours, and keeps two stacks of waiting combos,
 * one for booms and one for lines. Combos come back one at a time until a pop answers with
 * nothing.
 */
#include "mechanics/nuts/NutManager.h"

#include "app/util/QVExtension.h"
#include "mechanics/nuts/NutGemData.h"

namespace {

ColorPtr VirtualColor(int id) {
  auto color = std::make_shared<ColorLibItem>();
  color->id = id;
  return color;
}

}  // namespace

NutManager::NutManager()
    : nutState1ColorLib(VirtualColor(kWholeNutColor)), nutState2ColorLib(VirtualColor(kCrackedNutColor)) {}

NutManager& NutManager::Instance() {
  static NutManager instance;
  return instance;
}

GemKindPtr NutManager::NextDownGradeForNut(int currentLibItemID) {
  // A whole nut becomes a cracked one. Any other id gives null, which NutGemData::Transform takes
  // as emptied.
  return currentLibItemID == GemLibrary::ID_NUT_STATE_1 ? GemLibrary::instance->nutItemState2() : nullptr;
}

ColorPtr NutManager::GetVirtulColorForNut(int nutLibItemID) const {
  if (nutLibItemID == GemLibrary::ID_NUT_STATE_1) return nutState1ColorLib;
  if (nutLibItemID == GemLibrary::ID_NUT_STATE_2) return nutState2ColorLib;
  return nullptr;
}

// Judged by the kind before the last step, since an emptied nut has none. After one hit that kind
// is the whole nut, so the answer is no; after two it is the cracked one.
bool NutManager::IsReadyToFlyOut(const NutGemData& nutData) { return GemLibrary::IsNutItemState2(nutData.PrevLibItem); }

void NutManager::PushNutForComboBlastLine(CellData* celldata, bool isVertical, bool isFull) {
  verHorLineCombos.push_back({celldata, isVertical, isFull});
}

CellData* NutManager::ComboBoomBlastCellPop() {
  return comboBoomBlast.empty() ? nullptr : QVExtension::Pop(comboBoomBlast);
}

std::optional<LineCombo> NutManager::ComboLineBlastCellPop() {
  if (verHorLineCombos.empty()) return std::nullopt;
  return QVExtension::Pop(verHorLineCombos);
}

void NutManager::ForgetCombos() {
  comboBoomBlast.clear();
  verHorLineCombos.clear();
}
