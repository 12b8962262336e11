#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One group-code and value pair of a DXF text.
struct DxfPair {
  // kUnreadableCode when the code line is not a whole number.
  int code = 0;
  std::string value;
};

inline constexpr int kUnreadableCode = -1;

// The pairs of a DXF text in order: a code line (a whole number, blanks
// around it allowed) followed by its value line. A code line without a
// value line ends the stream. One pair can be given back, to be read again.
class DxfPairStream {
 public:
  explicit DxfPairStream(std::string_view text);

  bool Next(DxfPair& pair);
  void PutBack(DxfPair pair);

 private:
  std::vector<std::string> m_lines;
  std::size_t m_next = 0;
  bool m_hasBack = false;
  DxfPair m_back;
};
