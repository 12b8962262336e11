#pragma once

// A solver library loaded from the build's output folder, as the main
// program and the batch runner load it.

#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "solvers/common/solver_api.h"

namespace solver::testing {

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& file)
      : path_(std::string(SOLVER_LIBRARY_DIR) + "/" + file),
        handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedLibrary() {
    if (handle_) dlclose(handle_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& path() const { return path_; }

  template <typename F>
  F symbol(const char* name) const {
    return handle_ ? reinterpret_cast<F>(dlsym(handle_, name)) : nullptr;
  }

  using Entry = int (*)(D_CalData*);
  using SetHost = void (*)(const SolverProgressHost*);

 private:
  std::string path_;
  void* handle_;
};

}  // namespace solver::testing
