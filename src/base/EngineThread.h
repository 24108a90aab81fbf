#pragma once

// The one rule for threads: every Object and its handles, and the nodes and components of the scene, are made, used
// and let go on one thread at a time, the engine's, so that none of them takes a lock and a handle's count of its
// holders is a plain number. At the start the engine's thread is the one that makes the engine; the main thread
// takes over once that one has finished. No other thread, such as one decoding a page, touches any of them.
namespace EngineThread {

// Makes the calling thread the engine's. With `check`, as in the development build, making or freeing a handle's
// state or a block of the scene's pool on any other thread from then on stops the program.
void Claim(bool check);
// Stops the program, naming the rule, where that is checked and this thread is not the engine's.
void Check() noexcept;
// Whether the calling thread may touch objects: it is the engine's, or no thread has been made the engine's yet.
bool IsCurrent() noexcept;

}  // namespace EngineThread
