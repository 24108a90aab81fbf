#include <malloc.h>

#include <cstdio>
#include <future>
#include <memory>

#include "app/Game.h"
#include "base/EngineThread.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameTimings.h"
#include "platform/host/Host.h"

namespace {

// After a longer stall the game goes on from where it was, instead of rushing to catch up.
constexpr int kMostTicksPerPicture = 6;
constexpr double kNapWhileMinimized = 1;

// Pages that the window still decodes read from the engine's packages: they are waited for before the engine goes.
struct SettledPages {
  DesktopWindow& window;
  ~SettledPages() { window.Settle(); }
};

void Play(DesktopWindow& window, Engine& engine, MixerSpeaker& speaker, FrameTimings* timings) {
  const Clock& clock = Service<Clock>();
  double nextTick = clock.Uptime();
  while (!window.closed() && !engine.QuitRequested()) {
    for (InputEvent& event : window.Poll(engine.paused() ? kNapWhileMinimized : nextTick - clock.Uptime()))
      engine.Push(std::move(event));
    if (window.minimized() != engine.paused()) {
      window.minimized() ? engine.Pause() : engine.Resume();
      speaker.SetPaused(window.minimized());
    }
    const double now = clock.Uptime();
    if (engine.paused() || now < nextTick) continue;

    engine.Resize(window.pixelSize().x, window.pixelSize().y);
    nextTick = std::max(nextTick, now - (kMostTicksPerPicture - 1) * Time::kTick);
    if (timings) timings->BeginFrame();
    for (; nextTick <= now && !engine.QuitRequested(); nextTick += Time::kTick) {
      engine.Tick();
      if (timings) timings->Ticked();
    }
    Picture picture = engine.Paint();
    if (timings) timings->Painted(picture.batches.size());
    const bool drawn = window.Present(std::move(picture));
    if (timings) timings->Presented(drawn, Scene::name());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // Pages of art are decoded into buffers of many megabytes that live for a moment. Left to itself, the allocator
  // soon keeps such buffers for reuse, and a run holds on to a hundred megabytes it no longer needs.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  Options options = Options::Parse(argc, argv, Options::Program::Game);
  options.development = LINDWOOD_DEVELOPMENT;
  if (options.development) Log::sink = Log::Print;

  Services services;
  services.Provide<Clock, SystemClock>();
  ProvideHostServices(services, options);
  services.Provide<Browser, SystemBrowser>(Service<Sandbox>());
  DesktopWindow window(options);
  auto& speaker = services.Provide<Speaker, MixerSpeaker>();

  // The log keeps it for as long as anything may be logged.
  const std::shared_ptr<FrameTimings> timings = FrameTimings::FromEnvironment();
  if (timings) {
    Log::sink = [shown = Log::sink, timings](const LogMessage& message) {
      shown(message);
      if (message.text.starts_with("START LOAD: ") || message.IsError()) timings->Mark(message.text);
    };
  }

  std::unique_ptr<Engine> engine;
  const SettledPages settled{window};
  // Making the renderer takes longer than anything else before the first picture, and the game needs no renderer to
  // start: it is made, ticks once to build the loading screen and paints it on a thread of its own meanwhile, and
  // that picture's pages are decoded while the renderer is still made. Nothing else runs until both are done.
  Image icon;
  PageLoads firstPages;
  auto starting = std::async(std::launch::async, [&] {
    engine = std::make_unique<Engine>();
    StartGame();
    engine->Resize(options.width, options.height);
    if (timings) timings->BeginFrame();
    engine->Tick();
    if (timings) timings->Ticked();
    firstPages = PageLoads(engine->Paint());
    icon = Image::Decode(Files::Read(PackagedFolder() / "icon.png"));
  });
  window.StartDrawing();
  starting.get();
  EngineThread::Claim(options.development);
  window.Upload(std::move(firstPages));
  window.SetIcon(icon);
  Play(window, *engine, speaker, timings.get());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lindwood: %s\n", error.what());
  return 1;
}
