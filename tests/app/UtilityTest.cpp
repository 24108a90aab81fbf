/*
 * Checks the small helpers that the game leans on: seeded random numbers, text and time
 * formatting, thrown nodes, scale tweens and copies of prefabs. The random tests share one
 * generator, so each seeds it first and then depends on the exact number of draws made since. The
 * node tests run on the engine fixture and move time on with Tick().
 */
#include <climits>

#include "app/motion/Flights.h"
#include "app/motion/SpriteTweeners.h"
#include "app/util/QVExtension.h"
#include "app/util/StringExtensions.h"
#include "app/view/ViewHelpers.h"
#include "support/Fixtures.h"

using Quorvel::Random;
using testing::ElementsAre;

namespace {

TEST(SeededRandom, RepeatsFromItsSeedAndNarrowRangesDrawNothing) {
  const auto draws = [](int seed) {
    Random::InitState(seed);
    std::vector<int> values;
    for (int i = 0; i < 6; ++i) {
      values.push_back(Random::Range(0, 100));
      // These three have only one possible answer and must not use up a draw, or the numbers noted
      // above would shift.
      EXPECT_EQ(Random::Range(0, 1), 0);
      EXPECT_EQ(Random::Range(7, 2), 2);
      EXPECT_EQ(QVExtension::QVGetRandomElement(std::vector{5}), 5);
    }
    return values;
  };
  EXPECT_THAT(draws(0), ElementsAre(92, 25, 99, 15, 12, 62));
  EXPECT_THAT(draws(12345), ElementsAre(61, 84, 72, 45, 16, 65));
  // The sign of a seed does not matter.
  EXPECT_EQ(draws(-12345), draws(12345));
  // The most negative seed has no absolute value of its own and seeds the table as it stands.
  EXPECT_THAT(draws(INT_MIN), ElementsAre(36, 20, 95, 25, 90, 36));
}

TEST(SeededRandom, ARealDrawScalesOneSingleSample) {
  Random::InitState(INT_MIN);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.36685457825660706f);
  // The second sample is about 0.2079, and -3 + 8 * 0.2079 gives -1.3365. The same sample shows as
  // 20 in the integer draws above.
  EXPECT_EQ(Random::Range(-3.0f, 5.0f), -1.336522102355957f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  // This is the third draw of that seed, so the empty range before it took none.
  EXPECT_EQ(Random::Range(0, 100), 95);
}

TEST(SeededRandom, AShuffleDrawsOnceForAllButOneElement) {
  Random::InitState(0);
  std::vector list{0, 1, 2, 3, 4};
  ArrayHelper::QVShuffle(list);  // The draws are 4, 1, 2 and 0.
  // Places are swapped from the back: 4 with itself, 3 with 1, 2 with itself, 1 with 0.
  EXPECT_THAT(list, ElementsAre(3, 0, 2, 1, 4));
  EXPECT_EQ(Random::Range(0, 100), 12);
}

TEST(Utility, WritesTimesNumbersAndColours) {
  using namespace QVExtension;
  // 90000 seconds are 25 hours, and the plain form drops the whole day. Zeros are trimmed only
  // behind a decimal point, so 100 stays 100. Colour parts are clamped and cut down, so 0.5 gives
  // 127, or 7F.
  const std::pair<std::string, const char*> cases[] = {
      {SecondsToTime(3725, true, true, true), "01:02:05"},
      {SecondsToTime(90000, true, true, true), "01:00:00"},
      {SecondsToTime(-65, false, true, true), "-01:-05"},
      {SecondsToTimeWithConsideringDays(90061), "25:01:01"},
      {ToString(100, ".2f", true), "100"},
      {ToString(100, ".0f", true), "100"},
      {Quorvel::Extension::ColorQV::ToHex({1, 0.5f, -1, 0.3f}), "#FF7F00"},
      {StringExtensions::ExtractLetters("Ёж, 2+2!", true), "Ёж,!"},
      {StringExtensions::ProcessMacro("{a}{b}", {{"a", "{b}"}, {"b", "x"}}), "xx"},
      {StringExtensions::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
  };
  for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
  EXPECT_THROW(StringExtensions::StringToIntArray("1,,2", ','), Error);
  // Either run of digits fits in an int, but the eleven nines together do not.
  EXPECT_THROW(StringExtensions::ExtractNumbers("a99999b999999"), Error);
}

using Helpers = EngineTest;

TEST_F(Helpers, TimestampsCountOnTheLocalClock) {
  driver->platform.clock.utc = 1000;
  driver->platform.clock.offset = 7200;
  EXPECT_EQ(QVExtension::GetTimestamp(), 8200);
  EXPECT_EQ(QVExtension::TimestampToDateTime(0).tm_hour, 2);
}

TEST_F(Helpers, AThrowArcsLandsExactlyAndIgnoresASecond) {
  Node& node = Node::Create("Flyer");
  auto& ballistics = node.Add<Ballistics>();
  int landed = 0;
  ballistics.Throw({300, 0, 0}, true, [&] { ++landed; });
  // The node is still flying, so neither this target nor its callback may take effect; the
  // callback would add 100.
  ballistics.Throw({-5, 0, 0}, true, [&] { landed += 100; });
  Tick(10);
  EXPECT_GT(node.position.y, 10);
  Tick(120);
  EXPECT_EQ(node.position, Vec3(300, 0, 0));
  ballistics.Throw(node.position, false, [&] { ++landed; });
  // Even a throw to where the node already stands reports its landing on the next tick, not from
  // inside Throw().
  EXPECT_EQ(landed, 1);
  Tick();
  EXPECT_EQ(landed, 2);
}

TEST_F(Helpers, ASpriteTweenerRunsBackwardsAndStops) {
  Node& node = Build(R"(<node><sk2dQVScaleTweener from="1" to="3" speed="0.5"/></node>)");
  // Played backwards, the scale starts at 3, passes 2 halfway and stops at exactly 1.
  node.Get<sk2dQVScaleTweener>().Play(false);
  Tick(15);
  EXPECT_NEAR(node.scale.x, 2, 0.001);
  Tick(60);
  EXPECT_EQ(node.scale.x, 1);
}

TEST_F(Helpers, APrefabTakesItsParentsLayerAndScaleOne) {
  Node& parent = Build(R"(<node scale="2" layer="Windows"/>)");
  const Node& prefab = Build(R"(<node scale="3" layer="UI"/>)");
  const Node& copy = TemplateHelper::InstantiatePrefab(prefab, &parent, true);
  // The copy has a scale of its own, neither the prefab's 3 nor the parent's 2.
  EXPECT_EQ(copy.scale, Vec3(1));
  EXPECT_EQ(copy.layer(), Layer::Windows);
  EXPECT_EQ(FailureOf([] { TemplateHelper::GetPrefab("No/Such"); }), "Prefab \"No/Such\" not found");
  EXPECT_EQ(FailureOf([&] { SceneObjectHelper::FindChild(parent, "x"); }), "Child 'x' not found");
}

}  // namespace
