#pragma once

#include <cstddef>

// Where nodes and components live: together, in pieces of two megabytes that the system may back with huge pages.
// Each frame walks the scene and runs its components, and objects spread across the heap cost that walk a miss in the
// address cache for nearly every one of them; here a scene's objects share a few pages.
// Blocks are multiples of 64 bytes, aligned to 64, so that an object starts on a cache line. A block that is given
// back goes to the next object of its size; larger objects come from the general heap. Built with the address
// sanitiser, what no object holds is poisoned, so that a use after free, or past an object's end, is caught.
// The pool keeps the engine's rule for threads (base/EngineThread.h), and takes no lock.
namespace ScenePool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// Asks for the lines of an object ahead of their use, so that their misses overlap with other work where they would
// otherwise come one after the other. It never faults, wherever it points.
inline void Prefetch(const void* object, std::size_t bytes) {
  const char* line = static_cast<const char*>(object);
  for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(line + at);
}

// For the lists that components keep and read each frame, so that these lie beside them.
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }
  bool operator==(const Allocator&) const = default;
};

}  // namespace ScenePool
