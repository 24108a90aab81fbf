#include "base/Ref.h"

#include "base/Error.h"

void Lifeline::Release() noexcept {
  if (--state->holders == 0) delete state;
}

const Object* Forever() {
  static const Object forever;
  return &forever;
}

void ThrowDeadRef() { throw Error("Used an object that is missing or was destroyed"); }
