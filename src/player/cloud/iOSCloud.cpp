/*
 * Decodes a copy that arrives as Base64, keeps it and has CloudCopy compare it with the profile;
 * SetLocalData then applies the kept copy. Copies here go without the partner reward.
 */
#include "player/cloud/iOSCloud.h"

#include "app/io/Serialization.h"
#include "base/Error.h"
#include "base/Log.h"
#include "player/cloud/CloudCopy.h"
#include "player/cloud/CloudDelegate.h"

namespace Quorvel::Native::Crossplatform::Cloud {

namespace {

constexpr auto kParts = CloudCopy::Parts::WithoutPartnerReward;

std::string FromBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned pending = 0, bits = 0;
  for (const char digit : text.substr(0, text.find('='))) {
    const auto value = kDigits.find(digit);
    // A space or a line break within the text counts as damage too.
    if (value == kDigits.npos) throw ::Error("The copy is not Base64");
    // Each digit adds six bits, and a byte leaves once eight are there. "TQ==" gives 19 and 16, so
    // pending is 1232 with 12 bits; shifted right by 4 that is 77, "M", and the 4 bits left over
    // are dropped.
    pending = pending << 6 | value;
    bits += 6;
    if (bits >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
  }
  return bytes;
}

}  // namespace

void iOSCloud::SaveToCloud(const std::string&) { Log::Info("=== Making save to cloud : {}", CloudCopy::Make(kParts)); }

void iOSCloud::LoadFromCloud(const std::string&, const std::string&) { Log::Info("=== Load from cloud"); }

void iOSCloud::DisplaySavedGames() { Log::Info("Not implemented on iOS platform"); }

void iOSCloud::HandleReceivedSave(const std::string& byteString) {
  if (byteString.empty()) {
    Log::Info("=== Handle received save is EMPTY");
    CloudDelegate::InvokeOnFinish(ECloudStatusCode::Error);
    return;
  }
  // Damaged Base64 throws before the assignment, so the earlier copy stays, and CloudDelegate
  // turns the exception into Error.
  _tempGameData = Extension::IO::FromByteArray(FromBase64(byteString));
  CloudCopy::Compare(_tempGameData);
}

void iOSCloud::SetLocalData() { CloudCopy::Apply(_tempGameData, kParts); }

}  // namespace Quorvel::Native::Crossplatform::Cloud
