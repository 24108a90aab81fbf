/*
 * Keeps the game clock and runs tasks and delayed calls, both held as jobs in one list. Arm works
 * out when a job is due, RunDue picks out the due ones and Resume runs them; a task that waits
 * arms its job again through Wait::await_suspend. Stopping only marks a job as ended, and
 * RunEndOfFrame takes it off the list. BeginFrame has to move the clock before a frame's jobs are
 * picked.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <tuple>

#include "base/Event.h"
#include "base/Service.h"
#include "engine/Time.h"

void Wait::await_suspend(Task::Handle task) {
  // Awaited tasks share the job of the outermost one, so the resume point becomes the innermost
  // coroutine, the one that waits.
  Job& job = *task.promise().job;
  job.resumePoint = task;
  Service<Scheduler>().Arm(job, std::move(*this));
}

bool TaskHandle::running() const {
  const auto started = job.lock();
  return started && started->live();
}

void TaskHandle::Stop() {
  if (const auto started = job.lock()) started->ended = true;
}

TaskHandle Scheduler::Run(const Object& owner, Task task) {
  auto job = std::make_shared<Job>();
  job->owner = owner.lifeline();
  job->task = std::move(task);
  return Start(std::move(job));
}

TaskHandle Scheduler::Run(const Object& owner, std::function<Task()> source) {
  auto job = std::make_shared<Job>();
  job->owner = owner.lifeline();
  job->source = std::move(source);
  // Called from the copy in the job, because the coroutine of a lambda reads its captures from the
  // lambda object.
  job->task = job->source();
  return Start(std::move(job));
}

TaskHandle Scheduler::Start(std::shared_ptr<Job> job) {
  job->task.handle.promise().job = job.get();
  job->resumePoint = job->task.handle;
  jobs.push_back(job);
  // Runs the task at once, up to its first wait, which needs the job pointer set above.
  Resume(*job);
  return TaskHandle(job);
}

void Scheduler::Delay(const Object& owner, std::string name, Wait wait, Action call, float period) {
  Job& job = *jobs.emplace_back(std::make_shared<Job>());
  job.owner = owner.lifeline();
  job.name = std::move(name);
  job.call = std::move(call);
  job.period = period;
  Arm(job, std::move(wait));
}

void Scheduler::Arm(Job& job, Wait wait) {
  job.deadline = now + std::max(wait.seconds, 0.f);
  // During frame 10, with frame 9 ended last, EndOfFrame() is due in 9 + 1, this same frame. Armed
  // during the end pass itself, it is due in 11.
  job.dueFrame = (wait.atEndOfFrame ? lastEndedFrame : frame) + std::max(wait.frames, 1);
  job.order = ++armed;
  job.wait = std::move(wait);
}

void Scheduler::StopTasks(const Object& owner) {
  for (const auto& job : jobs) {
    if (job->IsTask() && job->owner == owner.lifeline()) job->ended = true;
  }
}

void Scheduler::Cancel(const Object& owner, std::string_view name) {
  for (const auto& job : jobs) {
    if (!job->IsTask() && job->owner == owner.lifeline() && (name.empty() || job->name == name)) job->ended = true;
  }
}

bool Scheduler::IsPending(const Object& owner, std::string_view name) const {
  return std::ranges::any_of(
      jobs, [&](const auto& job) { return job->live() && job->owner == owner.lifeline() && job->name == name; });
}

void Scheduler::BeginFrame() {
  ++frame;
  // At scale 0 the clock stands still but frames go on, so waits counted in frames still end.
  now += static_cast<double>(timeScale) / kTicksPerSecond;
}

void Scheduler::RunDue() { RunDue(false); }

void Scheduler::Painted(double uptime) {
  ++pictures;
  pictureTime = static_cast<float>(uptime - lastPictureAt);
  lastPictureAt = uptime;
}

void Scheduler::RunEndOfFrame() {
  lastEndedFrame = frame;
  RunDue(true);
  // Freeing a task runs the destructors of its locals, which may start new jobs.
  std::vector<std::shared_ptr<Job>> dead;
  for (auto& job : jobs) {
    if (!job->live()) dead.push_back(std::move(job));
  }
  // `dead` is freed only on return, when the list has no gaps left and can take new jobs.
  std::erase(jobs, nullptr);
}

void Scheduler::RunDue(bool atEndOfFrame) {
  // Collected first, since a job that runs may add to `jobs`.
  std::vector<std::shared_ptr<Job>> due;
  for (const auto& job : jobs) {
    if (job->wait.atEndOfFrame == atEndOfFrame && job->dueFrame <= frame && job->deadline <= now + Time::kSlack) {
      due.push_back(job);
    }
  }
  std::ranges::sort(due, {}, [](const auto& job) { return std::tuple(job->deadline, job->order); });
  for (const auto& job : due) {
    // A job that ran earlier in this pass may have ended this one.
    if (job->live()) Resume(*job);
  }
}

void Scheduler::Resume(Job& job) {
  try {
    // The job stays due, so the condition is asked again in the next pass.
    if (job.wait.condition && !job.wait.condition()) return;
    if (job.IsTask()) {
      job.resumePoint.resume();
      if (!job.task.handle.done()) return;
      job.ended = true;
      // Rethrows what the task failed with, for the handler below to log.
      job.task.await_resume();
    } else {
      job.ended = job.period < 0;
      // Armed before the call, so that the call can cancel it. Lateness is taken off: a period of
      // 0.25 due at 1.00 but run at 1.01 waits 0.24, so it does not drift.
      if (!job.ended) Arm(job, Seconds(job.period + static_cast<float>(job.deadline - now)));
      Call(job.call);
    }
  } catch (const std::exception& exception) {
    // A repeating call that throws stays armed.
    if (job.IsTask()) job.ended = true;
    LogUncaught(exception);
  }
}

float Time::delta() { return kTick * Service<Scheduler>().timeScale; }
float Time::now() { return static_cast<float>(Service<Scheduler>().now); }
int Time::frame() { return static_cast<int>(Service<Scheduler>().frame); }
int Time::pictures() { return static_cast<int>(Service<Scheduler>().pictures); }
float Time::pictureTime() { return Service<Scheduler>().pictureTime; }
float Time::scale() { return Service<Scheduler>().timeScale; }
// Changes delta() at once, but the clock only from the next BeginFrame.
void Time::SetScale(float scale) { Service<Scheduler>().timeScale = scale; }
