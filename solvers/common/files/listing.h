#pragma once

// The listing file (".LST"): a printable record of the input as read, the
// wave conditions and the results. Lines are built in UTF-8 and written as
// Shift-JIS with CR LF. This file holds the writer, the element and node
// lines shared by both libraries, and the listing of each zone as the
// computation data file is read, whose texts each library gives.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "solvers/common/files/caldata_reader.h"

namespace solver {

// Writes lines to the listing file. The lines go to a staged file that
// close() puts in place: a run that is killed or cannot write leaves the
// earlier listing as it was, never a partial one under the file's name.
// Failures to write are collected and reported by close(), which throws
// platform::FileError.
class ListingFile {
 public:
  // Starts the file that will replace `path`; throws platform::FileError.
  explicit ListingFile(const std::filesystem::path& path);
  ~ListingFile();
  ListingFile(ListingFile&&) noexcept;

  void line(std::string_view utf8 = {});
  void lines(const std::vector<std::string>& utf8);
  void close();

 private:
  // Hands the gathered bytes to the staged file.
  void pass_on();

  std::filesystem::path path_;
  std::unique_ptr<platform::StagedFile> file_;
  std::string pending_;
  bool failed_ = false;
};

// n space characters.
std::string blanks(std::size_t n);

// Element lines of elements first..last (1-based, inclusive) of a zone,
// three to a line: number, mid-point and reflection coefficient.
std::vector<std::string> element_lines(const Zone& zone, std::size_t first, std::size_t last);

// Node lines of a ring or run, five nodes to a line, numbered from 1.
std::vector<std::string> node_lines(const NodeList& nodes);

// The matrix-error block: two empty lines, the error line, one empty line.
void list_matrix_error(ListingFile& listing);

// The texts in which the two libraries word the listing of the data.
struct ReadingTexts {
  std::string_view zone_title;            // before the zone number
  std::string_view island_count;          // before the number of islands
  std::string_view land_run_count;
  std::string_view depth_line_count;
  std::string_view offshore_elements;
  std::string_view island_nodes;          // before the island number
  std::string_view island_elements;       // before the island number
  std::string_view island_elements_tail;  // after it and 3 blanks
  std::string_view land_nodes;
  std::string_view land_elements;
  std::string_view land_number;           // before the land-run number
  std::string_view depth_nodes;
  std::string_view depth_elements;
  bool blank_after_depth_elements = false;
};

// Lists each zone as soon as the reader has read it.
class ZoneListing final : public CalDataObserver {
 public:
  ZoneListing(ListingFile& listing, const ReadingTexts& texts) : out_(listing), texts_(texts) {}
  void zone_read(const CalData& data, std::size_t zone_index) override;

 private:
  ListingFile& out_;
  const ReadingTexts& texts_;
};

}  // namespace solver
