#pragma once

#include <memory>
#include <string>

namespace Quorvel::Native::Crossplatform::Cloud {

struct Cloud_CONST {
  static constexpr char MAIN_SAVE[] = "lindwood";  // A social player's id follows it.
  static constexpr char AUTH_SAVE_PREFIX[] = "auth_save";
};

// One platform's way to keep the cloud copy.
class ICloud {
public:
  virtual ~ICloud() = default;

  virtual void SaveToCloud(const std::string& gameName) = 0;
  virtual void LoadFromCloud(const std::string& gameName, const std::string& goDelegate) = 0;
  virtual void DeleteSaveFromCloud(const std::string& gameName) = 0;
  virtual void DisplaySavedGames() = 0;
  // Compares a copy with the profile, and lets the player choose if they differ.
  virtual void HandleReceivedSave(const std::string& byteString) = 0;
  // Puts the copy last received in place of the device's progress. Throws, with nothing changed, if it is damaged.
  virtual void SetLocalData() = 0;
};

struct CloudFactory {
  static std::unique_ptr<ICloud> GetBehaviour();
};

}  // namespace Quorvel::Native::Crossplatform::Cloud
