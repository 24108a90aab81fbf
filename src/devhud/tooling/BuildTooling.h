#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

// What the build pipeline uses, and the game never calls: the folders and tables of the step that prepares the phone
// project after a build, the arguments of a build's upload to the distribution service, and the screen of a phone build
// whose data lies in an expansion file.
namespace Quorvel::PostBuild {

namespace CONST {

// The folders of the post-build step, below the project's data folder.
struct Paths {
  static constexpr const char* kUtilities = "Quorvel_Utils";

  explicit Paths(const std::string& projectData);

  std::string Root, DataRoot, InternalConfig, ThirdParty, Settings, Py;
};

}  // namespace CONST

namespace iOS {

enum class BuildSettingsType { LD_FLAGS = 0, C_FLAGS = 1, HEADER_SEARCH_PATHS = 2, SINGLE_VALUED_FLAG = 3 };

// One build setting of the phone project.
struct BuildSettings {
  BuildSettingsType type = BuildSettingsType::LD_FLAGS;
  std::string key, value;
};

// The frameworks and libraries that the phone project links, by id.
class Framework_Finder {
public:
  static constexpr const char* SYSTEM_FRAMEWORK_PREFIX = "System/Library/Frameworks/";
  static constexpr const char* USR_LIB_PREFIX = "usr/lib/";

  // The third-party ones lie in the project's `thirdParty` folder.
  static std::map<int, std::string> idPath(const std::string& thirdParty);
};

}  // namespace iOS

// The arguments of the command-line transfer tool that uploads a build. Every value is quoted so that the shell passes
// it as it is, and the peer's certificate is checked, as the token travels with the request.
class HockeyCurl {
public:
  enum class RequestType { POST = 0, GET = 1, PUT = 2 };

  // Within double quotes for a POSIX shell: a backslash before each character that would still be special there.
  static std::string Quote(std::string_view text);

  HockeyCurl& AddField(const std::string& fieldName, const std::string& fieldValue);
  HockeyCurl& AddHeader(const std::string& headerName, const std::string& headerValue);
  HockeyCurl& SetRequestType(RequestType type);
  HockeyCurl& SetUrl(const std::string& url);
  HockeyCurl& SetStatus(const std::string& status) { return AddField("status", status); }
  HockeyCurl& SetNotes(const std::string& notes) { return AddField("notes", notes); }
  HockeyCurl& SetTags(const std::string& tags) { return AddField("tags", tags); }
  HockeyCurl& SetNotify(const std::string& notify) { return AddField("notify", notify); }
  HockeyCurl& SetNotesType(const std::string& notifyType) { return AddField("notes_type", notifyType); }
  HockeyCurl& SetBuildPath(const std::string& buildPath) { return AddField("ipa", "@" + buildPath); }
  HockeyCurl& SetToken(const std::string& token) { return AddHeader("X-HockeyAppToken: ", token); }
  std::string GetCurlArguments() const { return value; }

  std::string value;
};

}  // namespace Quorvel::PostBuild

class Label;
class Sprite;

// The screen of a phone build that waits for its expansion file. Anywhere but on such a phone it says so and stops.
class DownloadAndroidOBB : public Component {
public:
  static constexpr const char* kNotOnAndroid = "The expansion-file downloader works only on an Android device";
  static constexpr const char* kNoStorage = "External storage is not available!";

  void Fields(FieldList& fields) override { fields("texture", texture)("label", label); }
  // This game runs on the desktop, where there is neither the phone nor its downloader.
  static bool IsAndroidDevice() { return false; }

  Ref<Sprite> texture;
  Ref<Label> label;

protected:
  void OnFrame() override;

private:
  std::string _expPath;
};
