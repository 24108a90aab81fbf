#pragma once

#include <functional>
#include <map>

#include "base/Json.h"

// Runs jobs in processes of their own, a few at a time: the game's statics start afresh in each, and a crash costs
// only its job.
class ChildProcesses {
public:
  using Job = std::function<Json()>;
  // Gets {"error": ...} if the job threw or its process died.
  using Report = std::function<void(const Json&)>;

  explicit ChildProcesses(int mostAtOnce) : limit(mostAtOnce) {}

  // Waits for a free place first. Reports are made from within these two.
  void Start(const Job& job, Report report);
  void WaitForAll();

private:
  struct Child {
    int output;
    Report report;
  };

  void WaitForOne();

  int limit;
  std::map<int, Child> running;  // By process id.
};
