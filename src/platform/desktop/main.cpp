#include <cstdio>

#include "app/Game.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/host/Host.h"

namespace {

// After a longer stall the game goes on from where it was, instead of rushing to catch up.
constexpr int kMostTicksPerPicture = 6;
constexpr double kNapWhileMinimized = 1;

void Play(DesktopWindow& window, Engine& engine, MixerSpeaker& speaker) {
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
    for (; nextTick <= now && !engine.QuitRequested(); nextTick += Time::kTick) engine.Tick();
    window.Present(engine.Paint());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Options options = Options::Parse(argc, argv, Options::Program::Game);
  options.development = LINDWOOD_DEVELOPMENT;
  if (options.development) Log::sink = Log::Print;

  Services services;
  services.Provide<Clock, SystemClock>();
  ProvideHostServices(services, options);
  services.Provide<Browser, SystemBrowser>(Service<Sandbox>());
  DesktopWindow window(options);
  window.SetIcon(Image::Decode(Files::Read(PackagedFolder() / "icon.png")));
  auto& speaker = services.Provide<Speaker, MixerSpeaker>();

  Engine engine;
  StartGame();
  Play(window, engine, speaker);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lindwood: %s\n", error.what());
  return 1;
}
