#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "driver/Driver.h"

// The headless engine on a data folder of its own, for the length of one benchmark.
class BenchDriver {
  struct Folder {
    ~Folder() { remove_all(path); }
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("lindwood-bench-{}", getpid());
  } folder;

public:
  BenchDriver() { driver.quiet = true; }

  const std::filesystem::path& path() const { return folder.path; }

  Driver* operator->() { return &driver; }
  Driver& operator*() { return driver; }

private:
  Driver driver{{.dataFolder = folder.path}};
};
