#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

using Action = std::function<void()>;

// Tells whether an Object still lives, and may safely outlast it.
// Its state counts every Lifeline that shares it, the Object's own among them, so it is freed with the last of them.
class Lifeline {
public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state(other.state) {
    if (state) ++state->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Lifeline() {
    if (state) Release();
  }

  bool alive() const { return state && state->alive; }
  bool operator==(const Lifeline&) const = default;

private:
  friend class Object;
  // Out of line, where the static analyser does not follow it: it cannot count the holders, and took every release
  // for the last, so that it reported uses after free that cannot happen wherever a handle outlived a copy.
  void Release() noexcept;

  // Made and freed only on the engine's thread (base/EngineThread.h), which the development build checks.
  struct State {
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    int holders = 1;
    bool alive = true;
  };
  State* state = nullptr;
};

// The base of everything that a Ref can point at, and that can own subscriptions and callbacks.
// A copy is a new object: handles to the original do not follow it.
class Object {
public:
  Object() { life.state = new Lifeline::State; }
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Expire(); }

  const Lifeline& lifeline() const { return life; }

protected:
  // Ends the object's life for every handle, ahead of its destructor.
  void Expire() { life.state->alive = false; }

private:
  Lifeline life;
};

// The owner of subscriptions that last for the whole run.
const Object* Forever();

[[noreturn]] void ThrowDeadRef();

// A weak handle. It tests false once its target is destroyed, and throws if it is used then.
// T may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), life(object ? object->lifeline() : Lifeline()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyser cannot see that a dead target's lifeline says so
  T* get() const { return life.alive() ? target : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const {
    if (!life.alive()) ThrowDeadRef();
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): a live handle always has a target
    return *target;
  }
  T* operator->() const { return &**this; }

private:
  T* target = nullptr;
  Lifeline life;
};

// Wraps a callback, or a method of the owner, so that it is skipped once the owner is gone.
template <class Owner, class Callback>
auto Bind(Owner* owner, Callback callback) {
  return [owner = Ref<Owner>(owner), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      std::invoke(callback, *owner, std::forward<Args>(args)...);
    } else {
      callback(std::forward<Args>(args)...);
    }
  };
}

// Runs a callback if there is one. It is copied first, so it may replace or clear itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Empties a callback slot and then runs what it held.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& slot, Args&&... args) {
  Call(std::exchange(slot, nullptr), std::forward<Args>(args)...);
}
