#include "ui/windows/LoadingWindowController.h"

#include "app/clips/MovieClipController.h"
#include "app/view/ViewHelpers.h"
#include "engine/templates/Fields.h"
#include "map/daily/WindowDailyBonusController.h"
#include "ui/windows/MapGestures.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(LoadingWindowController);

void LoadingWindowController::OnFirstFrame() {
  constexpr int kSortingOrder = 10;
  if (closed) return;
  auto& clips = TemplateHelper::GetPrefab("Loading/loading").Get<MovieClipController>();
  const Ref<Node> spinner = clips.GetMovieClip("loader", kSortingOrder, Layer::Windows);
  spinner->SetParent(&node());
  mc = spinner->Get<MovieClipRoot>();
  MapGestures::Suspend();
}

void LoadingWindowController::Close(bool /*forced*/) {
  closed = true;
  const WindowsManager& windows = *WindowsManager::instance;
  // An open window gives the gestures back itself, when it closes.
  if (windows.curtainCounter <= 1 && windows.OpenedWindows().empty() && !WindowDailyBonusController::isOpen)
    MapGestures::Resume();
  Destroy(node());
}
