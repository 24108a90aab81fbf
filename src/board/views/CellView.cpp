/*
 * Draws a cell's elements by switching on children of one node or by instantiating templates under
 * it. Load comes first: it stores the cell and the layers that later calls use. The cell's data
 * says what should be visible now, while lastShell, lastShellPearl and lastBlock remember what was
 * put up before. The transform methods for these break the remembered piece and then draw what the
 * data still holds, so the data must change before they are called.
 */
#include "board/views/CellView.h"

#include "app/util/Random.h"
#include "base/Log.h"
#include "board/views/content/ContentHelper.h"
#include "board/views/effects/Effects.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/grid/CellData.h"
#include "mechanics/pearls/PearlController.h"
#include "mechanics/ravel/RavelController.h"

REGISTER_COMPONENT(CellView);

namespace {

// The uncoloured case comes first, so such a shell may have a null colour. With colour id 3, shell
// 16 gives "shell_3_2" and shell 17 gives "shell_3_3"; a coloured shell with no colour or another
// id gives an empty name.
std::string ShellSprite(const CellElementLibItem& shell, const ColorPtr& color) {
  constexpr int kLastColoredLayer = 16, kSecondColoredLayer = 17;
  if (!shell.isColored()) return fmt::format("shell_00_{}", shell.id);
  if (!color || (shell.id != kLastColoredLayer && shell.id != kSecondColoredLayer)) return "";
  return fmt::format("shell_{}_{}", color->id, shell.id == kLastColoredLayer ? 2 : 3);
}

std::string PearlShellSprite(const CellElementLibItem& shellPearl) { return fmt::format("shell_2_{}", shellPearl.id); }

std::string BlockSprite(const CellElementLibItem& block) {
  static const std::map<int, std::string> kSprites{{4, "trash_1"}, {7, "trash_2"}, {14, "trash_3"}};
  return kSprites.contains(block.id) ? kSprites.at(block.id) : "";
}

}  // namespace

// An element moves the whole view to its layer, so the order of these checks matters: the last one
// that sets a parent wins. A cell with a shell and ice ends on the front layer, and one with fog
// and a floor on the high front layer.
void CellView::Load(CellData* shown, Node& back, Node& front, Node& highFront) {
  cell = shown;
  backLayer = back;
  frontLayer = front;
  highFrontLayer = highFront;
  node().SetParent(backLayer);

  if (cell->shell) AddShell(cell->shell, cell->shellColor);
  if (cell->shellPearl) AddShellPearl(cell->shellPearl);
  if (cell->block) AddBlock(cell->block);
  if (cell->hasFetter && !cell->isNoExist) AddFetter();
  if (cell->ravel) AddRavel(cell->ravel);
  if (cell->hasRuneReceiver) AddRuneReceiver();
  if (cell->hasFog) AddFogSilently();
  if (cell->hasTornado) AddTornado();
  if (cell->hasPortal) AddPortal();
  if (cell->hasFloor) AddFloor();
  if (cell->hasGenerator) AddGenerator();
  if (cell->hasChameleon) AddChameleon();
  if (cell->hasPearl) AddPearl();
}

Node& CellView::ShowOn(Node* layer, std::string_view child) {
  node().SetParent(layer);
  Node& shown = node().Child(child);
  shown.SetActive(true);
  return shown;
}

void CellView::AddShell(const ElementPtr& shell, const ColorPtr& color) {
  lastShell = shell;
  ShowOn(backLayer, "shell").Get<Sprite>().SetSprite(ShellSprite(*shell, color));
}

void CellView::AddShellPearl(const ElementPtr& shellPearl) {
  lastShellPearl = shellPearl;
  ShowOn(backLayer, "shell").Get<Sprite>().SetSprite(PearlShellSprite(*shellPearl));
}

void CellView::AddBlock(const ElementPtr& block) {
  lastBlock = block;
  ShowOn(frontLayer, "block").Get<Sprite>().SetSprite(BlockSprite(*block));
}

void CellView::AddFetter() { ShowOn(frontLayer, "ice"); }

void CellView::AddRavel(const ElementPtr& ravelItem) {
  node().SetParent(frontLayer);
  ravelController = Instantiate("Mechanics/ravel", &node()).Get<RavelController>();
  ravelController->SetInitialState(ravelItem->id);
}

void CellView::AddTornado() {
  node().SetParent(backLayer);
  tornadoCounterLabel = Instantiate("SpecialTiles/tornado_background", &node()).FindBelow<Label>();
}

// The entry flag outranks the converter flag. With y upwards, an entry sits 34 below the cell's
// middle and an exit 30 above it.
void CellView::AddPortal() {
  const CellContent& content = ContentHelper::instance->Cells();
  const Prefab& exit = cell->hasPortalColorConverter ? content.outputColorConverterPortal : content.outputPortal;
  node().SetParent(backLayer);
  Node& portal = Instantiate(*(cell->hasPortalInput ? content.inputPortal : exit), &node());
  portal.scale = {60, 60, 1};
  portal.position = {0, cell->hasPortalInput ? -34 : 30, -1};
}

void CellView::AddChameleon() {
  node().SetParent(backLayer);
  Instantiate("SpecialTiles/chameleon_background", &node());
}

void CellView::AddPearl() {
  pearlController = node().Add<PearlController>();
  pearlController->SetCell(cell);
  pearlController->AddPearl();
}

// Hides the whole picture and throws shards from the node named after it, so "ice" needs a child
// "ice_parts". The picture stays hidden until a caller shows what remains.
void CellView::Shatter(const std::string& child, const std::string& sprite, const ShowPartsFunc& showPartsFunc) {
  constexpr int kShards = 8;
  // Shell and block shards are over-bright, so that they stay solid for most of their fade; ice fades as drawn.
  constexpr Color kSolidShards{4, 4, 4, 4};
  node().Child(child).SetActive(false);
  ScatterShards(node().Child(child + "_parts"), sprite, kShards, showPartsFunc, nullptr,
                child == "ice" ? Color() : kSolidShards);
}

// A shell and a pearl shell share one picture, and the pearl shell lies on top.
void CellView::ShowRemainingShell() {
  if (cell->shell) AddShell(cell->shell, cell->shellColor);
  if (cell->shellPearl) AddShellPearl(cell->shellPearl);
}

// lastShell keeps no colour, so the shards take their sprite from the picture on display, read
// before ShowRemainingShell can replace it. With lastShell empty, nothing is scattered.
void CellView::TransformShell(const ShowPartsFunc& showPartsFunc) {
  const std::string shown = node().Child("shell").Get<Sprite>().spriteName();
  if (std::exchange(lastShell, nullptr)) Shatter("shell", shown, showPartsFunc);
  ShowRemainingShell();
}

void CellView::TransformShellPearl(const ShowPartsFunc& showPartsFunc) {
  const ElementPtr broken = std::exchange(lastShellPearl, nullptr);
  if (broken) Shatter("shell", PearlShellSprite(*broken), showPartsFunc);
  // The pearl is set off once the cell has no pearl shell left, and the exchange keeps a later
  // call from starting it again.
  if (!cell->shellPearl && pearlController) std::exchange(pearlController, nullptr)->BeginAnim();
  ShowRemainingShell();
}

// With block 14 remembered and block 7 now in the cell, shards of "trash_3" fly and "trash_2"
// appears.
void CellView::TransformBlock(const ShowPartsFunc& showPartsFunc) {
  if (const ElementPtr broken = std::exchange(lastBlock, nullptr))
    Shatter("block", BlockSprite(*broken), showPartsFunc);
  if (cell->block) AddBlock(cell->block);
}

void CellView::BlowFetter(const ShowPartsFunc& showPartsFunc) { Shatter("ice", "ice", showPartsFunc); }

void CellView::TransformRavel() {
  if (ravelController) ravelController->SetPrevState();
}

// Without a ravel the callback is dropped uncalled.
void CellView::RemoveRavel(Action onRavelDestroy) {
  if (!ravelController) return;
  // The cell stays locked until Kill's second callback lowers the count. That callback holds the
  // cell's pointer and not the view, so the cell must still exist when it runs.
  ++cell->lockCount;
  std::exchange(ravelController, nullptr)->Kill(std::move(onRavelDestroy), [held = cell] { --held->lockCount; });
}

void CellView::AddFogSilently() {
  // Neighbouring patches overlap, so each gets a depth of its own.
  constexpr float kDepthSpread = 0.1f;
  Node& fog = ShowOn(frontLayer, "fog");
  fog.position.z = Quorvel::Random::Range(fog.position.z - kDepthSpread, fog.position.z);
}

void CellView::AddFog() {
  AddFogSilently();
  node().Child("fog").Get<Animator>().Play("grow");
}

void CellView::ShowFog(Action callback) {
  AddFog();
  Call(callback);
}

void CellView::DeleteFog() { node().Child("fog").SetActive(false); }

// Made on the first call, which also hides the cell's own fog; while the copy exists, later calls
// return it. Its parent is the layer, so it can move without the view.
Node& CellView::GetSingleFogSpriteTransform() {
  if (!fogSpriteGO) {
    fogSpriteGO = Instantiate("SpecialTiles/fog_sprite", frontLayer);
    fogSpriteGO->MoveToWorld(node().worldPosition());
    DeleteFog();
  }
  return *fogSpriteGO;
}

void CellView::DestroySingleFogSprite() { DestroyNow(fogSpriteGO); }

void CellView::SetTornadoCounterText(std::string text) {
  if (!tornadoCounterLabel) return Log::Info("Tornado label is null");
  tornadoCounterLabel->node().parent()->SetActive(!text.empty());  // The plate under it goes too.
  tornadoCounterLabel->SetText(std::move(text));
}
