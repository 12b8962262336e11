/*
 * Pairs up the lines of a text, with one slot for a pair given back.
 */
#include "editing/imports/dxf_pair_stream.h"

#include "editing/imports/import_numbers.h"

bool DxfPairStream::Next(DxfPair& pair) {
  if (m_hasBack) {
    m_hasBack = false;
    pair = m_back;
    return true;
  }
  std::string_view code;
  std::string_view value;
  if (m_ended || !m_lines.next(code) || !m_lines.next(value)) {
    m_ended = true;
    return false;
  }
  int number = 0;
  pair.code = read_whole_integer(code, number) ? number : kUnreadableCode;
  pair.value = value;
  return true;
}

// The slot holds one pair: a second call before Next replaces the first.
void DxfPairStream::PutBack(DxfPair pair) {
  m_back = pair;
  m_hasBack = true;
}
