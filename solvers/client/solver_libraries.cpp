#include "solvers/client/solver_libraries.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

SolverLibraries::SolverLibraries(std::string folder, const SolverProgressHost* host)
    : folder_(std::move(folder)), host_(host) {}

SolverLibraries::~SolverLibraries() {
  for (Library* library : {&regular_, &irregular_})
    if (library->handle) dlclose(library->handle);
}

bool SolverLibraries::load(Library& library) {
  if (library.entry) return true;
  const std::string path = folder_ + "/" + library.file;
  if (!library.handle) library.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle) {
    const char* why = dlerror();
    error_ = "ソルバーライブラリが読み込めません: " + path + (why ? std::string("\n") + why : "");
    return false;
  }
  auto* entry = reinterpret_cast<int (*)(D_CalData*)>(dlsym(library.handle, library.entry_name));
  auto* set_host =
      reinterpret_cast<void (*)(const SolverProgressHost*)>(dlsym(library.handle, library.host_name));
  if (!entry || !set_host) {
    error_ = "ソルバーライブラリの入口が見つかりません: " + path;
    return false;
  }
  if (host_) set_host(host_);
  library.entry = entry;
  return true;
}

int SolverLibraries::run(bool irregular, D_CalData& block) {
  Library& library = irregular ? irregular_ : regular_;
  int (*entry)(D_CalData*) = nullptr;
  {
    std::lock_guard<std::mutex> lock(load_mutex_);
    if (!load(library)) return kNotLoaded;
    entry = library.entry;
  }
  return entry(&block);
}

bool SolverLibraries::prepare(bool irregular) {
  std::lock_guard<std::mutex> lock(load_mutex_);
  return load(irregular ? irregular_ : regular_);
}

std::string program_folder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}
