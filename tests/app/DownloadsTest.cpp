/*
 * Covers what the game downloads: the catalogs, the zone bundles and single pictures. Each test
 * serves a sound or a damaged body from the sandbox, lets some frames or seconds pass, and then
 * checks both what is in use and what lies on disk. Throughout, a failed download must leave a
 * usable state behind, be it the catalogs already loaded, the tales scene or the default picture.
 */
#include "AppTest.h"
#include "app/catalogs/Controls.h"
#include "app/catalogs/LibraryManager.h"
#include "app/downloads/BundleLibrary.h"
#include "app/downloads/DLCManager.h"
#include "app/downloads/DownloadTexture.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Bundle.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "level/catalogs/BoostLibrary.h"

namespace {

constexpr auto kVersion = SettingsManager::SETTINGS::libraryVersion;

Files::Path WorkingCopy() { return Service<Environment>().dataFolder / "Library/Library.orvex3d"; }
// The bundle shipped with the game, against which the tests compare the working copy that the game
// replaces.
std::string Packaged() { return Files::Read(Service<Environment>().packagedFolder / "Library_and.orvex3d"); }

// The packaged catalogs with one text changed.
Bundle Revised() {
  Bundle bundle = Bundle::Open(Packaged(), "packaged");
  std::string& texts = bundle.assets["LocalizationLibrary_en"];
  // The changed word shows up on the title, so the screen tells which catalogs are in use.
  texts = Text::Replace(texts, "\"Play\"", "\"Begin\"");
  return bundle;
}

class LibraryUpdate : public TitleTest {
protected:
  // Expects the callback exactly once whatever the outcome, since the caller goes on from there
  // even when the update fails.
  void Update(const std::string& file) {
    int calls = 0;
    LibraryManager::instance->UpdateLibrary("https://cdn.sandbox.invalid/lib/" + file, [&] { ++calls; });
    Do("wait 1");
    EXPECT_EQ(calls, 1);
  }
};

}  // namespace

TEST_F(LibraryUpdate, InstallsAnyOtherVersionAtOnce) {
  SettingsManager::SetSettingValue(kVersion, "12");
  Serve("/lib/", 200, Revised().Pack());
  // The version is the number after the last underscore, here 12, which equals the stored one. The
  // changed bundle is therefore not installed, although the server offers it.
  Update("lib_3_12.orvex3d");
  Do(R"(expect /texts has "Play")");

  // 11 is lower than 12 and is installed all the same: the versions only have to differ.
  Update("lib_11.orvex3d");
  Do(R"(expect /texts has "Begin")");
  EXPECT_EQ(SettingsManager::GetSettingValue(kVersion), "11");
  EXPECT_TRUE(Files::Read(WorkingCopy()) == Revised().Pack());
}

TEST_F(LibraryUpdate, ThatFailsChangesNothing) {
  // Both open as bundles and fail only on their contents: one lists its first zone twice, the
  // other has an empty catalog.
  Bundle duplicate = Revised(), hollow = Revised();
  Json catalogs = Json::Parse(duplicate.assets["LibraryAsset"]);
  Json& zones = catalogs.Edit("zone").Edit("items");
  zones.Push(zones[0]);
  duplicate.assets["LibraryAsset"] = catalogs.Compact();
  hollow.assets["LibraryAsset"] = "{}";
  const std::string version = SettingsManager::GetSettingValue(kVersion);
  // Held to show that the very same objects stay in use, and that no catalog is swapped before the
  // whole bundle has proved good.
  const auto boosts = BoostLibrary::instance;
  const auto controls = Controls::instance;
  const std::string workingCopy = Files::Read(WorkingCopy());

  for (const auto& [status, body] :
       {std::pair{404, Revised().Pack()}, {200, "junk"}, {200, duplicate.Pack()}, {200, hollow.Pack()}}) {
    SCOPED_TRACE(fmt::format("{} with {} bytes", status, body.size()));
    Serve("/lib/", status, body);
    Update("lib_5.orvex3d");
    EXPECT_EQ(BoostLibrary::instance, boosts);
    EXPECT_EQ(Controls::instance, controls);
    EXPECT_EQ(LocaleManager::instance().GetItem("play"), "Play");
    EXPECT_EQ(SettingsManager::GetSettingValue(kVersion), version);
    EXPECT_TRUE(Files::Read(WorkingCopy()) == workingCopy);  // Not EXPECT_EQ: it would print two zip files.
  }
}

using FirstLoad = GameTest;

TEST_F(FirstLoad, ReplacesADamagedWorkingCopyByThePackagedOne) {
  Files::Write(WorkingCopy(), "garbage");
  // This version described the copy that is now garbage. With the packaged bundle back in place it
  // must return to 0. The network is off so that no update interferes.
  SettingsManager::SetSettingValue(kVersion, "12");
  Do("network off\nuntil /scene \"StartScene\"");
  EXPECT_EQ(Files::Read(WorkingCopy()), Packaged());
  EXPECT_EQ(SettingsManager::GetSettingValue(kVersion), "0");
}

TEST_F(FirstLoad, KeepsTheWorkingCopyAndFallsBackToRussian) {
  Bundle bundle = Revised();
  // A missing language does not make a bundle unsound: the copy is still used, with the Russian
  // texts.
  bundle.assets.erase("LocalizationLibrary_en");
  Files::Write(WorkingCopy(), bundle.Pack());
  Do("network off\nuntil /texts has \"Играть\"");
}

TEST_F(FirstLoad, SaysSoAndSavesNothingWhenNoBundleIsSound) {
  // There is no working copy either, so nothing is left to load. The game tells the player, stays
  // on the loading scene and can still be left with the back key.
  Service<Environment>().packagedFolder = scratch.path / "nowhere";
  Tolerate("The packaged catalogs cannot be loaded");
  Do(R"(network off
        until /texts has "The game's files are damaged. Please install it again."
        wait 5
        expect /texts has "Loading..."
        expect /scene "LoadScene"
        back
        expect /quit true)");
  EXPECT_FALSE(exists(WorkingCopy()));
  EXPECT_FALSE(Prefs().Has("local_0"));
}

TEST_F(FirstLoad, IsNotRepeatedWhenWhatFollowsItFails) {
  Do("until /scene \"StartScene\"");
  Files::Write(WorkingCopy(), Revised().Pack());
  Tolerate("later step");
  int calls = 0;
  // The error comes from the callback, after the catalogs have loaded. Taken for a damaged bundle,
  // it would bring the packaged copy back and call the step a second time.
  LibraryManager::instance->CreateLibrary([&] { throw Error("later step {}", ++calls); }, nullptr);
  Do("wait 1");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Files::Read(WorkingCopy()) == Revised().Pack());
}

class ZoneBundle : public TitleTest {
protected:
  static constexpr const char* kUrl = "https://cdn.sandbox.invalid/zones/9";

  static std::string Sound() {
    return Bundle({{"map_9.swf.bytes", "the map"}, {"templates/Zone9.xml", "<node/>"}}).Pack();
  }

  std::vector<DLCManager::Asset> Download() {
    std::vector<DLCManager::Asset> answers;
    // Collects each answer, so the tests also notice a callback that comes twice or not at all.
    // The four frames give the download time to finish.
    SceneManager::instance->Run(DLCManager::DownloadAssetBundle(
        kUrl, 0, "map_9.swf", [&](const DLCManager::Asset& asset) { answers.push_back(asset); }));
    Tick(4);
    return answers;
  }
};

TEST_F(ZoneBundle, IsCachedAndUnloaded) {
  Serve("/zones/", 200, Sound());
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_THAT(Download(), testing::ElementsAre("the map"));
    // From here on the server has nothing, so the next answer comes from what is already held. On
    // the second visit, after the unloading, even the first download has to come from the cache.
    Serve("/zones/", 404, "");
    EXPECT_THAT(Download(), testing::ElementsAre("the map"));
    EXPECT_TRUE(Templates::Exists("Zone9") && DLCManager::IsSwfAvailableInBundles("map_9.swf"));
    DLCManager::UnloadAssetBundle(kUrl, 0, true);
    EXPECT_FALSE(Templates::Exists("Zone9") || DLCManager::IsSwfAvailableInBundles("map_9.swf"));
  }
}

TEST_F(ZoneBundle, ThatIsOfNoUseLeadsToTheTalesAndIsNotCached) {
  // An empty scene is mounted so that the fall back to the tales has something to open.
  Service<Resources>().Mount(std::make_shared<Bundle>(Bundle::Assets{{"templates/Scenes/TalesScene.xml", "<node/>"}}));
  // A sound body under a bad status, a body that is no bundle, and a bundle without the wanted map
  // all count as failures.
  for (const auto& [status, body] :
       {std::pair{404, Sound()}, {200, "junk"}, {200, Bundle(Bundle::Assets{{"other", "x"}}).Pack()}}) {
    Serve("/zones/", status, body);
    EXPECT_THAT(Download(), testing::ElementsAre(std::nullopt));
    // Reads the flag and clears it in one step, as the next round must raise it again by itself;
    // the scene below is treated likewise.
    EXPECT_TRUE(std::exchange(DLCManager::hasErrorDownloadBundle, false));
    EXPECT_EQ(std::exchange(SceneManager::instance->scene, {}), SceneManager::scenes::TalesScene);
    EXPECT_THAT(Files::List(scratch.path / "cache"), testing::IsEmpty());
  }
}

TEST_F(ZoneBundle, CountsAsLoadedOnlyWithTheRightChecksum) {
  Serve("/zones/", 200, Sound());
  Tolerate("wrong CRC");
  // A checksum that is off by one leaves the last loaded zone at 2; the right one moves it to 9.
  for (const auto& [crc, lastZone] : {std::pair{Crc32(Sound()) + 1, 2}, {Crc32(Sound()), 9}}) {
    const BundleLibItem item{.url = kUrl, .crc = std::to_string(crc), .zoneID = 9};
    SceneManager::instance->Run(DLCManager::LoadDLC(std::make_shared<BundleLibItem>(item), nullptr));
    Tick(4);
    EXPECT_EQ(DLCManager::GetLastLoadedDLC(), lastZone);
  }
}

TEST(BundleCatalog, AnswersTheLastZoneForAnUnknownOne) {
  const auto library = FromJson<std::shared_ptr<BundleLibrary>>(
      Json::Parse(R"({"items": [{"id": 1, "zoneID": 5}, {"id": 2, "zoneID": 9}, {"id": 3, "zoneID": 3}]})"));
  library->Index();
  EXPECT_EQ(library->GetItemByZone(5)->id, 1);
  // The last zone is the one with the highest number: 9, though 3 ends the list. As an unknown
  // zone gets an item too, isBundleZone has to tell the two apart.
  EXPECT_EQ(library->GetItemByZone(4)->zoneID, 9);
  EXPECT_FALSE(library->isBundleZone(4));
}

using Pictures = EngineTest;

TEST_F(Pictures, ShowTheNewestDownloadOrElseTheDefault) {
  Serve("/small", 200, Image(2, 2).EncodePng());
  Serve("/junk", 200, "no picture");
  Node& node = Build(R"(<node><Sprite/><DownloadTexture url="Null" loader="Spinner"/><node name="Spinner"/></node>)");
  auto& avatar = node.Get<DownloadTexture>();
  const auto load = [&](const char* path) {
    avatar.url = std::string("https://pictures.sandbox.invalid") + path;
    avatar.Load();
  };
  const Sprite& sprite = node.Get<Sprite>();
  EXPECT_EQ(sprite.spriteName(), "avatar_default");

  // The slow request is overtaken by the small picture and fails during the long wait. That late
  // failure must not put the default back over the newer picture, and the spinner must be gone.
  Do("reply /slow silent");
  load("/slow");
  load("/small");
  Do("wait 70");
  EXPECT_EQ(sprite.frame()->size, Vec2(2));
  EXPECT_EQ(node.childCount(), 0);

  load("/junk");
  Tick(3);
  EXPECT_EQ(sprite.spriteName(), "avatar_default");
  EXPECT_FALSE(avatar.mTex);
}

TEST_F(Pictures, InTheWorldAreScaledToTheirSize) {
  Serve("/big", 200, Image(200, 200).EncodePng());
  const Node& node =
      Build(R"(<node><Sprite/><SK2DDownloadTexture url="https://a.sandbox.invalid/big" size="100 50"/></node>)");
  Tick(4);
  // The picture is 200 by 200 and the wanted size 100 by 50, which gives 0.5 across and 0.25 down.
  EXPECT_EQ(node.scale, Vec3(0.5f, 0.25f, 1));
}
