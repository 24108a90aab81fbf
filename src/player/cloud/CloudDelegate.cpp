/*
 * Stands between the game and the platform's cloud backend: calls go out only with a network and a
 * signed-in games account, and exceptions thrown during a call stop here. A load has to end with
 * the finish event, so an unreachable service or an exception becomes Error there. OnCreate must
 * run before the operations, as it creates the backend they use.
 */
#include "player/cloud/CloudDelegate.h"

#include "app/native/DeviceInfo.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/scene/Node.h"
#include "engine/templates/Fields.h"
#include "platform/GamesService.h"

REGISTER_COMPONENT(CloudDelegate);

namespace Quorvel::Native::Crossplatform::Cloud {

namespace {

bool IsReachable() { return DeviceInfo::IsNetworkAvailable() && Service<GamesService>().IsAuthenticated(); }

// Tells whether the backend got through it.
bool Attempt(const char* operation, const Action& call) {
  // Covers only what is thrown before the call returns. What fails in a later callback is for the
  // backend to report.
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{}: {}", operation, error.what());
    return false;
  }
}

}  // namespace

void CloudDelegate::OnCreate() {
  instance = this;
  _cloudBehaviour = CloudFactory::GetBehaviour();
}

// The event is static and outlives this component, so its listeners would stay subscribed without
// this.
void CloudDelegate::OnDestroy() { RemoveAllListiners(); }

int CloudDelegate::FinishEventLength() { return OnFinish.size(); }

void CloudDelegate::SaveToCloud(const std::string& gameName) {
  if (IsReachable()) {
    Attempt("SaveToCloud", [&] { _cloudBehaviour->SaveToCloud(gameName); });
  } else {
    Log::Info("Save failed");
  }
}

void CloudDelegate::LoadFromCloud(const std::string& gameName) {
  const auto load = [&] { _cloudBehaviour->LoadFromCloud(gameName, node().name); };
  // An unreachable service skips the attempt, and either failure raises a single Error.
  if (!IsReachable() || !Attempt("LoadFromCloud", load)) InvokeOnFinish(ECloudStatusCode::Error);
}

void CloudDelegate::DeleteSave(const std::string& gameName) {
  if (IsReachable()) Attempt("DeleteSave", [&] { _cloudBehaviour->DeleteSaveFromCloud(gameName); });
}

void CloudDelegate::DisplaySavedGames() {
  if (IsReachable()) Attempt("DisplaySavedGames", [&] { _cloudBehaviour->DisplaySavedGames(); });
}

void CloudDelegate::HandleReceivedSave(const std::string& byteString) {
  if (!Attempt("HandleReceivedSave", [&] { _cloudBehaviour->HandleReceivedSave(byteString); })) {
    InvokeOnFinish(ECloudStatusCode::Error);
  }
}

bool CloudDelegate::SetLocalData() {
  return Attempt("SetLocalData", [&] { _cloudBehaviour->SetLocalData(); });
}

}  // namespace Quorvel::Native::Crossplatform::Cloud
