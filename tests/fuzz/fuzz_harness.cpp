/*
 * Stands in for the user, the screen and the disk so that a target can run unattended. Boxes are
 * answered at once and drawing calls are only counted, while readers that need a path get their
 * bytes through a file in a folder named after the process. A broken check ends the process, which
 * both a fuzzer and the corpus replay see as a failure.
 */
#include "tests/fuzz/fuzz_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

platform::Answer AnsweringPrompt::ask(const std::string&, const std::string&, platform::Buttons buttons,
                                      platform::Icon) {
  ++boxes;
  return buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
}

CountingContext::CountingContext() : DrawState({1600, 1000, 423, 265, 96, 96, -1, false}) {}
void CountingContext::line(int, int, int, int) { ++calls; }
void CountingContext::polyline(const std::vector<platform::Point>&) { ++calls; }
void CountingContext::polygon(const std::vector<platform::Point>&) { ++calls; }
void CountingContext::rectangle(const platform::Rect&) { ++calls; }
void CountingContext::ellipse(const platform::Rect&) { ++calls; }
void CountingContext::round_rect(const platform::Rect&, int, int) { ++calls; }
void CountingContext::fill_rect(const platform::Rect&, platform::Rgb) { ++calls; }
void CountingContext::set_pixel(int, int, platform::Rgb) { ++calls; }
void CountingContext::text(int, int, const std::string&) { ++calls; }
// Measures bytes, not characters, at half the pixel height each: three bytes at height 12 are 18
// wide, whether they are three ASCII letters or one kana.
platform::Size CountingContext::text_size(const std::string& utf8) const {
  return {static_cast<int>(utf8.size()) * font().pixel_height / 2, font().pixel_height};
}
void CountingContext::draw_image(int, int, const platform::PixelImage&) { ++calls; }

void expect_holds(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

namespace {

// The folder of this process's files in the temporary folder, removed with
// what it holds when the process ends.
class WorkFolder {
 public:
  // The process id keeps fuzzers running side by side out of each other's files.
  WorkFolder() : path_(std::filesystem::temp_directory_path() / ("kestrow-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~WorkFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would terminate the process.
    std::filesystem::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::filesystem::path work_folder() {
  // Made on the first call and destroyed at normal exit. The temporary folder is looked up only
  // then, so a changed TMPDIR counts only if it is set before that call.
  static const WorkFolder folder;
  return folder.path();
}

std::filesystem::path write_input(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = work_folder() / name;
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before a reader gets the path. Truncating keeps the tail of a longer earlier input out of
  // a shorter one.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace fuzz
