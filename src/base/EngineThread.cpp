/*
 * Remembers which thread is the engine's and can stop the program when another one does its work.
 * Claim must run on the engine's thread, since it records its caller.
 */
#include "base/EngineThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Atomic, so that a thread that breaks the rule reads them soundly.
std::atomic<bool> checked{false};
std::atomic<std::thread::id> owner;

}  // namespace

void EngineThread::Claim(bool check) {
  owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
  // A later Claim(false) moves the ownership but leaves the checking on.
  if (check) checked.store(true, std::memory_order_relaxed);
}

bool EngineThread::IsCurrent() noexcept {
  const std::thread::id engine = owner.load(std::memory_order_relaxed);
  // A default id means that nobody has claimed yet; until then every thread passes.
  return engine == std::thread::id() || engine == std::this_thread::get_id();
}

void EngineThread::Check() noexcept {
  if (!checked.load(std::memory_order_relaxed) || owner.load(std::memory_order_relaxed) == std::this_thread::get_id())
    return;
  std::fputs("lindwood: an object was made or let go on a thread that is not the engine's\n", stderr);
  std::abort();
}
