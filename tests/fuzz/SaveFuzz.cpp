// The profile reads its stored text at every start, and the text may have been cut short or damaged on the disk.

#include "base/Json.h"
#include "base/Service.h"
#include "fuzz/FuzzGame.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/profile/UserDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame();
  auto& preferences = Service<Preferences>();
  const std::string key = UserDataManager::GetCurrentUserDataPlatform();
  preferences.Set(key, TextOf(data, size));
  UserData& user = UserData::instance();
  user.Init();
  user.LoadFromSave(false);
  // What was taken in is written back as the game would write it, and that text must read again.
  if (preferences.Has(key)) {
    const std::string written = user.MakeJsonData();
    try {
      UserData::CheckSave(Json::Parse(written));
    } catch (const Error& error) {
      Fault(fmt::format("a save that was read is written as one that cannot be: {}\n{}", error.what(), written));
    }
  }
  for (const char* aside : {".damaged", ".damaged2"}) preferences.Delete(key + aside);
  return 0;
}
