/*
 * Stands in for a solver by copying what the caller passed and the state of the files, then
 * writing a prepared result. One mutex guards the record, the counters and the hold state. A held
 * call waits on a condition variable, which frees the mutex, so the test thread can meanwhile
 * query, release or start another call.
 */
#include "fake_solver_port.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

int FakeSolverPort::run(bool irregularWaves, D_CalData& block) {
  static const std::atomic<bool> kNeverStopped{false};
  return run_stoppable(irregularWaves, block, kNeverStopped);
}

// The texts are copied by pointer and length, so no terminating zero is needed. With overlapping
// calls, the record shows the one that entered last.
int FakeSolverPort::run_stoppable(bool irregularWaves, D_CalData& block, const std::atomic<bool>& stop) {
  std::unique_lock<std::mutex> lock(m_mutex);
  irregular = irregularWaves;
  folder.assign(block.pFolder, static_cast<std::size_t>(block.nFolderLen));
  name.assign(block.pName, static_cast<std::size_t>(block.nNameLen));
  sysPath.assign(block.pSysPath, static_cast<std::size_t>(block.nSysPathLen));
  const int got[5] = {block.nZones, block.nBoundPoints, block.nMaxZoneBound, block.nMaxZoneEval, block.nMaxZoneIsland};
  std::copy(std::begin(got), std::end(got), sizes);
  batch = block.nBatch;
  const std::string base = folder + name;
  resultFileSeen = std::filesystem::exists(base + ".YTM") || std::filesystem::exists(base + ".YTB");
  std::ifstream status(base + ".YNO", std::ios::binary);
  std::ostringstream content;
  content << status.rdbuf();
  statusSeen = content.str();
  // The stop flag is polled, as a solver looks at it between its steps.
  m_holding = hold;
  // Wakes WaitUntilHeld, which can go on once the wait below gives up the mutex.
  m_held.notify_all();
  while (hold && !m_release && !stop.load()) m_released.wait_for(lock, std::chrono::milliseconds(2));
  m_holding = false;
  // The stop is checked after the wait too, so a call that is both released and stopped counts as
  // stopped, not as a call.
  if (stop.load()) {
    ++m_stopped;
    return 1;
  }
  std::ofstream(base + ".YTM", std::ios::binary | std::ios::trunc) << resultText;
  ++m_calls;
  return result;
}

void FakeSolverPort::Release() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag stays set, so one release frees the held calls and lets later ones pass without
    // waiting.
    m_release = true;
  }
  m_released.notify_all();
}

int FakeSolverPort::Calls() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

bool FakeSolverPort::WaitUntilHeld() const {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_held.wait_for(lock, std::chrono::seconds(10), [this] { return m_holding; });
}

int FakeSolverPort::Stopped() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_stopped;
}
