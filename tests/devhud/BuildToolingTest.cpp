/*
 * Checks what runs around a build: the curl arguments of an upload, the table of framework paths
 * with the folder layout, and the text of the expansion screen. The first two are plain tests of
 * strings, while the screen is built from nodes and ticked before its label is read.
 */
#include "devhud/tooling/BuildTooling.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "support/Fixtures.h"

using namespace Quorvel::PostBuild;

// Inside double quotes a shell still acts on quotes, dollar signs, backticks and backslashes, so
// each must come out with a backslash in front. The single backslash that ends the notes becomes
// two, or it would escape the closing quote.
TEST(UploadArguments, QuoteEveryValueAndCheckThePeer) {
  HockeyCurl curl;
  curl.SetRequestType(HockeyCurl::RequestType::PUT)
      .SetToken("t0k")
      .SetNotes("say \"hi\" to $HOME `now` \\")
      .SetBuildPath("/builds/My Game.ipa")
      .SetStatus("2")
      .SetUrl("https://upload.example/apps");
  EXPECT_EQ(curl.GetCurlArguments(),
            "-X PUT -H \"X-HockeyAppToken: t0k\" -F notes=\"say \\\"hi\\\" to \\$HOME \\`now\\` \\\\\" "
            "-F ipa=\"@/builds/My Game.ipa\" -F status=\"2\" \"https://upload.example/apps\"");
  // A POST with nothing else set gives an empty string, not half a command.
  EXPECT_EQ(HockeyCurl().SetRequestType(HockeyCurl::RequestType::POST).GetCurlArguments(), "");
}

TEST(PostBuild, ListsTheFrameworksById) {
  const auto paths = iOS::Framework_Finder::idPath("Data/ThirdParty");
  EXPECT_EQ(paths.size(), 35u);
  EXPECT_EQ(paths.at(0), "System/Library/Frameworks/CoreData.framework");
  EXPECT_EQ(paths.at(4), "usr/lib/libxml2.2.tbd");
  EXPECT_EQ(paths.at(5), "System/Library/Frameworks/Twitter.framework");
  EXPECT_EQ(paths.at(31), "System/Library/Frameworks/GLKit.framework");
  // Of the paths checked here, only this one starts with the folder given to idPath.
  EXPECT_EQ(paths.at(101), "Data/ThirdParty/Frameworks/Appodeal.framework");
  const CONST::Paths folders("Project");
  EXPECT_EQ(folders.InternalConfig, "Project/" + folders.DataRoot + "/config");
  EXPECT_EQ(folders.Py, folders.Root + "/Editor/QV_PostBuild.py");
}

class ExpansionScreen : public EngineTest {};

TEST_F(ExpansionScreen, SaysItWorksOnlyOnAPhone) {
  Node& screen = Build(R"(<node><Panel/><DownloadAndroidOBB texture="Back" label="Text"/>
                            <node name="Back"><Sprite sprite="backdrop_loading"/></node>
                            <node name="Text"><Label style="plain"/></node></node>)");
  Do("wait 0.1");
  EXPECT_EQ(screen.Child("Text").Get<Label>().text(), DownloadAndroidOBB::kNotOnAndroid);
}
