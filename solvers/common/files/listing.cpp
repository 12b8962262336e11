/*
 * Builds the printable listing and gets it onto disk. The zone listing composes lines in UTF-8
 * from fixed-width fields; ListingFile converts them, gathers the bytes and hands them on in large
 * pieces to a staged file. A failed write is only noted on the way, so code that lists needs no
 * error handling of its own until close() either commits the file or throws. Without close() the
 * last gathered lines are not handed on and nothing here commits the file.
 */
#include "solvers/common/files/listing.h"

#include "platform/files.h"
#include "platform/text.h"
#include "solvers/common/files/fixed_fields.h"

namespace solver {
namespace {

// An element entry is 38 characters wide and a node entry 24, so full lines come to 114 and 120
// characters.
constexpr std::size_t kElementsPerLine = 3;
constexpr std::size_t kNodesPerLine = 5;
// Lines are gathered up to this many bytes before they go to the file.
constexpr std::size_t kPassOnBytes = 1 << 16;

std::string run_number_line(std::size_t indent, std::string_view title, std::size_t number) {
  return blanks(indent) + std::string(title) + int_field(static_cast<long long>(number), 5);
}

}  // namespace

ListingFile::ListingFile(const std::filesystem::path& path) : path_(path) {
  try {
    file_ = std::make_unique<platform::StagedFile>(path);
  } catch (const platform::FileError&) {
    throw platform::FileError("リストファイルを作成できません: " + path.string(), path);
  }
}

ListingFile::~ListingFile() = default;
// The listing moved from is left without a staged file, so its close() returns at once.
ListingFile::ListingFile(ListingFile&&) noexcept = default;

void ListingFile::line(std::string_view utf8) {
  pending_ += platform::utf8_to_cp932(utf8);
  pending_ += "\r\n";
  // The size counts converted bytes, not UTF-8 ones; what stays below the limit waits for a later
  // line or for close().
  if (pending_.size() >= kPassOnBytes) pass_on();
}

void ListingFile::pass_on() {
  // After one failed write no other is tried: the staged text has a gap by then, and close() will
  // not commit it.
  if (!file_ || failed_) return;
  try {
    file_->write(pending_);
  } catch (const platform::FileError&) {
    failed_ = true;
  }
  pending_.clear();
}

void ListingFile::lines(const std::vector<std::string>& utf8) {
  for (const std::string& l : utf8) line(l);
}

void ListingFile::close() {
  if (!file_) return;
  // The remainder has to reach the staged file before the commit, or the listing would lose its
  // end.
  pass_on();
  try {
    if (!failed_) file_->commit();
  } catch (const platform::FileError&) {
    failed_ = true;
  }
  // Released before the throw, so that a second close() finds no file and returns quietly.
  file_.reset();
  if (failed_) throw platform::FileError("リストファイルに書き込めません: " + path_.string(), path_);
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// An index of 0 or one past the zone's elements ends the loop, so a range starting at 0 gives no
// lines and one that reaches too far is cut short. Elements 4 to 10 give lines of three, three and
// one.
std::vector<std::string> element_lines(const Zone& zone, std::size_t first, std::size_t last) {
  std::vector<std::string> out;
  std::string l;
  std::size_t on_line = 0;
  for (std::size_t j = first; j >= 1 && j <= last && j <= zone.elements.size(); ++j) {
    const Element& e = zone.elements[j - 1];
    l += " " + int_field(static_cast<long long>(j), 5) + "  X=" + real_field(e.xm, 7, 1) +
         " Y=" + real_field(e.ym, 7, 1) + "  CR=" + real_field(e.reflection, 5, 2) + " ";
    if (++on_line == kElementsPerLine) {
      out.push_back(std::move(l));
      // A moved-from string has an unspecified value, so it is cleared before it is filled again.
      l.clear();
      on_line = 0;
    }
  }
  if (on_line > 0) out.push_back(std::move(l));
  return out;
}

// The count is taken from x alone; y must be at least as long.
std::vector<std::string> node_lines(const NodeList& nodes) {
  std::vector<std::string> out;
  std::string l;
  std::size_t on_line = 0;
  for (std::size_t k = 0; k < nodes.x.size(); ++k) {
    l += " " + int_field(static_cast<long long>(k + 1), 4) + " " + real_field(nodes.x[k], 8, 1) +
         "  " + real_field(nodes.y[k], 8, 1);
    if (++on_line == kNodesPerLine) {
      out.push_back(std::move(l));
      l.clear();
      on_line = 0;
    }
  }
  if (on_line > 0) out.push_back(std::move(l));
  return out;
}

void list_matrix_error(ListingFile& listing) {
  listing.line();
  listing.line();
  listing.line(blanks(5) + "***  MATRIX ERROR  ***");
  listing.line();
}

void ZoneListing::zone_read(const CalData& data, std::size_t zone_index) {
  const Zone& zone = data.model.zones[zone_index];
  const ZoneNodes& nodes = data.nodes[zone_index];
  const ReadingTexts& t = texts_;

  out_.line();
  out_.line();
  out_.line(blanks(5) + std::string(t.zone_title) +
            int_field(static_cast<long long>(zone_index + 1), 5) + "  ******" + blanks(5) +
            "水深 =" + real_field(zone.depth, 7, 1) + "M");
  out_.line(run_number_line(5, t.island_count, zone.island_count));
  out_.line(run_number_line(5, t.land_run_count, zone.land_run_count));
  out_.line(run_number_line(5, t.depth_line_count, zone.depth_line_count));
  out_.line();

  if (zone_index > 0) {
    out_.line(blanks(5) + std::string(t.offshore_elements));
    out_.lines(element_lines(zone, zone.offshore.first, zone.offshore.last));
  }

  // Runs of this zone are numbered after the previous zone's depth lines.
  auto run = [&](std::size_t k) { return zone.runs.at(nodes.first_run + k); };
  // The nodes of all islands come before the elements of any, hence two loops; land runs and depth
  // lines list nodes and elements together.
  for (std::size_t i = 0; i < nodes.islands.size(); ++i) {
    out_.line(run_number_line(10, t.island_nodes, i + 1));
    out_.lines(node_lines(nodes.islands[i]));
  }
  for (std::size_t i = 0; i < nodes.islands.size(); ++i) {
    out_.line();
    out_.line(run_number_line(10, t.island_elements, i + 1) + blanks(3) +
              std::string(t.island_elements_tail));
    out_.line();
    out_.lines(element_lines(zone, run(i).first, run(i).last));
  }
  for (std::size_t i = 0; i < nodes.land_runs.size(); ++i) {
    out_.line();
    out_.line(blanks(10) + std::string(t.land_nodes));
    out_.line();
    out_.lines(node_lines(nodes.land_runs[i]));
    out_.line();
    out_.line(blanks(10) + std::string(t.land_elements));
    out_.line(run_number_line(10, t.land_number, i + 1));
    const ElementRange r = run(nodes.islands.size() + i);
    out_.lines(element_lines(zone, r.first, r.last));
  }
  for (std::size_t i = 0; i < nodes.depth_lines.size(); ++i) {
    out_.line();
    out_.line(blanks(10) + std::string(t.depth_nodes));
    out_.line();
    out_.lines(node_lines(nodes.depth_lines[i]));
    out_.line();
    out_.line(blanks(10) + std::string(t.depth_elements));
    if (t.blank_after_depth_elements) out_.line();
    // Steps over the runs of both islands and land runs, so this order must match the one in which
    // the runs were stored.
    const ElementRange r = run(nodes.islands.size() + nodes.land_runs.size() + i);
    out_.lines(element_lines(zone, r.first, r.last));
  }
}

}  // namespace solver
