/*
 * Runs one solver call on a worker thread and lets the caller query its outcome without waiting.
 * Start hands the thread shared ownership of everything it uses, and the thread reports back
 * through the atomics of Run. A process-wide count of started threads, guarded by a mutex, lets
 * WaitForAll wait even for threads whose launchers are gone.
 */
#include "computation/cal_threads.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/status_files.h"
#include "platform/worker_thread.h"
#include "solvers/client/owned_cal_data.h"
#include "solvers/client/solver_port.h"

namespace {

// The solver threads of the process that have not ended. Never destroyed:
// a thread left to run may end while the program's statics are destroyed.
struct ThreadsInFlight {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;

  void started() {
    std::lock_guard<std::mutex> lock(mutex);
    ++count;
  }
  void finished() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      --count;
    }
    ended.notify_all();
  }
};

ThreadsInFlight& in_flight() {
  static auto* const threads = new ThreadsInFlight;
  return *threads;
}

}  // namespace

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
  // The closure captures shared pointers and no `this`, so the launcher can be destroyed mid-run;
  // holding the lock this way also lets the non-mutable lambda release it.
  auto held = std::make_shared<platform::ComputationLock>(std::move(lock));
  // Counted before the thread exists, or WaitForAll could see zero while a thread is just
  // starting.
  in_flight().started();
  m_thread = std::make_unique<platform::WorkerThread>(
      [data = m_data, solvers = std::move(solvers), irregular, held, run = m_run] {
        // Interrupted before it began: the solver is not called.
        const int result = run->stop.load() ? 1 : solvers->run_stoppable(irregular, data->block(), run->stop);
        // The lock goes before `ended` is set, so whoever sees the end finds it released. `result`
        // is stored before `ended` because GetExitCode reads them in the opposite order.
        held->release();
        run->result.store(result);
        run->ended.store(true);
        in_flight().finished();
        return result;
      });
  return 0;
}

int CCalThreads::GetExitCode() const {
  if (!m_thread) return 0;
  return m_run->ended.load() ? m_run->result.load() : kStillActive;
}

const D_CalData& CCalThreads::Block() const { return m_data->block(); }

const platform::DataPath& CCalThreads::Data() const { return m_data->data(); }

void CCalThreads::interrupt() {
  // A run that has already ended keeps its status file.
  if (!running()) return;
  m_run->stop.store(true);
  // Whatever the solver still writes, nothing of it is read in.
  platform::remove_result_status(Data());
}

bool CCalThreads::WaitForAll(std::chrono::milliseconds within) {
  ThreadsInFlight& threads = in_flight();
  std::unique_lock<std::mutex> lock(threads.mutex);
  return threads.ended.wait_for(lock, within, [&threads] { return threads.count == 0; });
}
