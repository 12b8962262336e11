/*
 * Loads each solver library on first use, calls its entry point and puts a relay between it and
 * the progress host, so that a stop flag can end a run. load() fills a Library under load_mutex_;
 * run_stoppable() then calls the entry outside that lock. The caller's flag travels through
 * Library::stop, which the relay callbacks read through their user pointer.
 */
#include "solvers/client/solver_libraries.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

SolverLibraries::SolverLibraries(std::string folder, const SolverProgressHost* host)
    : folder_(std::move(folder)), host_(host) {}

// No run may be in progress here, since closing a handle can unmap the code being run.
SolverLibraries::~SolverLibraries() {
  for (Library* library : {&regular_, &irregular_})
    if (library->handle) dlclose(library->handle);
}

// Callers hold load_mutex_. entry is set last, so after a failed lookup it is still null and the
// next call tries again with the handle already open.
bool SolverLibraries::load(Library& library) {
  if (library.entry) return true;
  const std::string path = folder_ + "/" + library.file;
  if (!library.handle) library.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle) {
    // Reading dlerror() also clears it, so the text is fetched once and kept; it may be null.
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
  if (host_) {
    // relay_of() reads library.host, so the host is stored first. The relay is a member and not a
    // local, so its address holds as long as this object.
    library.host = host_;
    library.relay = relay_of(library);
    set_host(&library.relay);
  }
  library.entry = entry;
  return true;
}

int SolverLibraries::run(bool irregular, D_CalData& block) {
  // Static and never set: the relay always finds a valid flag, and it never asks for a stop.
  static const std::atomic<bool> kNeverStopped{false};
  return run_stoppable(irregular, block, kNeverStopped);
}

int SolverLibraries::run_stoppable(bool irregular, D_CalData& block, const std::atomic<bool>& stop) {
  Library& library = irregular ? irregular_ : regular_;
  int (*entry)(D_CalData*) = nullptr;
  {
    std::lock_guard<std::mutex> lock(load_mutex_);
    if (!load(library)) return kNotLoaded;
    // Copied under the lock, so that a long computation does not block loading the other library.
    entry = library.entry;
  }
  // A second call while one runs is refused by the library; it leaves the
  // first call's flag in place.
  const std::atomic<bool>* none = nullptr;
  const bool mine = library.stop.compare_exchange_strong(none, &stop);
  const int result = entry(&block);
  // The flag belongs to the caller and may vanish after the return, so the call that registered it
  // takes it out again.
  if (mine) library.stop.store(nullptr);
  return result;
}

bool SolverLibraries::Library::stopped() const {
  const std::atomic<bool>* flag = stop.load();
  return flag && flag->load();
}

// The callbacks capture nothing, as plain function pointers require. user therefore carries the
// Library, which leads to both the stop flag and the real host, and the host gets its own user
// pointer back.
SolverProgressHost SolverLibraries::relay_of(Library& library) {
  const SolverProgressHost& host = *library.host;
  SolverProgressHost relay{};
  relay.user = &library;
  if (host.open) {
    // A stopped run shows no box: the library then ends at once.
    relay.open = [](void* user, const char* title, const char* memory_kb, const char* zones,
                    const char* bound_points, int32_t show_cancel, int32_t batch) -> int32_t {
      Library& l = *static_cast<Library*>(user);
      if (l.stopped()) return 0;
      return l.host->open(l.host->user, title, memory_kb, zones, bound_points, show_cancel, batch);
    };
  }
  relay.set_bar = [](void* user, int32_t bar, int32_t percent) -> int32_t {
    Library& l = *static_cast<Library*>(user);
    if (l.stopped()) return 1;
    // A host without a bar callback answers 0, which lets the run go on; 1 reports a cancel.
    return l.host->set_bar ? l.host->set_bar(l.host->user, bar, percent) : 0;
  };
  relay.confirm_cancel = [](void* user, const char* question, const char* caption) -> int32_t {
    Library& l = *static_cast<Library*>(user);
    if (l.stopped()) return 1;
    return l.host->confirm_cancel ? l.host->confirm_cancel(l.host->user, question, caption) : 0;
  };
  if (host.close) {
    relay.close = [](void* user, const char* message, const char* caption) {
      Library& l = *static_cast<Library*>(user);
      // A null message closes the box without showing a text.
      l.host->close(l.host->user, l.stopped() ? nullptr : message, caption);
    };
  }
  if (host.show_error) {
    relay.show_error = [](void* user, const char* message, const char* caption) {
      Library& l = *static_cast<Library*>(user);
      if (!l.stopped()) l.host->show_error(l.host->user, message, caption);
    };
  }
  return relay;
}

bool SolverLibraries::prepare(bool irregular) {
  std::lock_guard<std::mutex> lock(load_mutex_);
  return load(irregular ? irregular_ : regular_);
}

std::string program_folder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the current directory stands in for the program's folder.
  if (ec) return ".";
  return exe.parent_path().string();
}
