#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "player/cloud/ICloud.h"

namespace Quorvel::Native::Crossplatform::Cloud {

enum class ECloudStatusCode { None = 0, Success = 1, Same = 2, Error = 3 };

// The game's door to the cloud copy of the profile. There is one for the run, on Main's node.
class CloudDelegate : public Component {
public:
  static inline Ref<CloudDelegate> instance;

  // Ends every load, possibly before LoadFromCloud returns. A subscription hears one finish.
  static inline Event<ECloudStatusCode> OnFinish;
  static void InvokeOnFinish(ECloudStatusCode status) { OnFinish.RaiseOnce(status); }
  static void RemoveAllListiners() { OnFinish.Clear(); }
  static int FinishEventLength();

  // These need the network and the games account; without them a load finishes with Error.
  void SaveToCloud(const std::string& gameName);
  void LoadFromCloud(const std::string& gameName);
  void DeleteSave(const std::string& gameName);
  void DisplaySavedGames();

  void HandleReceivedSave(const std::string& byteString);
  // False, with nothing changed, if the copy is damaged.
  bool SetLocalData();

  // A save is not to be written before this run has seen what it holds.
  void NoteRead(const std::string& gameName) { savesRead.insert(gameName); }
  bool WasRead(const std::string& gameName) const { return savesRead.contains(gameName); }

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  std::unique_ptr<ICloud> _cloudBehaviour;
  std::set<std::string> savesRead;
};

}  // namespace Quorvel::Native::Crossplatform::Cloud

using Quorvel::Native::Crossplatform::Cloud::Cloud_CONST;
using Quorvel::Native::Crossplatform::Cloud::CloudDelegate;
using Quorvel::Native::Crossplatform::Cloud::ECloudStatusCode;
