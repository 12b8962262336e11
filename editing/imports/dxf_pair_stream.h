#pragma once

#include <string_view>

#include "platform/text.h"

// One group-code and value pair of a DXF text; the value is a view into
// the text.
struct DxfPair {
  // kUnreadableCode when the code line is not a whole number.
  int code = 0;
  std::string_view value;
};

inline constexpr int kUnreadableCode = -1;

// The pairs of a DXF text in order, read as they are asked for: a code
// line (a whole number, blanks around it allowed) followed by its value
// line. A code line without a value line ends the stream. One pair can be
// given back, to be read again. The text must outlive the stream.
class DxfPairStream {
 public:
  explicit DxfPairStream(std::string_view text) : m_lines(text) {}

  bool Next(DxfPair& pair);
  void PutBack(DxfPair pair);

 private:
  platform::LineCursor m_lines;
  bool m_ended = false;
  bool m_hasBack = false;
  DxfPair m_back;
};
