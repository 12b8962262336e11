#include "computation/cal_threads.h"

#include <utility>

#include "platform/worker_thread.h"
#include "solvers/client/solver_port.h"

// What the worker thread reads: the block and its texts.
struct CCalThreads::Shared {
  std::string folder;
  std::string name;
  std::string sysPath;
  D_CalData block{};
};

namespace {

std::string Text(const char* bytes, int length) {
  return bytes && length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

CCalThreads::CCalThreads(const char* folder, int folderLen, const char* name, int nameLen, const char* sysPath,
                         int sysPathLen, int NG, int NB, int maxB, int maxF, int maxI)
    : m_shared(std::make_shared<Shared>()) {
  Shared& s = *m_shared;
  s.folder = Text(folder, folderLen);
  s.name = Text(name, nameLen);
  s.sysPath = Text(sysPath, sysPathLen);
  s.block.pFolder = s.folder.c_str();
  s.block.nFolderLen = static_cast<int32_t>(s.folder.size());
  s.block.pName = s.name.c_str();
  s.block.nNameLen = static_cast<int32_t>(s.name.size());
  s.block.pSysPath = s.sysPath.c_str();
  s.block.nSysPathLen = static_cast<int32_t>(s.sysPath.size());
  s.block.nZones = NG;
  s.block.nBoundPoints = NB;
  s.block.nMaxZoneBound = maxB;
  s.block.nMaxZoneEval = maxF;
  s.block.nMaxZoneIsland = maxI;
  s.block.nBatch = 0;
}

CCalThreads::~CCalThreads() {
  if (m_thread && !m_thread->ended()) m_thread->release();
}

int CCalThreads::RegThread(std::shared_ptr<SolverPort> solvers) { return Start(std::move(solvers), false); }

int CCalThreads::IrgThread(std::shared_ptr<SolverPort> solvers) { return Start(std::move(solvers), true); }

int CCalThreads::Start(std::shared_ptr<SolverPort> solvers, bool irregular) {
  if (m_thread || !solvers) return -1;
  m_thread = std::make_unique<platform::WorkerThread>(
      [shared = m_shared, solvers = std::move(solvers), irregular] { return solvers->run(irregular, shared->block); });
  return 0;
}

int CCalThreads::GetExitCode() const {
  if (!m_thread) return 0;
  return m_thread->ended() ? m_thread->result() : kStillActive;
}

const D_CalData& CCalThreads::Block() const { return m_shared->block; }
