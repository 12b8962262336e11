// A stand-in for the solver libraries. It exports the same entry points and
// reads its instructions from the computation data file name.CAL beside the
// case, one "key=value" a line:
//   mode=normal   writes a listing and a result file from a formula, result 0
//   mode=cancel   writes nothing, result 1 (as after a confirmed cancel)
//   mode=matrix   a listing that reports a singular system, an empty result
//                 file, result 0
//   mode=ask      asks the progress host until it reports a cancel, then
//                 asks the cancel question: Yes gives result 1, No goes on
//                 as normal
//   wait=FILE     before computing, waits until FILE exists in the data
//                 folder (at most ten seconds)
// A missing name.CAL gives result 1. Every call appends one line to
// fake_calls.log in the start folder with the argument block as received
// and the state of the case's result files at the time of the call.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "solvers/common/solver_api.h"

namespace {

SolverProgressHost g_host{};
bool g_has_host = false;

std::string text(const char* bytes, int32_t length) {
  return length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "-";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string setting(const std::string& cal, const std::string& key) {
  std::istringstream lines(cal);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void log_call(const char* entry, const D_CalData& b, const std::string& folder,
              const std::string& name, const std::string& sys) {
  namespace fs = std::filesystem;
  const std::string base = folder + name;
  std::ofstream log(sys + "/fake_calls.log", std::ios::binary | std::ios::app);
  log << "entry=" << entry << "|folder=" << folder << "|folder_len=" << b.nFolderLen
      << "|name=" << name << "|name_len=" << b.nNameLen << "|sys=" << sys
      << "|sys_len=" << b.nSysPathLen << "|sizes=" << b.nZones << ',' << b.nBoundPoints << ','
      << b.nMaxZoneBound << ',' << b.nMaxZoneEval << ',' << b.nMaxZoneIsland
      << "|batch=" << b.nBatch << "|ytm=" << fs::exists(base + ".YTM")
      << "|ytb=" << fs::exists(base + ".YTB") << "|yno=" << escaped(read_all(base + ".YNO"))
      << "\n";
}

void wait_for(const std::string& path) {
  for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Keeps asking the host until it reports a cancel; true when the cancel
// question is answered Yes.
// Gives up after about ten seconds without a cancel.
bool cancel_confirmed(const std::string& title) {
  if (!g_has_host || !g_host.open || !g_host.set_bar || !g_host.confirm_cancel || !g_host.close)
    return true;
  if (g_host.open(g_host.user, title.c_str(), "      1.0", "     1", "    10", 1, 1) != 1)
    return true;
  bool asked = false;
  for (int i = 0; i < 10000 && !asked; ++i) {
    asked = g_host.set_bar(g_host.user, 1004, i % 101) != 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const bool yes = asked && g_host.confirm_cancel(g_host.user, "処理を中断しますか？", "実行中断") == 1;
  g_host.close(g_host.user, nullptr, nullptr);
  return yes;
}

// The result file: the number of points, then one line per point with a
// Kd that follows from the sizes of the block.
std::string result_lines(const D_CalData& b) {
  const int points = b.nMaxZoneEval > 0 ? b.nMaxZoneEval : 1;
  std::string out;
  char line[128];
  std::snprintf(line, sizeof line, "%10d\r\n", points);
  out += line;
  for (int p = 1; p <= points; ++p) {
    const double kd = 1.0 / (1.0 + 0.01 * p * (b.nZones + 1));
    std::snprintf(line, sizeof line, "%5d %8.1f %8.1f %16.8f %16.8f %8.2f\r\n", p, 10.0 * p,
                  5.0 * p, kd, 2.0 * kd, 0.0);
    out += line;
  }
  return out;
}

int compute(const char* entry, D_CalData* b) {
  const std::string folder = text(b->pFolder, b->nFolderLen);
  const std::string name = text(b->pName, b->nNameLen);
  const std::string sys = text(b->pSysPath, b->nSysPathLen);
  log_call(entry, *b, folder, name, sys);
  const std::string base = folder + name;
  const std::string cal = read_all(base + ".CAL");
  if (cal == "-") return 1;
  write_file(sys + "/CALC.DAT", "1\r\n" + name + "\r\n");
  const std::string wait = setting(cal, "wait");
  if (!wait.empty()) wait_for(folder + wait);
  const std::string mode = setting(cal, "mode");
  int result = 0;
  if (mode == "cancel" || (mode == "ask" && cancel_confirmed(name))) {
    result = 1;
  } else if (mode == "matrix") {
    write_file(base + ".LST", "fake listing\r\n ***  MATRIX ERROR  ***\r\n");
    write_file(base + ".YTM", "");
  } else {
    write_file(base + ".LST", std::string("fake listing of ") + entry + "\r\n");
    write_file(base + ".YTM", result_lines(*b));
  }
  write_file(sys + "/CALC.DAT", "0\r\n");
  return result;
}

void set_host(const SolverProgressHost* host) {
  g_has_host = host != nullptr;
  if (host) g_host = *host;
}

}  // namespace

extern "C" {
SOLVER_EXPORT int Pellorn(D_CalData* block) { return compute("Pellorn", block); }
SOLVER_EXPORT int Sulvane(D_CalData* block) { return compute("Sulvane", block); }
SOLVER_EXPORT void PellornSetProgressHost(const SolverProgressHost* host) { set_host(host); }
SOLVER_EXPORT void SulvaneSetProgressHost(const SolverProgressHost* host) { set_host(host); }
}
