#pragma once

// Folder listings for tests of what writers leave behind, and a folder on
// a small file system of its own (tmpfs), for tests of what
// writers do when the disk is full. Mounting needs root: tests skip where
// the folder cannot be mounted.

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

// The names of the entries of `folder`, in order.
inline std::vector<std::string> folder_names(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class FullFileSystem {
 public:
  explicit FullFileSystem(const std::filesystem::path& folder, const char* size = "256k") : folder_(folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_, ec);
    const std::string options = std::string("size=") + size;
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~FullFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return folder_; }

  // Writes a filler file until no byte is left.
  void fill() {
    std::ofstream filler(folder_ / kFiller, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    filler.clear();
    for (int i = 0; i < 4096 && filler.put('f'); ++i) filler.flush();
  }

  // The names in the folder, the filler left out, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out = folder_names(folder_);
    out.erase(std::remove(out.begin(), out.end(), kFiller), out.end());
    return out;
  }

 private:
  static constexpr const char* kFiller = "filler.bin";
  std::filesystem::path folder_;
  bool mounted_ = false;
};
