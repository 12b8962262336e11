#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "solvers/client/solver_port.h"

// The two solver libraries, libpellorn.so and libsulvane.so, loaded by name
// from one folder (normally the program's own) the first time a case of
// their wave type runs. The progress host, when given, is registered with
// each library as it is loaded, behind a relay that stops a run whose stop
// flag is set (run_stoppable): its next bar reports a Cancel, the question
// is answered Yes without asking, nothing more is shown and the box closes
// silently. Without a host the libraries use their terminal host and a run
// cannot be stopped. Calls may come from several threads; the loading is
// serialised.
class SolverLibraries final : public SolverPort {
 public:
  explicit SolverLibraries(std::string folder, const SolverProgressHost* host = nullptr);
  ~SolverLibraries() override;
  SolverLibraries(const SolverLibraries&) = delete;
  SolverLibraries& operator=(const SolverLibraries&) = delete;

  int run(bool irregular, D_CalData& block) override;
  int run_stoppable(bool irregular, D_CalData& block, const std::atomic<bool>& stop) override;
  bool prepare(bool irregular) override;
  std::string load_error() const override { return error_; }

 private:
  struct Library {
    const char* file;
    const char* entry_name;
    const char* host_name;
    void* handle = nullptr;
    int (*entry)(D_CalData*) = nullptr;
    // The host the library reports to, and the relay registered for it.
    const SolverProgressHost* host = nullptr;
    SolverProgressHost relay{};
    // The stop flag of the run in progress, if it has one (a library runs
    // one computation at a time).
    std::atomic<const std::atomic<bool>*> stop{nullptr};

    bool stopped() const;
  };

  bool load(Library& library);
  // The relay of `library`'s host: a callback for each the host has, and
  // always the bar and the question, which report the stop.
  static SolverProgressHost relay_of(Library& library);

  std::string folder_;
  const SolverProgressHost* host_;
  Library regular_{"libpellorn.so", "Pellorn", "PellornSetProgressHost"};
  Library irregular_{"libsulvane.so", "Sulvane", "SulvaneSetProgressHost"};
  std::string error_;
  std::mutex load_mutex_;
};

// The folder that holds the running program, without a trailing '/'.
std::string program_folder();
