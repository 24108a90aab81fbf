/*
 * Plays the cloud save from end to end against plain files in the sandbox's "cloud" folder. A test
 * puts a copy there, or leaves none, calls LoadFromCloud, answers the choice window through
 * scripted commands, and then compares three places: the live profile, the save in the preferences
 * and the cloud file. The local account uses the whole save as its copy, under the name
 * "lindwood"; the signed-in one uses a line of parts joined by "@", under a name that ends in the
 * social ID. How a load ended is heard through OnFinish, and writes are counted from the journal.
 */
#include "PlayerTest.h"
#include "app/io/Serialization.h"
#include "base/Text.h"
#include "player/cloud/CloudDelegate.h"
#include "ui/windows/WindowsManager.h"

namespace {

namespace IO = Quorvel::Extension::IO;

Files::Path CloudFile(const std::string& name) { return Service<Sandbox>().folder / "cloud" / name; }

// Encodes the text with the game's own byte format, which CloudCopyOf undoes, so the tests can
// compare copies as text.
void PutCloudCopy(const std::string& name, const std::string& copy) {
  Files::Write(CloudFile(name), IO::ToByteArray(copy));
}

std::string CloudCopyOf(const std::string& name) { return IO::FromByteArray(Files::Read(CloudFile(name))); }

// A local player's copy: the whole save, at that level and with those coins.
std::string LocalCopy(int currentLevel, int coins) {
  Json save = Json::Parse(FixedSave());
  save.Edit("statistics").Set("currentLevel", currentLevel);
  // Coins are stored as text and the level as a number. The form matters, because a test compares
  // the stored save with this result character for character.
  save.Edit("money").Set("currency", std::to_string(coins));
  return save.Indented();
}

}  // namespace

class CloudSaves : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    // The device has won the first level: it stands at the second, with the coins of a new player.
    UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
    // Puts the win into the preferences, so that the tests which read "local_0" before a load have
    // a state to compare with. The tests that expect a cloud write pass true instead.
    UserData::instance().Save(false);
  }

  // A subscription hears one finish.
  void Listen() {
    // Dropping the earlier results means that the list then holds what came after this call. A
    // test with several loads calls Listen again before a load whose finish it checks.
    finishes.clear();
    CloudDelegate::OnFinish.Add(Forever(), [this](ECloudStatusCode status) { finishes.push_back(status); });
  }

  // Counts the journal's cloud lines that are commits. A line whose service or call is not text
  // reads as "" and so does not match.
  int Commits() {
    int commits = 0;
    const Json journal = Do("journal")["journal"];
    for (const Json& line : journal.items()) {
      if (line["service"].TextOr("") == "cloud" && line["call"].TextOr("") == "commit") ++commits;
    }
    return commits;
  }

  // Statuses in the order they came. A check for exactly one element therefore also proves that
  // the load did not finish twice.
  std::vector<ECloudStatusCode> finishes;
};

// The device stands at level 2 with 160 coins and the copy at level 1 with 500, so the two differ
// and the window has to ask. Taking the cloud replaces the device's progress even where the copy
// is behind: the level goes back from 2 to 1. The stored save must then equal the copy exactly.
TEST_F(CloudSaves, ALocalPlayerWhoTakesTheCloudGetsItsProgress) {
  Listen();
  PutCloudCopy("lindwood", LocalCopy(1, 500));
  CloudDelegate::instance->LoadFromCloud("lindwood");
  Do(R"(until /windows ["CloudWindowController"]
        expect /busy false
        expect /texts has "160"
        expect /texts has "500"
        tap Landscape/Cloud/Choose
        until /windows [])");
  EXPECT_THAT(finishes, testing::ElementsAre(ECloudStatusCode::None));
  EXPECT_EQ(UserData::instance().money.coins(), 500);
  EXPECT_EQ(UserData::instance().levelStatistics.currentLevel, 1);
  EXPECT_EQ(Prefs().Get("local_0"), LocalCopy(1, 500));
}

// The choice itself writes the copy, with no Save call from the test. The half second after the
// window has closed leaves the write time to reach the file, whose coins go from "500" to "160".
TEST_F(CloudSaves, ALocalPlayerWhoKeepsTheDeviceOverwritesTheCopy) {
  PutCloudCopy("lindwood", LocalCopy(1, 500));
  CloudDelegate::instance->LoadFromCloud("lindwood");
  Do(R"(until /windows ["CloudWindowController"]
        tap Landscape/Local/Choose
        until /windows []
        wait 0.5)");
  EXPECT_EQ(UserData::instance().money.coins(), 160);
  EXPECT_EQ(Json::Parse(CloudCopyOf("lindwood"))["money"]["currency"], Json("160"));
}

TEST_F(CloudSaves, AnEqualOrASocialCopyNeedsNoChoice) {
  // The first copy matches the device in level and coins. The second has the social form, which a
  // local player is not asked about although its 900 coins differ from the device's 160.
  const std::string copies[] = {LocalCopy(2, 160), "auth_save@{\"currency\": \"900\"}@{}@True@1@0@False"};
  for (const std::string& copy : copies) {
    SCOPED_TRACE(copy);
    Listen();
    PutCloudCopy("lindwood", copy);
    CloudDelegate::instance->LoadFromCloud("lindwood");
    // There is no window to wait for, so a fixed time has to pass before its absence means
    // anything.
    Do("wait 0.5");
    EXPECT_THAT(finishes, testing::ElementsAre(ECloudStatusCode::Same));
    EXPECT_THAT(State("/windows").items(), testing::IsEmpty());
  }
}

// However the window goes, as a scene change or the back key closes it, the waiting flow goes on.
TEST_F(CloudSaves, ClosingTheWindowFinishesTheLoadAndWritesNothing) {
  Listen();
  PutCloudCopy("lindwood", LocalCopy(1, 500));
  // Read before the load, so that the comparison at the end covers the stored save and not just
  // the live coins.
  const std::string before = Prefs().Get("local_0");
  CloudDelegate::instance->LoadFromCloud("lindwood");
  Do("until /windows [\"CloudWindowController\"]");
  WindowsManager::instance->CloseAllOpened();
  Do("until /windows []\nwait 1");
  // A choice also ends with None, so the status does not tell that nothing was chosen. The
  // commits, the coins and the stored save have to show it.
  EXPECT_THAT(finishes, testing::ElementsAre(ECloudStatusCode::None));
  EXPECT_EQ(Commits(), 0);
  EXPECT_EQ(UserData::instance().money.coins(), 160);
  EXPECT_EQ(Prefs().Get("local_0"), before);
}

TEST_F(CloudSaves, ACopyThatCannotBeAppliedLeavesTheDeviceSave) {
  Tolerate("Can't parse");
  Json damaged = Json::Parse(LocalCopy(1, 500));
  // The copy is still valid JSON with a level and coins, so the window can offer it. The missing
  // member shows up when the chosen copy is applied, and by then neither the stored save nor the
  // live coins may have changed.
  damaged.Erase("life");
  PutCloudCopy("lindwood", damaged.Indented());
  const std::string before = Prefs().Get("local_0");
  CloudDelegate::instance->LoadFromCloud("lindwood");
  Do(R"(until /windows ["CloudWindowController"]
        tap Landscape/Cloud/Choose
        until /windows [])");
  EXPECT_EQ(Prefs().Get("local_0"), before);
  EXPECT_EQ(UserData::instance().money.coins(), 160);
}

// A copy that nobody has compared may hold progress of another device.
TEST_F(CloudSaves, IsWrittenOnlyAfterThisRunHasReadIt) {
  // The same Save(true) is tried in three states: before a load, after a failed load and after a
  // load that found no copy. The last one alone leads to a commit.
  Listen();
  UserData& user = UserData::instance();
  user.Save(true);
  Do("wait 0.5");
  EXPECT_EQ(Commits(), 0);

  Tolerate("save game opened exception");
  Do("next cloud failure");
  CloudDelegate::instance->LoadFromCloud("lindwood");
  Do("wait 0.5");
  EXPECT_THAT(finishes, testing::ElementsAre(ECloudStatusCode::Error));
  Listen();
  user.Save(true);
  Do("wait 0.5");
  EXPECT_EQ(Commits(), 0) << "a failed load says nothing of the copy";

  // Finding no copy counts as having read it, since there is no other progress to overwrite.
  CloudDelegate::instance->LoadFromCloud("lindwood");  // There is none yet.
  Do("wait 0.5");
  user.Save(true);
  Do("wait 0.5");
  EXPECT_EQ(Commits(), 1);
  // For a local account the cloud copy is the stored save itself, unchanged.
  EXPECT_EQ(CloudCopyOf("lindwood"), Prefs().Get("local_0"));
}

// Signs the player in on top of the local setup and raises the purse to 160 + 40 = 200 coins, an
// amount that differs from the copies' 500.
class SocialCloudCopy : public CloudSaves {
protected:
  void SetUp() override {
    CloudSaves::SetUp();
    SignInAs("vk", "12345");
    UserData& user = UserData::instance();
    // The name of the cloud save is built from this ID, here "lindwood12345", so it has to be set
    // before a load.
    user.socialID = "12345";
    user.money.AddCount(CurrencyLibrary::kCoinName, 40);
  }
};

// Keeping 200 coins against a copy with 500 stores the 500 in cloudMoneyTmp, which holds back
// later writes. A save at 200 commits nothing; after 300 more, 500 against 500 is enough and the
// copy is written.
TEST_F(SocialCloudCopy, ACopyWithMoreCoinsIsKeptUntilTheDeviceHasAsMany) {
  UserData& user = UserData::instance();
  Listen();
  PutCloudCopy("lindwood12345", R"(auth_save@{"currency": "500"}@{"1": "9"}@True@4@0@False)");
  CloudDelegate::instance->LoadFromCloud("lindwood12345");
  Do(R"(until /windows ["CloudWindowController"]
        expect /texts has "500"
        expect /texts has "200"
        tap Landscape/Local/Choose
        until /windows [])");
  EXPECT_THAT(finishes, testing::ElementsAre(ECloudStatusCode::None));
  EXPECT_EQ(user.cloudMoneyTmp, 500);

  user.Save(true);
  Do("wait 0.5");
  EXPECT_EQ(Commits(), 0);
  user.money.AddCount(CurrencyLibrary::kCoinName, 300);
  user.Save(true);
  Do("wait 0.5");
  EXPECT_EQ(Commits(), 1);
  const std::vector<std::string> parts = Text::Split(CloudCopyOf("lindwood12345"), "@");
  // A full copy has seven parts, indexes 0 to 6. The assertion ends the test before a shorter list
  // could be indexed.
  ASSERT_EQ(parts.size(), 7);
  EXPECT_EQ(parts[0], "auth_save");
  EXPECT_EQ(Json::Parse(parts[1])["currency"], Json("500"));
  EXPECT_EQ(parts[3], "True");
  EXPECT_EQ(parts[6], "False");
}

TEST_F(SocialCloudCopy, TakingTheCopyAppliesAllOfItOrNothing) {
  UserData& user = UserData::instance();
  // The order matters: the copy that fails comes first, while the device still has its 200 coins
  // and two of boost 1. Its currency part is readable, yet it must not be applied when the boosts
  // part is not.
  const std::pair<std::string, bool> copies[] = {
      {R"(auth_save@{"currency": "500"}@not boosts@False@4@0@True)", false},
      {R"(auth_save@{"currency": "500"}@{"1": "9"}@False@4@0@True)", true},
  };
  for (const auto& [copy, applies] : copies) {
    SCOPED_TRACE(copy);
    Listen();
    PutCloudCopy("lindwood12345", copy);
    CloudDelegate::instance->LoadFromCloud("lindwood12345");
    Do(R"(until /windows ["CloudWindowController"]
          tap Landscape/Cloud/Choose
          until /windows [])");
    EXPECT_EQ(user.money.coins(), applies ? 500 : 200);
    EXPECT_EQ(user.boosts.GetValue(1), applies ? 9 : 2);
    EXPECT_EQ(user.isCloudAuthSynced, applies);
    // The good copy's fourth part, False, switches bulbulyatorActive off, and its last part, True,
    // switches supersaleRewardGiven on. Both differ from the device, so a flag that was not
    // applied would show.
    EXPECT_EQ(user.bulbulyatorActive, !applies);
    EXPECT_EQ(user.supersaleRewardGiven, applies);
  }
  EXPECT_EQ(Json::Parse(Prefs().Get("vk_12345"))["money"]["currency"], Json("500")) << "saved, not to the cloud";
  // Taking the copy leaves no amount to catch up with, unlike keeping the device.
  EXPECT_EQ(user.cloudMoneyTmp, 0);
}

// An older or cut-off copy lacks the last parts: they read as off and 0.
TEST_F(SocialCloudCopy, AShortCopyReadsItsMissingPartsAsOff) {
  UserData& user = UserData::instance();
  // Set first, because a flag that was off already could not show that the missing part switched
  // it off.
  user.supersaleRewardGiven = true;
  PutCloudCopy("lindwood12345", R"(auth_save@{"currency": "500"}@{"1": "9"})");
  CloudDelegate::instance->LoadFromCloud("lindwood12345");
  Do(R"(until /windows ["CloudWindowController"]
        tap Landscape/Cloud/Choose
        until /windows [])");
  EXPECT_EQ(user.money.coins(), 500);
  EXPECT_EQ(user.boosts.GetValue(1), 9);
  EXPECT_FALSE(user.bulbulyatorActive);
  EXPECT_EQ(user.dailyBonusGrade, 0);
  EXPECT_FALSE(user.supersaleRewardGiven);
  EXPECT_TRUE(user.tutorial.TestScenarioPassed(0));
}
