/*
 * Keeps the making and freeing of lifeline states on the engine's thread, and holds the run-long
 * owner.
 */
#include "base/Ref.h"

#include "base/EngineThread.h"
#include "base/Error.h"

void* Lifeline::State::operator new(std::size_t size) {
  EngineThread::Check();
  return ::operator new(size);
}

void Lifeline::State::operator delete(void* block) noexcept {
  EngineThread::Check();
  ::operator delete(block);
}

void Lifeline::Release() noexcept {
  if (--state->holders == 0) delete state;
}

const Object* Forever() {
  // Built on the first call, which allocates its State and so passes the thread check too.
  static const Object forever;
  return &forever;
}

void ThrowDeadRef() { throw Error("Used an object that is missing or was destroyed"); }
