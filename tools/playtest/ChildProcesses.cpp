/*
 * Forks a child for each job; the child writes its answer as JSON to a memory file that the parent
 * reads once the child has ended. Start blocks while the limit is reached, and reports run in the
 * parent, in the order in which children end.
 */
#include "playtest/ChildProcesses.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"

namespace {

constexpr unsigned kLongestJob = 600;  // Real seconds.

Json Failure(const std::string& reason) { return Json::Object({{"error", reason}}); }

[[noreturn]] void RunAndExit(const ChildProcesses::Job& job, int output) {
  // The alarm's signal ends a job that hangs, and the parent then reports that signal as the
  // error.
  alarm(kLongestJob);
  std::string answer;
  try {
    answer = job().Compact();
  } catch (const std::exception& error) {
    answer = Failure(error.what()).Compact();
  }
  // Unlike exit, this neither runs the destructors of statics nor flushes output buffers copied
  // from the parent, which would print their text twice.
  _exit(write(output, answer.data(), answer.size()) == std::ssize(answer) ? 0 : 1);
}

}  // namespace

void ChildProcesses::Start(const Job& job, Report report) {
  while (Count(running) >= limit) WaitForOne();
  // A file in memory, unlike a pipe, never makes the child wait for its reader.
  const int output = memfd_create("answer", 0);
  const int id = output < 0 ? -1 : fork();
  if (id < 0) throw Error("Cannot start a process: {}", std::strerror(errno));
  if (id == 0) RunAndExit(job, output);
  running[id] = {output, std::move(report)};
}

void ChildProcesses::WaitForAll() {
  while (!running.empty()) WaitForOne();
}

void ChildProcesses::WaitForOne() {
  int status = 0;
  const auto entry = running.extract(wait(&status));
  if (!entry) throw Error("Lost track of a process: {}", std::strerror(errno));
  const auto& [output, report] = entry.mapped();
  // Opening the file through /proc gives a fresh offset at its start; the inherited descriptor
  // shares the child's offset, which is at the end after writing.
  const Json answer = Json::TryParse(Files::Read(fmt::format("/proc/self/fd/{}", output)));
  close(output);
  if (WIFSIGNALED(status)) return report(Failure(strsignal(WTERMSIG(status))));
  report(answer.exists() ? answer : Failure(fmt::format("exit status {}", WEXITSTATUS(status))));
}
