#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

// What the game's frames cost, for measuring it (docs/performance.md): a line per frame, written to the file that
// LINDWOOD_TIMINGS names, and nothing at all without it. Times are in microseconds.
class FrameTimings {
public:
  // None unless the variable names a file that can be written.
  static std::unique_ptr<FrameTimings> FromEnvironment();
  ~FrameTimings();

  // One turn of the main loop that runs ticks: each tick, then the painting of the picture and its presenting, which
  // draws nothing if it is unchanged.
  void BeginFrame();
  void Ticked();
  void Painted(std::size_t drawCalls);
  void Presented(bool drawn, std::string_view scene);

  // A line of the game's log worth placing among the frames, with the number of ticks finished before it.
  void Mark(std::string_view text);

private:
  using Instant = std::chrono::steady_clock::time_point;

  explicit FrameTimings(std::FILE* file) : file(file) {}
  // Since the last lap: on the wall clock, and on the thread's own.
  double Lap();
  double ThreadLap();

  std::FILE* file;
  Instant lap;
  long ticks = 0;
  int frameTicks = 0;
  double tickTime = 0, longestTick = 0, paintTime = 0;
  double threadLap = 0, tickThreadTime = 0, paintThreadTime = 0;
  std::size_t drawCalls = 0;
  bool pictured = false;
};
