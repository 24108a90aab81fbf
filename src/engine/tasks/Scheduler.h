#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

// A started task or a pending delayed call.
struct Job {
  bool live() const { return !ended && owner.alive(); }
  bool IsTask() const { return static_cast<bool>(resumePoint); }

  Lifeline owner;
  std::string name;
  bool ended = false;

  std::function<Task()> source;  // Keeps the captures of a lambda task alive.
  Task task;
  std::coroutine_handle<> resumePoint;

  Action call;
  float period = -1;  // Not negative for a call that repeats.

  Wait wait;
  double deadline = 0;
  std::int64_t dueFrame = 0;
  std::int64_t order = 0;
};

// Keeps game time and runs what waits on it. Game code reaches it through Component and Time.
class Scheduler {
public:
  static constexpr int kTicksPerSecond = 60;

  TaskHandle Run(const Object& owner, Task task);
  TaskHandle Run(const Object& owner, std::function<Task()> source);
  void Delay(const Object& owner, std::string name, Wait wait, Action call, float period = -1);

  void StopTasks(const Object& owner);
  // With an empty name, all of the owner's delayed calls.
  void Cancel(const Object& owner, std::string_view name);
  bool IsPending(const Object& owner, std::string_view name) const;

  void BeginFrame();
  void RunDue();
  void RunEndOfFrame();
  void Arm(Job& job, Wait wait);
  // A picture is painted now, at this uptime.
  void Painted(double uptime);

  std::int64_t frame = 0;
  double now = 0;
  float timeScale = 1;
  std::int64_t pictures = 0;
  double lastPictureAt = 0;  // Uptime.
  float pictureTime = 0;

private:
  TaskHandle Start(std::shared_ptr<Job> job);
  void RunDue(bool atEndOfFrame);
  void Resume(Job& job);

  std::vector<std::shared_ptr<Job>> jobs;
  std::int64_t armed = 0;
  std::int64_t lastEndedFrame = 0;
};
