#include "computation/cal_threads.h"

#include <utility>

#include "platform/worker_thread.h"
#include "solvers/client/owned_cal_data.h"
#include "solvers/client/solver_port.h"

// What the worker thread reads: the block and its texts.
struct CCalThreads::Shared {
  Shared(std::string folder, std::string name, std::string sysPath, const CalDataCounts& counts)
      : data(std::move(folder), std::move(name), std::move(sysPath), counts, 0) {}
  OwnedCalData data;
};

namespace {

std::string Text(const char* bytes, int length) {
  return bytes && length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

CCalThreads::CCalThreads(const char* folder, int folderLen, const char* name, int nameLen, const char* sysPath,
                         int sysPathLen, int NG, int NB, int maxB, int maxF, int maxI)
    : m_shared(std::make_shared<Shared>(Text(folder, folderLen), Text(name, nameLen), Text(sysPath, sysPathLen),
                                        CalDataCounts{NG, NB, maxB, maxF, maxI})) {}

CCalThreads::~CCalThreads() {
  if (m_thread && !m_thread->ended()) m_thread->release();
}

int CCalThreads::RegThread(std::shared_ptr<SolverPort> solvers) { return Start(std::move(solvers), false); }

int CCalThreads::IrgThread(std::shared_ptr<SolverPort> solvers) { return Start(std::move(solvers), true); }

int CCalThreads::Start(std::shared_ptr<SolverPort> solvers, bool irregular) {
  if (m_thread || !solvers) return -1;
  m_thread = std::make_unique<platform::WorkerThread>(
      [shared = m_shared, solvers = std::move(solvers), irregular] { return solvers->run(irregular, shared->data.block()); });
  return 0;
}

int CCalThreads::GetExitCode() const {
  if (!m_thread) return 0;
  return m_thread->ended() ? m_thread->result() : kStillActive;
}

const D_CalData& CCalThreads::Block() const { return m_shared->data.block(); }
