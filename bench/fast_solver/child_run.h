#pragma once

// A run of this benchmark program again, as a child process of its own, so
// that its peak resident size is its own: started with the given arguments
// after "--run", its standard output kept as text.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace solver::bench {

// The process's resident size now, in kB.
inline long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A line "Name:   value kB" of /proc/self/status, in kB (0 when absent).
inline long status_kb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  return 0;
}

// Sets the peak resident size back to the resident size now; false where
// the kernel does not allow it (the peak then only grows).
inline bool reset_peak_resident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// A folder of its own for one child, removed with it.
class ChildFolder {
 public:
  explicit ChildFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("kestrow_" + tag + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ChildFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs this program with "--run" and `arguments`; its standard output when
// it ended with 0, else nothing.
inline std::optional<std::string> run_child(const std::vector<std::string>& arguments,
                                            const std::filesystem::path& output) {
  std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").string(), "--run"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t redirect;
  posix_spawn_file_actions_init(&redirect);
  posix_spawn_file_actions_addopen(&redirect, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int status = 0;
  const bool ok = posix_spawn(&pid, argv[0], &redirect, nullptr, argv.data(), environ) == 0 &&
                  waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  posix_spawn_file_actions_destroy(&redirect);
  if (!ok) return std::nullopt;
  std::ifstream in(output);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace solver::bench
