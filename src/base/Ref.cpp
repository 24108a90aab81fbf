#include "base/Ref.h"

#include <mutex>
#include <new>
#include <utility>

#include "base/Error.h"

namespace {

// Built with the address sanitiser, states come from the general heap, where it can see one used after it was freed.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINDWOOD_STATES_FROM_HEAP
#endif
#endif
#ifdef LINDWOOD_STATES_FROM_HEAP
constexpr bool kStored = false;
#else
constexpr bool kStored = true;
#endif

// Blocks of the size of a state, in pieces of a page that are never given back; a freed block goes to the next state.
// The start makes its objects on a thread of its own while the main thread makes the renderer: the store takes
// turns rather than count on the two never overlapping.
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

void* Lifeline::State::operator new(std::size_t size) {
  static_assert(sizeof(State) <= StateStore::kBlock && alignof(State) <= StateStore::kBlock);
  return kStored ? TheStore().Allocate() : ::operator new(size);
}

void Lifeline::State::operator delete(void* block) noexcept {
  if (!kStored) return ::operator delete(block);
  if (block) TheStore().Free(block);
}

void Lifeline::Release() noexcept {
  if (--state->holders == 0) delete state;
}

const Object* Forever() {
  static const Object forever;
  return &forever;
}

void ThrowDeadRef() { throw Error("Used an object that is missing or was destroyed"); }
