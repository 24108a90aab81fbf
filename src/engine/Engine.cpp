/*
 * Builds the engine's services and drives them: Tick advances the game by one fixed frame, and
 * Paint draws the scene as the last tick left it. The two are independent, so several ticks may
 * pass between pictures. Pausing stops Tick but not Paint.
 */
#include "engine/Engine.h"

#include "base/EngineThread.h"
#include "base/Log.h"
#include "engine/EngineRandom.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/templates/Templates.h"
#include "engine/text/Fonts.h"
#include "engine/ui/CardView.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Http.h"

Engine::Engine() {
  EngineThread::Claim(Service<Environment>().development);
  EngineRandom::Seed(Service<Clock>().NextSeed());
  Screen::AllowRotation();
  const Resources& resources = services.Provide<Resources>(Service<Environment>().packagedFolder);
  // The page loader refers to the Resources service and does not copy it, so Resources has to come
  // first and live as long as the loader can be called.
  services.Provide<Sprites>().AddIndex(resources.Read(Sprites::kIndexFile), &resources,
                                       [&resources](const std::string& page) { return resources.TryRead(page); });
  services.Provide<Fonts>();
  services.Provide<Scheduler>().lastPictureAt = Service<Clock>().Uptime();
  services.Provide<Input>();
  services.Provide<Pointer>();
  services.Provide<World>();
  services.Provide<Templates>();
}

// The body runs before the member `services` is destroyed, so quit steps can still reach the
// services provided above.
Engine::~Engine() { Service<World>().Quit(); }

void Engine::Resize(int width, int height) { Screen::SetWindowSize(width, height); }

void Engine::Push(InputEvent event) { Service<Input>().Push(std::move(event)); }

void Engine::Tick() {
  if (isPaused) return;
  World& world = Service<World>();
  Scheduler& scheduler = Service<Scheduler>();

  scheduler.BeginFrame();
  Log::DeliverWaiting();
  Guarded([&] { world.SwitchSceneIfAsked(); });
  Guarded([] { Service<Http>().Poll(); });
  Service<Input>().BeginFrame();
  Guarded([] { CardView::Update(); });
  Guarded([] { Service<Pointer>().Dispatch(); });
  // A time scale of 0 skips physics only; the frame steps below still run.
  if (scheduler.timeScale > 0) world.RunPhysicsSteps();
  world.RunFirstFrameSteps();
  world.RunFrameSteps();
  scheduler.RunDue();
  // What a task has just made must not be drawn before it has set itself up.
  world.RunFirstFrameSteps();
  world.RunAfterFrameSteps();
  scheduler.RunEndOfFrame();
  world.FinishDestruction();
}

Picture Engine::Paint() const {
  // The time is taken before drawing, so the cost of drawing this picture counts towards the next
  // one's interval.
  Service<Scheduler>().Painted(Service<Clock>().Uptime());
  return Painter::PaintScene();
}

void Engine::Pause() {
  // The exchange makes a repeated call harmless: the world is told only when the state changes.
  if (!std::exchange(isPaused, true)) Service<World>().Pause();
}

void Engine::Resume() {
  if (std::exchange(isPaused, false)) Service<World>().Resume();
}

bool Engine::QuitRequested() const { return Service<World>().quitRequested; }
