// Stand-in for a plot converter: reads the hand-off file of the current
// folder (plot file, output file, x and y offset in mm, one a line) and
// reports what it would convert. It writes no output file.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main() {
  std::ifstream in(HANDOFF_FILE);
  if (!in) {
    std::fprintf(stderr, "%s: no hand-off file %s\n", PROGRAM_NAME, HANDOFF_FILE);
    return 0;
  }
  std::vector<std::string> lines;
  for (std::string line; lines.size() < 4 && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.size() < 4) {
    std::fprintf(stderr, "%s: %s holds fewer than four lines\n", PROGRAM_NAME, HANDOFF_FILE);
    return 0;
  }
  std::fprintf(stderr, "%s: would convert %s into %s (offset %s, %s mm)\n", PROGRAM_NAME,
               lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str());
  return 0;
}
