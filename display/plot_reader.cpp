// Reading a plot file into the display list.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "display/plot_display_list.h"
#include "platform/text.h"

// Skips the two key letters and cuts at commas, so "PL10,20,2" with n = 3 gives "10", "20" and
// "2". A line of two bytes or fewer gives n empty fields, and without `restInLast` fields beyond n
// are dropped.
std::vector<std::string> PlotDisplayList::Pl_Num(const std::string& line, int n, bool restInLast) {
  std::vector<std::string> fields(static_cast<std::size_t>(std::max(n, 0)));
  const std::string body = line.size() > 2 ? line.substr(2) : std::string();
  std::size_t at = 0;
  // `at` equal to the size is still a field, the empty one after a trailing comma. After the last
  // field `at` is size + 1, which ends the loop before substr() could throw.
  for (int k = 0; k < n && at <= body.size(); ++k) {
    if (restInLast && k == n - 1) {
      fields[static_cast<std::size_t>(k)] = body.substr(at);
      break;
    }
    const std::size_t comma = body.find(',', at);
    const std::size_t end = comma == std::string::npos ? body.size() : comma;
    fields[static_cast<std::size_t>(k)] = body.substr(at, end - at);
    at = end + 1;
  }
  return fields;
}

void PlotDisplayList::ReadLines(const std::vector<std::string>& lines) {
  InitMyDocument();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::string key = line.substr(0, 2);
    // The first line counts as the header whatever its key. Headers and HL have no array, so their
    // order entries carry index 0; lines with other unknown keys are skipped.
    if (k == 0 || key == "PS") {
      JunSet(kPlotHeader, 0);
    } else if (key == "HL") {
      JunSet(kPlotHL, 0);
    } else if (key == "CS") {
      CslinSet(Pl_Num(line, 4));
    } else if (key == "DL") {
      DlineSet(Pl_Num(line, 8));
    } else if (key == "PL") {
      PlotSet(Pl_Num(line, 3));
    } else if (key == "LL") {
      PLlineSet(Pl_Num(line, 3));
    } else if (key == "AP") {
      AploffSet(Pl_Num(line, 4));
    } else if (key == "EL") {
      DelipsSet(Pl_Num(line, 8));
    } else if (key == "GC") {
      GcirSet(Pl_Num(line, 7));
    } else if (key == "GG") {
      GGSet(Pl_Num(line, 6));
    } else if (key == "AH") {
      ArohdSet(Pl_Num(line, 7));
    } else if (key == "AL") {
      ApdlinSet(Pl_Num(line, 12));
    } else if (key == "VJ") {
      VkanjiSet(Pl_Num(line, 8, true));
    }
  }
}

// The file is opened in binary so that the CP932 bytes arrive unchanged. ReadLines() runs only
// after the read, so a return of -1 leaves the list as it was.
int PlotDisplayList::MySerialize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return -1;
  ReadLines(platform::split_lines(bytes.str()));
  return 0;
}
