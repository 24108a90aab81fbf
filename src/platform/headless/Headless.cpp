/*
 * A back end with no window or sound: its clock stands still until its tick count changes, and its
 * speaker only records. Playing a loop keeps an entry that later volume changes edit, while other
 * sounds leave just a name.
 */
#include "platform/headless/Headless.h"

#include "platform/host/WebRouter.h"
#include "platform/sandbox/SandboxBrowser.h"

Speaker::Voice SilentSpeaker::Play(const std::filesystem::path& file, float volume, bool loop) {
  ++last;
  if (volume > 0) heard.push_back(file.stem());
  if (loop) loops[last] = {file.stem(), volume};
  return last;
}

void SilentSpeaker::SetVolume(Voice voice, float volume) {
  if (IsPlaying(voice)) loops[voice].volume = volume;
}

Headless::Headless(const Options& options)
    : clock(services.Provide<Clock, SteppedClock>(options.time, options.seed)),
      speaker(services.Provide<Speaker, SilentSpeaker>()) {
  ProvideHostServices(services, options);
  services.Provide<Browser, SandboxBrowser>(Service<Sandbox>());
  // The cast holds because ProvideHostServices has just provided a WebRouter as Http.
  static_cast<WebRouter&>(Service<Http>()).waitPerPoll = 1.f / 60;
}
