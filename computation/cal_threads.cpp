#include "computation/cal_threads.h"

#include <utility>

#include "platform/worker_thread.h"
#include "solvers/client/owned_cal_data.h"
#include "solvers/client/solver_port.h"

CCalThreads::CCalThreads(std::unique_ptr<OwnedCalData> data) : m_data(std::move(data)) {}

CCalThreads::~CCalThreads() {
  if (m_thread && !m_thread->ended()) m_thread->release();
}

int CCalThreads::RegThread(std::shared_ptr<SolverPort> solvers, platform::ComputationLock lock) {
  return Start(std::move(solvers), false, std::move(lock));
}

int CCalThreads::IrgThread(std::shared_ptr<SolverPort> solvers, platform::ComputationLock lock) {
  return Start(std::move(solvers), true, std::move(lock));
}

int CCalThreads::Start(std::shared_ptr<SolverPort> solvers, bool irregular, platform::ComputationLock lock) {
  if (m_thread || !solvers || !m_data) return -1;
  auto held = std::make_shared<platform::ComputationLock>(std::move(lock));
  m_thread = std::make_unique<platform::WorkerThread>([data = m_data, solvers = std::move(solvers), irregular, held] {
    const int result = solvers->run(irregular, data->block());
    held->release();
    return result;
  });
  return 0;
}

int CCalThreads::GetExitCode() const {
  if (!m_thread) return 0;
  return m_thread->ended() ? m_thread->result() : kStillActive;
}

const D_CalData& CCalThreads::Block() const { return m_data->block(); }

const platform::DataPath& CCalThreads::Data() const { return m_data->data(); }
