#pragma once

#include <fmt/format.h>

#include <stdexcept>

// The exception for misuse and for bad data. Its message is written for whoever has to mend the cause.
class Error : public std::runtime_error {
public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
