// A plot converter for tests, installed in a test's start folder as
// "ostrel" or "tovrane": it reads the hand-off file of its name from the
// folder it was started in and writes "<name>.record" there: the folder on
// the first line, then the hand-off file's bytes as it found them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int, char** argv) {
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  const char* handoff = name == "ostrel" ? "dxf_conv.tmp" : "zarn_conv.tmp";
  std::ifstream in(handoff, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::ofstream out(name + ".record", std::ios::binary);
  out << std::filesystem::current_path().string() << '\n' << bytes;
  return in ? 0 : 2;
}
