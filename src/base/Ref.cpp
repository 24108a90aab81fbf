#include "base/Ref.h"

#include "base/Error.h"

const Object* Forever() {
  static const Object forever;
  return &forever;
}

void ThrowDeadRef() { throw Error("Used an object that is missing or was destroyed"); }
