#pragma once

// What every fuzz target works with: a prompt that answers every box, a
// drawing context that only counts, files in a folder of the process's own,
// and the check that stops the run on a broken promise.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/draw_state.h"
#include "platform/prompt.h"

namespace fuzz {

// Answers every message box with its first button (OK or Yes).
class AnsweringPrompt final : public platform::Prompt {
 public:
  platform::Answer ask(const std::string& text, const std::string& caption, platform::Buttons buttons,
                       platform::Icon icon) override;
  int boxes = 0;
};

// A device that draws nothing and counts what it was asked to draw.
class CountingContext final : public platform::DrawState {
 public:
  CountingContext();
  using DrawState::set_caps;
  void line(int x1, int y1, int x2, int y2) override;
  void polyline(const std::vector<platform::Point>& points) override;
  void polygon(const std::vector<platform::Point>& points) override;
  void rectangle(const platform::Rect& r) override;
  void ellipse(const platform::Rect& r) override;
  void round_rect(const platform::Rect& r, int corner_width, int corner_height) override;
  void fill_rect(const platform::Rect& r, platform::Rgb colour) override;
  void set_pixel(int x, int y, platform::Rgb colour) override;
  void text(int x, int y, const std::string& utf8) override;
  platform::Size text_size(const std::string& utf8) const override;
  void draw_image(int x, int y, const platform::PixelImage& image) override;

  long long calls = 0;
};

// Stops the run (as a finding) when `holds` is false.
void expect_holds(bool holds, const char* what);

// A folder of this process for files a reader takes by path (gone, with
// its files, when the process ends); the input's bytes written to `name` in
// it.
std::filesystem::path work_folder();
std::filesystem::path write_input(const std::string& name, std::string_view bytes);

}  // namespace fuzz
