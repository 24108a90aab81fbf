#include "engine/scene/ScenePool.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "base/EngineThread.h"

namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 4096;  // Larger objects are rare: a few managers and windows.
constexpr std::size_t kPiece = std::size_t{2} << 20;

struct Freed {
  Freed* next;
};

class Pool {
public:
  void* Allocate(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    void* block = freed[lines];
    if (block) {
      ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Freed));
      freed[lines] = freed[lines]->next;
    } else {
      const std::size_t bytes = lines * kLine;
      if (static_cast<std::size_t>(end - next) < bytes) {
        next = static_cast<char*>(std::aligned_alloc(kPiece, kPiece));
        if (!next) throw std::bad_alloc();
        pieces.push_back(next);
        end = next + kPiece;
        madvise(next, kPiece, MADV_HUGEPAGE);  // A request: without huge pages, the blocks still sit together.
        ASAN_POISON_MEMORY_REGION(next, kPiece);
      }
      block = std::exchange(next, next + bytes);
    }
    ASAN_POISON_MEMORY_REGION(block, lines * kLine);
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
  }

  void Free(void* block, std::size_t size) noexcept {
    const std::size_t lines = LinesOf(size);
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Freed));
    freed[lines] = new (block) Freed{freed[lines]};
    ASAN_POISON_MEMORY_REGION(block, lines * kLine);
  }

private:
  // Every object takes a line at least, so that no two share an address.
  static std::size_t LinesOf(std::size_t size) { return std::max<std::size_t>((size + kLine - 1) / kLine, 1); }

  std::array<Freed*, kLargest / kLine + 1> freed{};
  char *next = nullptr, *end = nullptr;
  std::vector<char*> pieces;  // The leak checker reads no poisoned memory, and so would not find them by the freed.
};

// Never destroyed: objects may be given back while the program ends.
Pool& ThePool() {
  static Pool& pool = *new Pool;
  return pool;
}

}  // namespace

void* ScenePool::Allocate(std::size_t size) {
  EngineThread::Check();
  if (size > kLargest) return ::operator new(size, std::align_val_t{kLine});
  return ThePool().Allocate(size);
}

void ScenePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  EngineThread::Check();
  if (size > kLargest) return ::operator delete(block, size, std::align_val_t{kLine});
  ThePool().Free(block, size);
}
