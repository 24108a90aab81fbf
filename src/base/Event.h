#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "base/Ref.h"

void LogUncaught(const std::exception& exception);

// Runs one step, task or handler. An exception that leaves it is logged, and the frame goes on.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& exception) {
    LogUncaught(exception);
  }
}

// A list of handlers, called in order over a snapshot, so they may subscribe, unsubscribe or destroy mid-raise.
// A subscription ends with its owner. A handler is a callable or a method of the owner, and takes either all of
// the event's arguments or none.
template <class... Args>
class Event {
public:
  template <class Owner, class Callback>
  void Add(Owner* owner, Callback callback) {
    Change([](const Handler&) {
      return false;
    }).push_back({owner->lifeline(), KeyOf(callback), Adapt(owner, std::move(callback))});
  }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the list owns the handler's callback

  // Replaces every handler with this one.
  template <class Owner, class Callback>
  void Set(Owner* owner, Callback callback) {
    Clear();
    Add(owner, std::move(callback));
  }

  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) {
    Change([&](const Handler& handler) { return handler.owner == owner->lifeline() && handler.key == KeyOf(method); });
  }

  // Removes all of the owner's handlers.
  void Remove(const Object* owner) {
    Change([&](const Handler& handler) { return handler.owner == owner->lifeline(); });
  }

  void Clear() { handlers.reset(); }

  // The handlers whose owners still live.
  int size() const {
    if (!handlers) return 0;
    int count = 0;
    for (const Handler& handler : *handlers) count += handler.owner.alive();
    return count;
  }
  bool empty() const { return size() == 0; }

  void operator()(Args... args) const { Raise(handlers, args...); }

  // Clears the event and then calls the handlers that it had.
  void RaiseOnce(Args... args) { Raise(std::exchange(handlers, nullptr), args...); }

private:
  using Key = std::array<char, 2 * sizeof(void*)>;
  struct Handler {
    Lifeline owner;
    Key key;
    std::function<void(Args...)> call;
  };
  using Handlers = std::vector<Handler>;

  template <class Callback>
  static Key KeyOf(const Callback& callback) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Callback>) std::memcpy(key.data(), &callback, sizeof callback);
    return key;
  }

  template <class Owner, class Callback>
  static std::function<void(Args...)> Adapt(Owner* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      return Adapt(owner, std::bind_front(callback, owner));
    } else if constexpr (std::is_invocable_v<Callback&, Args...>) {
      return callback;
    } else {
      return [callback = std::move(callback)](Args...) mutable { callback(); };
    }
  }

  static void Raise(std::shared_ptr<const Handlers> snapshot, Args&... args) {
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (handler.owner.alive() && handler.call) Guarded([&] { handler.call(args...); });
    }
  }

  // Swaps in a fresh list without the dropped and the dead, leaving any raise in progress its own.
  template <class Predicate>
  Handlers& Change(Predicate drop) {
    auto fresh = handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
    std::erase_if(*fresh, [&](const Handler& handler) { return !handler.owner.alive() || drop(handler); });
    handlers = fresh;
    return *fresh;
  }

  std::shared_ptr<const Handlers> handlers;
};
