#include "base/Ref.h"

#include <mutex>
#include <new>
#include <utility>

#include "base/Error.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINDWOOD_STATES_FROM_HEAP  // Where the sanitiser can see a state used after it was freed.
#endif
#endif

// Blocks of the size of a state, in pieces of a page that are never given back; a freed block goes to the next state.
// Objects are made on more than one thread, so the store takes turns.
class StateStore {
public:
  static constexpr std::size_t kBlock = 8, kPiece = 4096;

  void* Allocate() {
    const std::lock_guard turn(turns);
    if (Freed* reused = freed) {
      freed = reused->next;
      return reused;
    }
    if (next == end) {
      next = static_cast<char*>(::operator new(kPiece, std::align_val_t{kPiece}));
      end = next + kPiece;
    }
    return std::exchange(next, next + kBlock);
  }

  void Free(void* block) noexcept {
    const std::lock_guard turn(turns);
    freed = new (block) Freed{freed};
  }

private:
  struct Freed {
    Freed* next;
  };

  std::mutex turns;
  Freed* freed = nullptr;
  char *next = nullptr, *end = nullptr;
};

// Never destroyed: handles may be let go while the program ends.
StateStore& TheStore() {
  static StateStore& store = *new StateStore;
  return store;
}

}  // namespace

void* Lifeline::State::operator new([[maybe_unused]] std::size_t size) {
#ifdef LINDWOOD_STATES_FROM_HEAP
  return ::operator new(size);
#else
  static_assert(sizeof(State) <= StateStore::kBlock && alignof(State) <= StateStore::kBlock);
  return TheStore().Allocate();
#endif
}

void Lifeline::State::operator delete(void* block) noexcept {
#ifdef LINDWOOD_STATES_FROM_HEAP
  ::operator delete(block);
#else
  if (block) TheStore().Free(block);
#endif
}

void Lifeline::Release() noexcept {
  if (--state->holders == 0) delete state;
}

const Object* Forever() {
  static const Object forever;
  return &forever;
}

void ThrowDeadRef() { throw Error("Used an object that is missing or was destroyed"); }
