#include "platform/desktop/FrameTimings.h"

#include <fmt/format.h>

#include <time.h>

#include <cstdlib>
#include <utility>

namespace {

// The time that the calling thread has spent on a core, in microseconds: what the wall clock also counts while the
// thread waits for one, on a busy machine, this does not.
double ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

std::unique_ptr<FrameTimings> FrameTimings::FromEnvironment() {
  const char* path = std::getenv("LINDWOOD_TIMINGS");
  std::FILE* file = path && *path ? std::fopen(path, "w") : nullptr;
  if (!file) return nullptr;
  std::setvbuf(file, nullptr, _IOLBF, 0);  // It is read while the game runs.
  return std::unique_ptr<FrameTimings>(new FrameTimings(file));
}

FrameTimings::~FrameTimings() { std::fclose(file); }

double FrameTimings::Lap() {
  const Instant now = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(now - std::exchange(lap, now)).count();
}

double FrameTimings::ThreadLap() {
  const double now = ThreadTime();
  return now - std::exchange(threadLap, now);
}

void FrameTimings::BeginFrame() {
  Lap();
  ThreadLap();
  frameTicks = 0;
  tickTime = longestTick = tickThreadTime = 0;
}

void FrameTimings::Ticked() {
  const double took = Lap();
  tickThreadTime += ThreadLap();
  ++ticks;
  ++frameTicks;
  tickTime += took;
  longestTick = std::max(longestTick, took);
}

void FrameTimings::Painted(std::size_t calls) {
  paintTime = Lap();
  paintThreadTime = ThreadLap();
  drawCalls = calls;
}

void FrameTimings::Presented(bool drawn, std::string_view scene) {
  const double presentTime = Lap();
  // The wall clock, to set against the moment the program was started.
  if (drawn && !std::exchange(pictured, true)) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    fmt::print(file, "first-picture {:.6f}\n", std::chrono::duration<double>(since).count());
  }
  // frame SCENE TICKS TICK_TIME LONGEST_TICK PAINT_TIME PRESENT_TIME DRAWN DRAW_CALLS TICK_CPU PAINT_CPU
  fmt::print(file, "frame {} {} {:.0f} {:.0f} {:.0f} {:.0f} {} {} {:.0f} {:.0f}\n", scene.empty() ? "-" : scene,
             frameTicks, tickTime, longestTick, paintTime, presentTime, drawn ? 1 : 0, drawCalls, tickThreadTime,
             paintThreadTime);
}

void FrameTimings::Mark(std::string_view text) { fmt::print(file, "mark {} {}\n", ticks, text); }
