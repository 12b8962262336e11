/*
 * Stands between a test and the real solver libraries and keeps a record of the calls that pass
 * through. The run method fills a record from the block and the files on disk, publishes its
 * address in current_ and lets the inner port compute. The progress host's callbacks get the port
 * back from their user pointer and write into that same record. When the solver returns, the
 * record is completed and appended to calls_, so Calls lists finished calls only.
 */
#include "recording_port.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/text.h"
#include "solvers/client/solver_libraries.h"

namespace {

// The length alone decides how much is copied, so the bytes need no terminating zero; a zero or
// negative length gives an empty text.
std::string bytes_text(const char* bytes, int length) { return length > 0 ? std::string(bytes, length) : std::string(); }

// The file-system name of a CP932 text of the block; the bytes as they are
// when they are not CP932.
std::string file_name_of(const std::string& cp932) {
  try {
    return platform::cp932_to_utf8(cp932);
  } catch (const platform::TextConversionError&) {
    return cp932;
  }
}

bool exists_no_case(const std::string& folder, const std::string& fileName) {
  return platform::resolve_in_folder(folder, fileName).has_value();
}

}  // namespace

std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives "-" and an empty one gives "", so a test can tell the two
  // apart.
  if (!in) return "-";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

RecordingPort::RecordingPort(const std::string& folder)
    : host_(MakeHost(this)), inner_(std::make_shared<SolverLibraries>(folder, &host_)) {}

SolverProgressHost RecordingPort::MakeHost(RecordingPort* self) {
  SolverProgressHost host{};
  host.user = self;
  host.open = [](void* user, const char* title, const char*, const char*, const char*, int32_t,
                 int32_t batch) -> int32_t {
    RecordedCall* call = static_cast<RecordingPort*>(user)->current_;
    call->boxTitle = title;
    call->boxBatch = batch;
    // Taken before whileRunning is called, so nothing the hook does can alter what is recorded
    // here.
    call->calcDuring = read_whole(file_name_of(call->sysPath) + "/CALC.DAT");
    RecordingPort* self = static_cast<RecordingPort*>(user);
    if (self->whileRunning) self->whileRunning();
    return 1;
  };
  host.set_bar = [](void* user, int32_t, int32_t) -> int32_t {
    return static_cast<RecordingPort*>(user)->cancel ? 1 : 0;
  };
  host.confirm_cancel = [](void* user, const char*, const char*) -> int32_t {
    return static_cast<RecordingPort*>(user)->cancel ? 1 : 0;
  };
  host.close = [](void* user, const char* message, const char*) {
    // A null message leaves endMessage empty.
    if (message) static_cast<RecordingPort*>(user)->current_->endMessage = message;
  };
  host.show_error = [](void* user, const char* message, const char*) {
    static_cast<RecordingPort*>(user)->current_->errors += std::string(message) + "\n";
  };
  return host;
}

int RecordingPort::run(bool irregular, D_CalData& block) {
  RecordedCall call;
  call.irregular = irregular;
  call.folder = bytes_text(block.pFolder, block.nFolderLen);
  call.name = bytes_text(block.pName, block.nNameLen);
  call.sysPath = bytes_text(block.pSysPath, block.nSysPathLen);
  call.folderLen = block.nFolderLen;
  call.nameLen = block.nNameLen;
  call.sysPathLen = block.nSysPathLen;
  call.sizes[0] = block.nZones;
  call.sizes[1] = block.nBoundPoints;
  call.sizes[2] = block.nMaxZoneBound;
  call.sizes[3] = block.nMaxZoneEval;
  call.sizes[4] = block.nMaxZoneIsland;
  call.batch = block.nBatch;
  const std::string folder = file_name_of(call.folder);
  const std::string name = file_name_of(call.name);
  // The status, result and "CALC.DAT" states are read ahead of the inner run, since the solver may
  // rewrite these files.
  call.statusBefore = read_whole(platform::path_in_folder(folder, name + ".YNO").string());
  call.resultBefore = exists_no_case(folder, name + ".YTM") || exists_no_case(folder, name + ".YTB");
  const std::string calc = file_name_of(call.sysPath) + "/CALC.DAT";
  call.calcBefore = read_whole(calc);
  // The callbacks write through this pointer into a local record, so it is set before the inner
  // run and cleared after it. It holds one address, so runs on the same port must not overlap.
  current_ = &call;
  call.result = inner_->run(irregular, block);
  current_ = nullptr;
  call.calcAfter = read_whole(calc);
  // Locked only after the computation: a whileRunning hook that calls Calls would otherwise wait
  // on a mutex its own run holds.
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(call);
  return call.result;
}

std::vector<RecordedCall> RecordingPort::Calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}
