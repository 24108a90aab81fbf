#pragma once

#include <string>

#include "player/server/Request.h"

class Json;

namespace QVSAPI {

// Takes the player's progress to the server and brings back its view of the player. The caller merges the reply, and
// names the account in synchronizedAccount in the write that saves the merged profile.
class RequestSync : public Request {
public:
  static constexpr char method[] = "mobile_sync";

  // With `noResponse` the reply will not be merged, so the wins since the last sync are enough to send.
  static void Default(const std::string& platformId, const std::string& socialId, Callback callback, bool noResponse);
  static Query GetDefaultQuery(const std::string& platformId, const std::string& socialId, bool noResponse);
};

// Reads the addresses of bundles. What an address does not hold is empty.
class RequestSyncParser {
public:
  static std::string GetLibraryUrl(const Json& token);
  static std::string GetLibraryId(const std::string& url);
  static std::string GetLibraryLanguage(const std::string& url);
  static std::string GetZoneId(const std::string& url);
  static std::string GetZoneTimestamp(const std::string& url);
};

}  // namespace QVSAPI
