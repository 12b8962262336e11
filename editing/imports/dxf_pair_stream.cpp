#include "editing/imports/dxf_pair_stream.h"

#include <utility>

#include "editing/imports/import_numbers.h"
#include "platform/text.h"

DxfPairStream::DxfPairStream(std::string_view text) : m_lines(platform::split_lines(text)) {}

bool DxfPairStream::Next(DxfPair& pair) {
  if (m_hasBack) {
    m_hasBack = false;
    pair = std::move(m_back);
    return true;
  }
  if (m_next + 1 >= m_lines.size()) {
    m_next = m_lines.size();
    return false;
  }
  int code = 0;
  pair.code = read_whole_integer(m_lines[m_next], code) ? code : kUnreadableCode;
  pair.value = std::move(m_lines[m_next + 1]);
  m_next += 2;
  return true;
}

void DxfPairStream::PutBack(DxfPair pair) {
  m_back = std::move(pair);
  m_hasBack = true;
}
