/*
 * Parses an old data text in one forward pass: polylines, then conditions, then area. The steps
 * share one scanner whose position carries over from field to field, so the order of the reads is
 * the file's layout and must not be changed. The first missing or unacceptable value ends the pass
 * with the outputs partly filled, which is why import_jkn_text hands in the records of a draft.
 */
#include "editing/imports/jkn_reader.h"

#include <string>

#include "editing/imports/jkn_scanner.h"
#include "model/plan/cal_area.h"
#include "model/plan/vorn_inf.h"
#include "platform/text.h"

namespace {

// Converts only to learn whether the bytes are valid CP932; the converted text is dropped and the
// field keeps its bytes.
bool fits_field(std::string_view cp932) {
  try {
    platform::cp932_to_utf8(cp932);
    return true;
  } catch (const platform::TextConversionError&) {
    return false;
  }
}

// A text between double quotation marks; marks that are missing are not
// required.
std::string unquoted(std::string_view text) {
  // Each mark is tested on its own, so a text with only an opening mark loses just that one, and a
  // lone mark becomes the empty text.
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return std::string(text);
}

// The direction text after the two angles: a comma, then the quoted text.
std::string direction_text(std::string_view rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return unquoted(rest);
}

bool valid_node_count(int n) { return n == -1 || n >= 1; }

bool valid_divisions(int n) { return n >= 0 && n <= 30; }

bool read_vertex(JknScanner& in, JknVertex& v) {
  return in.Real(v.x) && in.Real(v.y) && in.Real(v.reflection) && in.Real(v.transmission);
}

bool read_jkn_polyline(JknScanner& in, JknPolyline& polyline) {
  int closed = 0;
  int count = 0;
  // A count of 0 is accepted and gives a polyline without vertices. Any closed flag other than 1
  // reads as open.
  if (!in.Integer(closed) || !in.Integer(count) || count < 0) return false;
  polyline.closed = closed == 1;
  for (int i = 0; i < count; ++i) {
    JknVertex v;
    if (!read_vertex(in, v)) return false;
    polyline.vertices.push_back(v);
  }
  return true;
}

bool read_polylines(JknScanner& in, std::vector<JknPolyline>& polylines) {
  int first = 0;
  int second = 0;
  if (!in.Integer(first) || !in.Integer(second) || first < 0 || second < 0) return false;
  // The two counts are run through as one list; they are added as long long because two large int
  // values could overflow an int.
  const long long total = static_cast<long long>(first) + second;
  for (long long i = 0; i < total; ++i) {
    JknPolyline polyline;
    if (!read_jkn_polyline(in, polyline)) return false;
    polylines.push_back(std::move(polyline));
  }
  return true;
}

bool read_texts(JknScanner& in, CVorn_Inf& s) {
  std::string title;
  if (!in.Line(title)) return false;
  s.m_strTitle = unquoted(title);
  return fits_field(s.m_strTitle);
}

bool read_conditions(JknScanner& in, CVorn_Inf& s) {
  if (!in.Integer(s.m_nWaveType) || (s.m_nWaveType != 0 && s.m_nWaveType != 1)) return false;
  // The scanner stands right behind the digits of the wave type. Without dropping the rest of that
  // line, the title would be read from it instead of from the next line.
  in.RestOfLine();
  if (!read_texts(in, s)) return false;
  if (!(in.Integer(s.m_nDivRegular) && in.Integer(s.m_nDivIrregular)) || s.m_nDivRegular < 1 ||
      s.m_nDivIrregular < 1) {
    return false;
  }
  double tide = 0.0;
  double ground = 0.0;
  if (!(in.Real(s.m_dWaveHeight) && in.Real(s.m_dPeriod) && in.Real(tide) && in.Real(ground))) return false;
  s.SetTideAndGround(tide, ground);
  if (!(in.Real(s.m_dNorthAngle) && in.Real(s.m_dIncidentAngle))) return false;
  // The text belongs to the line of the second angle; taking the rest of that line also puts the
  // scanner at the start of the next one.
  s.m_strDirection16 = direction_text(in.RestOfLine());
  if (!fits_field(s.m_strDirection16)) return false;
  // The reads run from left to right in file order, and the range checks come after them, once
  // both division counts are filled.
  return in.Integer(s.m_nDirDivisions) && in.Real(s.m_dSmax) && in.Real(s.m_dSpreadRight) &&
         in.Real(s.m_dSpreadLeft) && in.Integer(s.m_nFreqDivisions) && valid_divisions(s.m_nDirDivisions) &&
         valid_divisions(s.m_nFreqDivisions);
}

bool read_area(JknScanner& in, CCalArea& area) {
  double x = 0.0;
  double y = 0.0;
  if (!(in.Real(x) && in.Real(y) && in.Integer(area.m_nMeshCountX) && in.Integer(area.m_nMeshCountY) &&
        in.Real(area.m_dMeshPitch))) {
    return false;
  }
  area.SetPoint(x, y);
  return valid_node_count(area.m_nMeshCountX) && valid_node_count(area.m_nMeshCountY) && area.m_dMeshPitch > 0.0;
}

}  // namespace

bool read_jkn(std::string_view text, std::vector<JknPolyline>& polylines, CVorn_Inf& settings, CCalArea& area) {
  JknScanner in(text);
  return read_polylines(in, polylines) && read_conditions(in, settings) && read_area(in, area);
}
