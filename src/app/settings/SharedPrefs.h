#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorvel::Native::Crossplatform {

// The device's unique id, which the game server issues. It is kept in the preferences, and in a file that outlives
// them.
class SharedPrefs {
public:
  static constexpr const char* VERSION = "100";
  static constexpr const char* PREFIX = "Lindwood_";
  static constexpr const char* EXTENSION = ".id";
  static constexpr const char* DIRECTORY = "/Quorvel";
  static inline const std::string FILE_NAME = std::string(PREFIX) + VERSION + EXTENSION;
  static constexpr const char* SYNC_API = "mobile_sync";

  static inline bool isInvoked = false;          // A request that is to deliver the id is under way.
  static inline bool isFirstGeneration = false;  // This run has stored a new id.

  static void Init();
  // Empty while none is known.
  static std::string UniqueId();
  static void SetUniqueId(const std::string& value);

  // Makes sure of an id, asking the server if need be, and then runs everything that waits for one. Offline, or if the
  // server gives none, the callbacks run with the id still empty.
  static void GenerateUniqueId(const std::string& query, Action internalCallback);
  // Waits for the next settling, without causing one.
  static void AddCallback(Action callback);

  // An empty value is not stored.
  static void Save(const std::string& directory, const std::string& key, const std::string& val);
  // From the file at that path, else from the preferences.
  static std::string Read(const std::string& key);
  static void ClearSave();
  static void ActionsAfterIdSet();

private:
  static void RequestId();
  static void RunCallbacks();

  static inline std::string _uniqueId;
  static inline std::vector<Action> Callbacks;
};

}  // namespace Quorvel::Native::Crossplatform

using Quorvel::Native::Crossplatform::SharedPrefs;
