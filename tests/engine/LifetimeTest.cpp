/*
 * Checks when components are created, stepped and destroyed, and how delayed calls and tasks run
 * beside them. Recorder components and small actions append lines to one shared list, and a test
 * compares that list with the exact order it expects after a number of ticks. Later tests cover
 * reparenting, the memory pool behind nodes and components, and the rule that one thread owns
 * them.
 */
#include <thread>

#include "base/Bundle.h"
#include "base/EngineThread.h"
#include "engine/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePool.h"
#include "engine/templates/Fields.h"
#include "support/Fixtures.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the recorders and the actions of all these tests. It outlives a test, so SetUp clears
// it.
std::vector<std::string> steps;

std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

// Notes the steps of its life under its node's name.
class StepRecorder : public Component {
protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  // Tells a component switched off or destroyed on its own from one that goes because its scene is
  // unloading.
  void OnDisable() override { Note(Scene::IsUnloading() ? "unload" : "disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause() override { Note("pause"); }
  void OnAppQuit() override { Note("quit"); }

private:
  void Note(std::string_view step) { steps.push_back(fmt::format("{} {}", node().name, step)); }
};
REGISTER_COMPONENT(StepRecorder);

// Notes the steps of every frame, which StepRecorder leaves empty.
class FrameRecorder : public Component {
protected:
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void Note(std::string_view step) { steps.push_back(fmt::format("{} {}", node().name, step)); }
};
REGISTER_COMPONENT(FrameRecorder);

// Has the frame steps of the class it comes from.
class InheritedRecorder : public FrameRecorder {};
REGISTER_COMPONENT(InheritedRecorder);

// Has only the frame step, in which it makes a FrameRecorder the first time.
class RecorderMaker : public Component {
protected:
  void OnFrame() override {
    // The new node joins in the middle of a frame: it misses that frame's OnFrame but still gets
    // its OnAfterFrame.
    if (!std::exchange(made, true)) Node::Create("made").Add<FrameRecorder>();
    steps.push_back(fmt::format("{} frame", node().name));
  }

private:
  bool made = false;
};
REGISTER_COMPONENT(RecorderMaker);

class Lifetime : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    steps.clear();
    owner = Node::Create("Owner").Add<Component>();
  }

  static Action Note(std::string step) {
    // The action owns its text, because it runs ticks after the caller's string is gone.
    return [step = std::move(step)] { steps.push_back(step); };
  }

  Ref<Component> owner;
};

TEST_F(Lifetime, AnInactiveNodeWaitsEvenForCreation) {
  Node& parent = Build(R"(<node name="a"><StepRecorder/><node name="b" active="false"><StepRecorder/></node></node>)");
  EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable"));
  // Scene::Find passes over inactive nodes, so the node has to be reached through its parent.
  EXPECT_FALSE(Scene::Find("b"));
  parent.Child("b").SetActive(true);
  Tick();
  parent.SetActive(false);
  parent.SetActive(true);
  Tick();
  // Activation creates and enables b at once, while the first frame waits for a tick. Switching a
  // off and on takes b along, and repeats neither creation nor the first frame.
  EXPECT_THAT(TakeSteps(), ElementsAre("b create", "b enable", "a first", "b first", "a disable", "b disable",
                                       "a enable", "b enable"));
}

// The steps of every frame pass over the components whose class leaves them empty, and reach all the others each
// frame, in the order in which they were made.
TEST_F(Lifetime, FrameStepsReachWhoeverTakesThemInTheOrderOfCreation) {
  Node& root = Build(R"(
    <node name="root">
      <node name="a"><FrameRecorder/></node>
      <node name="b"><StepRecorder/><InheritedRecorder/></node>
      <node name="c"><RecorderMaker/></node>
    </node>)");
  // Drops the creation steps, so that the lists below hold frame steps only.
  TakeSteps();
  Tick();  // The physics step comes before a component's first frame.
  EXPECT_THAT(TakeSteps(), ElementsAre("b first", "a frame", "b frame", "c frame", "a after", "b after", "made after"));
  root.Child("a").SetActive(false);
  Tick();
  EXPECT_THAT(TakeSteps(),
              ElementsAre("b physics", "made physics", "b frame", "c frame", "made frame", "b after", "made after"));
  root.Child("a").SetActive(true);
  Tick();
  // Once active again, a is back at its old place in front: the order follows creation, not the
  // latest activation.
  EXPECT_THAT(TakeSteps(), ElementsAre("a physics", "b physics", "made physics", "a frame", "b frame", "c frame",
                                       "made frame", "a after", "b after", "made after"));
}

TEST_F(Lifetime, ASceneIsCreatedWholeAndLeavesOnlyWhatIsKept) {
  Service<Resources>().Mount(std::make_shared<Bundle>(
      Bundle::Assets{{"templates/Scenes/Two.xml",
                      R"(<node><node name="a"><StepRecorder/></node><node name="b"><StepRecorder/></node></node>)"},
                     {"templates/Scenes/Empty.xml", "<node/>"}}));
  Do("scene Two \n pause \n resume");
  // Both nodes are created and enabled before either has its first frame. The pause reaches them
  // in the reverse order.
  EXPECT_THAT(TakeSteps(),
              ElementsAre("a create", "a enable", "b create", "b enable", "a first", "b first", "b pause", "a pause"));
  // The owner belonged to the scene before this one and went with it.
  EXPECT_FALSE(owner);

  // A load that fails leaves the current scene as it was: a is still found below, and no step is
  // noted for it.
  Tolerate("Scenes/Missing");
  Do("scene Missing");
  Scene::KeepAcrossLoads(*Scene::Find("a"));
  Do("scene Empty");
  EXPECT_THAT(TakeSteps(), ElementsAre("b unload", "b destroy"));
  driver->Quit();
  EXPECT_THAT(TakeSteps(), ElementsAre("a quit", "a unload", "a destroy"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Node> node = Build(R"(<node name="a"><node name="b"><StepRecorder/></node></node>)"),
                  child = node->Child("b");
  Tick();
  TakeSteps();
  // The child is destroyed both by itself and with its parent, and the parent twice, yet each step
  // must be noted once.
  Destroy(child);
  Destroy(node);
  Destroy(node);
  EXPECT_TRUE(child);
  Tick();
  EXPECT_FALSE(child);
  EXPECT_THAT(TakeSteps(), ElementsAre("b disable", "b destroy"));
}

TEST_F(Lifetime, WaitsEndInOrderAndTakeWholeTicks) {
  owner->After(0.2f, Note("first started"));
  owner->Run([]() -> Task {
    steps.push_back("at once");
    co_await Seconds(0.2f);
    steps.push_back("second started");
    co_await EndOfFrame();
    steps.push_back("same frame's end");
    co_await Seconds(0);
    steps.push_back("next frame");
  });
  owner->After(0.19f, Note("earlier deadline"));
  // A tick is about a sixtieth of a second, so 11 ticks make 0.183 s, short of both deadlines, and
  // the twelfth reaches 0.2 s and passes 0.19 s as well.
  Tick(11);
  EXPECT_THAT(TakeSteps(), ElementsAre("at once"));
  Tick();
  // Within one tick the earlier deadline goes first, and equal deadlines go in the order in which
  // they were started, whether they are calls or tasks.
  EXPECT_THAT(TakeSteps(), ElementsAre("earlier deadline", "first started", "second started", "same frame's end"));
  Tick();
  EXPECT_THAT(TakeSteps(), ElementsAre("next frame"));
}

TEST_F(Lifetime, AtTimeScaleZeroOnlyFramesPass) {
  Time::SetScale(0);
  owner->After(0.01f, Note("seconds"));
  owner->Run([]() -> Task {
    // Counts ends of frames, not time, so it finishes in the third tick while the call after 0.01
    // s never comes due.
    co_await EndOfFrame(3);
    steps.push_back("frames");
  });
  Tick(2);
  EXPECT_THAT(steps, IsEmpty());
  Tick();
  EXPECT_THAT(steps, ElementsAre("frames"));
}

TEST_F(Lifetime, DeactivationEndsTasksButNotDelayedCalls) {
  const TaskHandle task = owner->Run([]() -> Task {
    co_await NextFrame();
    steps.push_back("task");
  });
  owner->After(0, Note("call"));
  owner->After("named", 0, Note("cancelled"));
  owner->Every("beat", 0, 0.05f, Note("beat"));
  EXPECT_TRUE(owner->IsPending("named"));
  owner->CancelCall("named");
  EXPECT_FALSE(owner->IsPending("named"));
  owner->node().SetActive(false);
  owner->node().SetActive(true);
  // The task has ended as soon as its node is deactivated, before any tick, and activating the
  // node again does not revive it.
  EXPECT_FALSE(task.running());
  Tick(6);
  DestroyNow(&owner->node());
  Tick(60);
  // Six ticks make 0.1 s, which holds the beats due at 0, 0.05 and 0.1 s. The 60 ticks after the
  // owner's destruction add none.
  EXPECT_THAT(steps, ElementsAre("call", "beat", "beat", "beat"));
}

// Takes the message by value, so the coroutine keeps its own copy while it is suspended. An empty
// message would never let the wait end.
Task FailLater(std::string message) {
  co_await Until([message] { return !message.empty(); });
  throw Error("{}", message);
}

TEST_F(Lifetime, ATaskMayFailOrDestroyItsOwnerAndTheFrameGoesOn) {
  Tolerate("inner");
  owner->Run([]() -> Task {
    co_await FailLater("inner");
    steps.push_back("after the failure");
  });
  // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame, so Run
  // has to keep that object alive until the task ends, even when the owner is destroyed meanwhile.
  // The 100 characters are too many for a string's in-place buffer, so the text lies on the heap.
  owner->Run([this, text = std::string(100, 'x')]() -> Task {
    co_await NextFrame();
    DestroyNow(&owner->node());
    // The task still runs on to its next wait after destroying its owner, and is not resumed from
    // there.
    steps.push_back(text.substr(99));
    co_await NextFrame();
    steps.push_back("after destruction");
  });
  Tick(3);
  EXPECT_THAT(steps, ElementsAre("x"));
  EXPECT_THAT(driver->errors, ElementsAre("inner"));
}

TEST_F(Lifetime, ReparentingKeepsLocalOrWorldValues) {
  Node& flat = Build(R"(<node at="10 0 5" scale="2 2 0" rotation="90" active="false"/>)");
  Node& child = Build(R"(<node at="3 0 -1"/>)");
  child.SetParent(&flat);
  // Scaled, (3, 0, -1) becomes (6, 0, 0); turned by 90 degrees it is (0, 6, 0); moved by the
  // parent it is (10, 6, 5).
  EXPECT_NEAR(glm::distance(child.worldPosition(), Vec3(10, 6, 5)), 0, 1e-4);
  child.SetParent(nullptr, Keep::World);
  EXPECT_NEAR(child.rotation, 90, 1e-3);
  EXPECT_NEAR(child.scale.y, 2, 1e-4);
  child.SetParent(&flat, Keep::World);
  // Only x and y can be recovered: the parent's z scale of 0 has no inverse.
  EXPECT_NEAR(glm::distance(Vec2(child.position), Vec2(3, 0)), 0, 1e-4);
  // A node cannot be put under its own descendant.
  EXPECT_THROW(flat.SetParent(&child), Error);
}

// Nodes and components come from a pool of their own: a block starts on a cache line, is not shared, and is handed
// out again once it is given back. Built with the address sanitiser, what no object holds is poisoned.
TEST(ScenePoolTest, GivesLinesOfTheirOwnAndTakesThemBack) {
  std::vector<std::pair<char*, std::size_t>> blocks;
  for (const std::size_t size : {1, 64, 65, 200, 384, 4096, 4097, 100000}) {
    char* block = static_cast<char*>(ScenePool::Allocate(size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u) << size;
    // Fills each block to its last byte and checks only after all are allocated, so a block that
    // overlaps a later one would show.
    std::fill_n(block, size, static_cast<char>(size));
    blocks.emplace_back(block, size);
  }
  for (const auto& [block, size] : blocks) {
    EXPECT_TRUE(std::all_of(block, block + size, [&](char byte) { return byte == static_cast<char>(size); })) << size;
#if __has_feature(address_sanitizer)
    // The rest of the last line belongs to nobody: a block of 65 takes two lines, and its byte 65
    // must be poisoned. A whole number of lines leaves no such rest to test.
    if (size % 64 != 0) EXPECT_TRUE(__asan_address_is_poisoned(block + size)) << "past a block of " << size;
#endif
  }
  Node* node = new Node("pooled");
  char* const place = reinterpret_cast<char*>(node);
  delete node;
#if __has_feature(address_sanitizer)
  EXPECT_TRUE(__asan_address_is_poisoned(place));
  EXPECT_TRUE(__asan_address_is_poisoned(place + sizeof(Node) - 1));
#endif
  Node* again = new Node("again");
  EXPECT_EQ(reinterpret_cast<char*>(again), place);
  delete again;
  // The size must be passed again, the same as was asked for.
  for (const auto& [block, size] : blocks) ScenePool::Free(block, size);
}

// Handles and the scene's objects belong to the engine's thread: where that is checked, another thread that makes or
// lets go of one stops the program.
TEST(EngineThreadDeathTest, NoOtherThreadMakesAHandleOrASceneObject) {
  // This style runs the test anew in a fresh process for each expected death, which suits a
  // statement that starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EngineThread::Claim(true);
  const std::vector<std::pair<const char*, Action>> uses = {
      {"a handle's state", [] { const Object object; }},
      {"a block of the scene's pool", [] { ScenePool::Free(ScenePool::Allocate(64), 64); }},
  };
  for (const auto& [what, use] : uses) {
    // The same use passes on this thread first, so the death below can only come from the other
    // thread.
    use();
    EXPECT_DEATH(std::thread(use).join(), "not the engine's") << what;
  }
}

}  // namespace
