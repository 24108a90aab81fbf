#pragma once

#include "base/Ref.h"
#include "platform/GamesService.h"
#include "player/cloud/ICloud.h"

namespace Quorvel::Native::Crossplatform::Cloud {

// Keeps the cloud copy among the saved games of the games service.
class AndroidCloud : public ICloud, public Object {
public:
  void SaveToCloud(const std::string& gameName) override;
  void LoadFromCloud(const std::string& gameName, const std::string& goDelegate) override;
  // The service cannot delete, so the copy is emptied.
  void DeleteSaveFromCloud(const std::string& gameName) override;
  void DisplaySavedGames() override;
  void HandleReceivedSave(const std::string& byteString) override;
  void SetLocalData() override;

private:
  void Read(const GamesService::SavedGame& game);

  std::string _tempGameData;  // The copy last received.
};

}  // namespace Quorvel::Native::Crossplatform::Cloud
