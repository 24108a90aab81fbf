#include "base/Ref.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>
#include <vector>

#include "base/EngineThread.h"
#include "base/Error.h"

namespace {

// Blocks of the size of a state, in pieces of a page that are never given back; a freed block goes to the next state.
// Built with the address sanitiser, a block is poisoned while no state holds it, so that a use after free is caught.
// It keeps the engine's rule for threads (base/EngineThread.h), and takes no lock.
class StateStore {
public:
  static constexpr std::size_t kBlock = 8, kPiece = 4096;

  void* Allocate() {
    EngineThread::Check();
    if (Freed* reused = freed) {
      ASAN_UNPOISON_MEMORY_REGION(reused, kBlock);
      freed = reused->next;
      return reused;
    }
    if (next == end) {
      next = pieces.emplace_back(static_cast<char*>(::operator new(kPiece, std::align_val_t{kPiece})));
      end = next + kPiece;
      ASAN_POISON_MEMORY_REGION(next, kPiece);
    }
    ASAN_UNPOISON_MEMORY_REGION(next, kBlock);
    return std::exchange(next, next + kBlock);
  }

  void Free(void* block) noexcept {
    EngineThread::Check();
    freed = new (block) Freed{freed};
    ASAN_POISON_MEMORY_REGION(block, kBlock);
  }

private:
  struct Freed {
    Freed* next;
  };

  Freed* freed = nullptr;
  char *next = nullptr, *end = nullptr;
  std::vector<char*> pieces;  // The leak checker reads no poisoned memory, and so would not find them by the freed.
};

// Never destroyed: handles may be let go while the program ends.
StateStore& TheStore() {
  static StateStore& store = *new StateStore;
  return store;
}

}  // namespace

void* Lifeline::State::operator new([[maybe_unused]] std::size_t size) {
  static_assert(sizeof(State) <= StateStore::kBlock && alignof(State) <= StateStore::kBlock);
  return TheStore().Allocate();
}

void Lifeline::State::operator delete(void* block) noexcept {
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
