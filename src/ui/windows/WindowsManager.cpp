/*
 * Works on three pieces of shared state: the window stack, the count of holds on the curtain and
 * the camera's input mask. A new window normally hides the others, and removing one shows the new
 * top. Each dead window dropped from the stack also gives back one hold, and RemoveIdleCurtain
 * takes the curtain away once neither a hold nor a window is left. SelectLayers remembers the
 * layers it sets, whereas the loading overlay goes through LockForLayers, so that RemoveLoading
 * can restore the remembered ones.
 */
#include "ui/windows/WindowsManager.h"

#include "app/Main.h"
#include "app/view/ViewHelpers.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Panel.h"
#include "ui/windows/InterfacePanel.h"
#include "ui/windows/LoadingWindowController.h"
#include "ui/windows/WindowController.h"

REGISTER_COMPONENT(WindowsManager);

namespace {

// Above the curtain, whose template has the depth 100.
constexpr int kWindowDepth = 200;
constexpr Vec3 kCurtainPosition{0, 0, -15}, kCurtainScale{1000, 1000, 1};
// Indexed by the numeric value of Layer, so the names must stand in that enum's order.
constexpr const char* kLayerNames[] = {"Inherited", "Default", "UI", "Windows", "Loading", "Tutorial", "Overlay"};

}  // namespace

void WindowsManager::Fields(FieldList& fields) { fields("curtainTemplate", curtainTemplate)("camera", camera); }

void WindowsManager::AddOpenedWindow(WindowController* window) {
  // The search below dereferences each entry, so the null ones have to go first.
  RemoveNullWindow();
  // The back key's question keeps its place until it is answered: what opens meanwhile waits under it.
  const auto kept = std::ranges::find_if(
      openedWindows, [](const Ref<WindowController>& open) { return open->staysOnTop && !open->IsClosing(); });
  if (kept != openedWindows.end() && !window->staysOnTop) {
    openedWindows.emplace(kept, window);
    return;
  }
  HideAllOpened();
  openedWindows.emplace_back(window);
}

void WindowsManager::RemoveOpenedWindow(WindowController* window) {
  RemoveFirst(openedWindows, window);
  ShowLastOpened();
}

void WindowsManager::HideAllOpened() {
  RemoveNullWindow();
  // Walks a copy, so that a Hide which changes the stack cannot invalidate the loop.
  for (const Ref<WindowController>& window : std::vector(openedWindows)) window->Hide();
}

void WindowsManager::ShowLastOpened() {
  RemoveNullWindow();
  if (openedWindows.empty()) {
    curtainCounter = 0;
  } else {
    openedWindows.back()->Show();
  }
}

void WindowsManager::RemoveNullWindow() {
  // One hold goes with each dropped window, but the count stops at 0: with 2 holds and 3 dead
  // windows it ends at 0, not -1.
  ReleaseHolds(static_cast<int>(std::erase_if(openedWindows, [](const auto& window) { return !window; })));
}

void WindowsManager::RemoveAllWindow() {
  if (Main::instance) Main::instance->shownQuitConfirm = false;
  ReleaseHolds(Count(openedWindows));
  openedWindows.clear();
}

void WindowsManager::CloseAllOpened() {
  RemoveNullWindow();
  // The number of rounds is fixed beforehand, so a window that stays in the list or opens during a
  // Close cannot keep the loop running forever.
  for (int left = Count(openedWindows); left > 0 && !openedWindows.empty(); --left) openedWindows.front()->Close(true);
}

void WindowsManager::ReleaseHolds(int count) { curtainCounter = std::max(curtainCounter - count, 0); }

void WindowsManager::CloseTheCurtain(Node* parent) {
  // Counted even when the curtain is already up; that one keeps its first parent.
  ++curtainCounter;
  if (curtain) return;
  curtain = TemplateHelper::InstantiatePrefab(*curtainTemplate, parent);
  curtain->position = kCurtainPosition;
  curtain->scale = kCurtainScale;
  curtain->SetLayer(Layer::Windows);
  SelectLayers({Layer::Windows});
}

void WindowsManager::OpenTheCurtain() {
  ReleaseHolds(1);
  RemoveIdleCurtain();
}

void WindowsManager::RemoveIdleCurtain() {
  if (curtainCounter > 0 || !openedWindows.empty() || !curtain) return;
  Destroy(std::exchange(curtain, nullptr).get());
  SelectLayers({Layer::UI});
}

void WindowsManager::LockForLayers(const std::vector<Layer>& layers) {
  if (layers.empty()) {
    Log::Info("Layers array is null!!");
    return;
  }
  LayerMask mask{};
  std::string names;
  for (const Layer layer : layers) {
    mask.Add(layer);
    names += fmt::format("{}; ", kLayerNames[static_cast<int>(layer)]);
  }
  Log::Info("Layer for input: {}", names);
  camera->eventMask = mask;
}

void WindowsManager::SetDefaultInputLayers() { SelectLayers({Layer::UI, Layer::Windows}); }

void WindowsManager::SelectLayers(std::vector<Layer> layers) {
  LockForLayers(layers);
  lastLayer = std::move(layers);
}

Ref<Node> WindowsManager::ShowWindow(const std::string& path) {
  const Ref<Node> panel = InterfacePanel();
  if (!panel) return nullptr;
  Node& window = TemplateHelper::InstantiatePrefab(path, panel);
  window.GetOrAdd<Panel>().depth += kWindowDepth;
  return window;
}

void WindowsManager::ShowLoading() {
  if (!loading) loading = Create<LoadingWindowController>("Windows/WindowLoading");
  // An earlier owner's end must not remove an overlay shown anew, so ShowLoadingFor sets its owner
  // only after this call.
  loadingOwner.reset();
  LockForLayers({Layer::Loading});
}

void WindowsManager::ShowLoadingFor(const Object& owner) {
  ShowLoading();
  loadingOwner = owner.lifeline();
}

void WindowsManager::KeepLoadingFor(const Object& owner) {
  if (loading && !loadingOwner) loadingOwner = owner.lifeline();
}

void WindowsManager::OnFrame() {
  if (loadingOwner && !loadingOwner->alive()) {
    loadingOwner.reset();
    HideLoading(true);
  }
}

void WindowsManager::HideLoading(bool forced) { Run(RemoveLoading(forced)); }

Task WindowsManager::RemoveLoading(bool forced) {
  co_await EndOfFrame();
  loadingOwner.reset();
  // The member is emptied before Close runs, so a ShowLoading from then on creates a new overlay.
  if (loading) std::exchange(loading, nullptr)->Close(forced);
  LockForLayers(lastLayer);
}
