/*
 * Puts together strings for the build pipeline and runs one small screen. The post-build part
 * derives its folders from a project path and maps numeric ids to the frameworks and libraries to
 * link. The upload part grows one argument string for curl, call by call, each call returning the
 * same object so that calls can be chained. The screen's component refreshes its picture and
 * message in each frame.
 */
#include "devhud/tooling/BuildTooling.h"

#include <array>

#include "base/Service.h"
#include "engine/Screen.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"

REGISTER_COMPONENT(DownloadAndroidOBB);

namespace Quorvel::PostBuild {

// Members are initialised in the header's order, so Root and DataRoot must stay declared before
// the paths made from them. With projectData "/p", ThirdParty becomes
// "/p/Quorvel_Utils/PostBuildData/ThirdParty", while Settings stays relative:
// "Quorvel_Utils/PostBuildData/Settings".
CONST::Paths::Paths(const std::string& projectData)
    : Root(std::string(kUtilities) + "/PostBuild"),
      DataRoot(std::string(kUtilities) + "/PostBuildData"),
      InternalConfig(projectData + "/" + DataRoot + "/config"),
      ThirdParty(projectData + "/" + DataRoot + "/ThirdParty"),
      Settings(DataRoot + "/Settings"),
      Py(Root + "/Editor/QV_PostBuild.py") {}

std::map<int, std::string> iOS::Framework_Finder::idPath(const std::string& thirdParty) {
  // The position in this list fixes the id, which is the index plus 5: "Twitter" is 5 and "GLKit",
  // the 27th, is 31. A name put in the middle would shift the ids of all that follow, so new ones
  // belong at the end.
  static constexpr std::array kSystemFrameworks = {"Twitter",
                                                   "AdSupport",
                                                   "AudioToolbox",
                                                   "AVFoundation",
                                                   "CoreFoundation",
                                                   "CFNetwork",
                                                   "CoreGraphics",
                                                   "CoreImage",
                                                   "CoreMedia",
                                                   "CoreLocation",
                                                   "CoreMotion",
                                                   "CoreTelephony",
                                                   "JavaScriptCore",
                                                   "EventKit",
                                                   "EventKitUI",
                                                   "MediaPlayer",
                                                   "MessageUI",
                                                   "QuartzCore",
                                                   "MobileCoreServices",
                                                   "Security",
                                                   "StoreKit",
                                                   "Social",
                                                   "SystemConfiguration",
                                                   "UIKit",
                                                   "WebKit",
                                                   "CoreBluetooth",
                                                   "GLKit"};
  std::map<int, std::string> paths = {
      {0, std::string(SYSTEM_FRAMEWORK_PREFIX) + "CoreData.framework"},
      {1, std::string(USR_LIB_PREFIX) + "libsqlite3.dylib"},
      {2, std::string(USR_LIB_PREFIX) + "libz.dylib"},
      {3, std::string(USR_LIB_PREFIX) + "libc++.tbd"},
      {4, std::string(USR_LIB_PREFIX) + "libxml2.2.tbd"},
      {100, thirdParty + "/Frameworks/QV_Plugins.framework"},
      {101, thirdParty + "/Frameworks/Appodeal.framework"},
      {102, thirdParty + "/Frameworks/EngineAds.framework"},
  };
  // Ids 5 to 99 are free for this loop; a 96th name would overwrite the third-party entry at 100.
  for (size_t i = 0; i < kSystemFrameworks.size(); ++i)
    paths[5 + static_cast<int>(i)] = std::string(SYSTEM_FRAMEWORK_PREFIX) + kSystemFrameworks[i] + ".framework";
  return paths;
}

std::string HockeyCurl::Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The backslash is in the set too, or a text ending in one would escape the closing quote. The
    // text a$b comes out as "a\$b".
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

HockeyCurl& HockeyCurl::AddField(const std::string& fieldName, const std::string& fieldValue) {
  // Only the value is quoted, so the name must be a plain word for the shell. The space at the end
  // parts this argument from the next.
  value += "-F " + fieldName + "=" + Quote(fieldValue) + " ";
  return *this;
}

HockeyCurl& HockeyCurl::AddHeader(const std::string& headerName, const std::string& headerValue) {
  // Name and value are joined with nothing between them, so the name brings its own colon and
  // space, as in SetToken.
  value += "-H " + Quote(headerName + headerValue) + " ";
  return *this;
}

HockeyCurl& HockeyCurl::SetRequestType(RequestType type) {
  // POST and GET add nothing: curl sends a POST by itself once a form field is given, and a GET
  // otherwise.
  if (type == RequestType::PUT) value += "-X PUT ";
  return *this;
}

HockeyCurl& HockeyCurl::SetUrl(const std::string& url) {
  // No space follows the address, so this call comes last; an option added after it would stick to
  // it.
  value += Quote(url);
  return *this;
}

}  // namespace Quorvel::PostBuild

void DownloadAndroidOBB::OnFrame() {
  Service<Device>().KeepAwake();
  if (texture) {
    texture->size = Screen::size();
    texture->node().MoveTo({0, 0});
  }
  if (!IsAndroidDevice()) {
    if (label) {
      label->SetText(kNotOnAndroid);
      // Ten from the top left, as wide as the screen less ten, one line high.
      label->size = {Screen::size().x - 10, 20};
      // Positions count from the screen's centre with y upwards: on 800 by 600 the label is 790
      // wide and moves to (-390, 290).
      label->node().MoveTo({-Screen::size().x / 2 + 10, Screen::size().y / 2 - 10});
    }
    return;
  }
  // Only a phone has the downloader that gives the expansion file's folder; without one there is nothing to wait for.
  if (_expPath.empty() && label) label->SetText(kNoStorage);
}
