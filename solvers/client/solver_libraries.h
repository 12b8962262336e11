#pragma once

#include <mutex>
#include <string>

#include "solvers/client/solver_port.h"

// The two solver libraries, libpellorn.so and libsulvane.so, loaded by name
// from one folder (normally the program's own) the first time a case of
// their wave type runs. The progress host, when given, is registered with
// each library as it is loaded; without one the libraries use their
// terminal host. Calls may come from several threads; the loading is
// serialised.
class SolverLibraries final : public SolverPort {
 public:
  explicit SolverLibraries(std::string folder, const SolverProgressHost* host = nullptr);
  ~SolverLibraries() override;
  SolverLibraries(const SolverLibraries&) = delete;
  SolverLibraries& operator=(const SolverLibraries&) = delete;

  int run(bool irregular, D_CalData& block) override;
  bool prepare(bool irregular) override;
  std::string load_error() const override { return error_; }

 private:
  struct Library {
    const char* file;
    const char* entry_name;
    const char* host_name;
    void* handle = nullptr;
    int (*entry)(D_CalData*) = nullptr;
  };

  bool load(Library& library);

  std::string folder_;
  const SolverProgressHost* host_;
  Library regular_{"libpellorn.so", "Pellorn", "PellornSetProgressHost"};
  Library irregular_{"libsulvane.so", "Sulvane", "SulvaneSetProgressHost"};
  std::string error_;
  std::mutex load_mutex_;
};

// The folder that holds the running program, without a trailing '/'.
std::string program_folder();
