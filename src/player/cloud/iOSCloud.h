#pragma once

#include "player/cloud/ICloud.h"

namespace Quorvel::Native::Crossplatform::Cloud {

// The start of a backend for a platform that the game does not ship on: it reads copies, but has no service to talk to.
class iOSCloud : public ICloud {
public:
  void SaveToCloud(const std::string& gameName) override;
  void LoadFromCloud(const std::string& gameName, const std::string& goDelegate) override;
  void DeleteSaveFromCloud(const std::string&) override {}
  void DisplaySavedGames() override;
  // Takes the saved bytes as Base64.
  void HandleReceivedSave(const std::string& byteString) override;
  void SetLocalData() override;

private:
  std::string _tempGameData;
};

}  // namespace Quorvel::Native::Crossplatform::Cloud
