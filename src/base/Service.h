#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "base/Error.h"

template <class Interface>
inline Interface* providedService = nullptr;

// The one implementation of a platform interface or engine subsystem that this run uses.
template <class Interface>
Interface& Service() {
  if (!providedService<Interface>) throw Error("Nothing provides the service {}", typeid(Interface).name());
  return *providedService<Interface>;
}

// Owns services and offers them through Service<Interface>(). They end in the reverse order of their start.
class Services {
public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() {
    while (!owned.empty()) owned.pop_back();
  }

  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Provide(Args&&... args) {
    auto* service = new Implementation(std::forward<Args>(args)...);
    owned.emplace_back(service, [previous = providedService<Interface>](Implementation* ending) {
      delete ending;
      providedService<Interface> = previous;
    });
    providedService<Interface> = service;
    return *service;
  }

private:
  std::vector<std::shared_ptr<void>> owned;
};
