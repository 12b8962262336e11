#include "editing/imports/dxf_reader.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "editing/imports/dxf_pair_stream.h"
#include "editing/imports/import_numbers.h"

namespace {

using Figure = std::optional<DxfFigure>;

// Reads pairs of the current entity: false at the entity's end (a code 0,
// which is given back for the main reading) or at the end of the text.
bool next_of_entity(DxfPairStream& in, DxfPair& pair) {
  if (!in.Next(pair)) return false;
  if (pair.code == 0) {
    in.PutBack(pair);
    return false;
  }
  return true;
}

bool number_of(const DxfPair& pair, double& value) { return read_whole_number(pair.value, value); }

bool integer_of(const DxfPair& pair, int& value) { return read_whole_integer(pair.value, value); }

// LINE: start 10/20 and end 11/21; all four are needed.
Figure read_line(DxfPairStream& in) {
  constexpr int kCodes[4] = {10, 20, 11, 21};
  double v[4] = {};
  bool seen[4] = {};
  DxfPair pair;
  while (next_of_entity(in, pair)) {
    for (int k = 0; k < 4; ++k) {
      if (pair.code == kCodes[k] && number_of(pair, v[k])) seen[k] = true;
    }
    if (seen[0] && seen[1] && seen[2] && seen[3]) return DxfFigure{{{v[0], v[1]}, {v[2], v[3]}}, false};
  }
  return std::nullopt;
}

// The codes of a counted chain of vertices (light-weight polyline, spline
// fit points).
struct ChainCodes {
  int count;
  int x;
  int y;
};

// A counted chain: the count (below 2 abandons the entity), the flags (bit
// 1 closed) and the vertices, each complete at its y. The entity must reach
// its count before it ends.
Figure read_counted_chain(DxfPairStream& in, ChainCodes codes) {
  DxfFigure figure;
  int count = -1;
  double x = 0.0;
  bool hasX = false;
  DxfPair pair;
  while (next_of_entity(in, pair)) {
    if (pair.code == codes.count) {
      if (!integer_of(pair, count) || count < 2) return std::nullopt;
    } else if (pair.code == 70) {
      int flags = 0;
      if (integer_of(pair, flags)) figure.closed = (flags & 1) != 0;
    } else if (pair.code == codes.x) {
      double v = 0.0;
      if (!number_of(pair, v)) return std::nullopt;
      x = v;
      hasX = true;
    } else if (pair.code == codes.y) {
      double y = 0.0;
      if (!hasX || !number_of(pair, y)) return std::nullopt;
      figure.vertices.emplace_back(x, y);
      hasX = false;
    }
    if (count >= 2 && static_cast<int>(figure.vertices.size()) >= count) {
      figure.vertices.resize(static_cast<std::size_t>(count));
      return figure;
    }
  }
  return std::nullopt;
}

// ARC: centre, radius, start and end angle (degrees, counter-clockwise);
// the arc becomes the chain start, middle, end.
Figure read_arc(DxfPairStream& in) {
  double cx = 0.0, cy = 0.0, r = 0.0, s = 0.0, e = 0.0;
  bool hasCx = false, hasCy = false, hasR = false, hasS = false;
  DxfPair pair;
  while (next_of_entity(in, pair)) {
    switch (pair.code) {
      case 10: hasCx = number_of(pair, cx); break;
      case 20: hasCy = number_of(pair, cy); break;
      case 40: hasR = number_of(pair, r); break;
      case 50: hasS = number_of(pair, s); break;
      case 51:
        if (!(number_of(pair, e) && hasCx && hasCy && hasR && hasS)) return std::nullopt;
        {
          if (s > e) e += 360.0;
          const double m = (s + e) / 2.0;
          DxfFigure figure;
          for (double t : {s, m, e}) {
            const double a = t * std::numbers::pi / 180.0;
            figure.vertices.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
          }
          return figure;
        }
      default: break;
    }
  }
  return std::nullopt;
}

// Reads the figures while keeping the polyline that VERTEX entities extend,
// handing each on as soon as it is complete.
class FigureReader {
 public:
  FigureReader(std::string_view text, const DxfFigureSink& take) : m_in(text), m_take(take) {}

  void ReadAll() {
    DxfPair pair;
    while (!m_stopped && m_in.Next(pair)) {
      if (pair.code == 0) Entity(pair.value);
    }
    EndPolyline(false);
  }

 private:
  void Entity(std::string_view name) {
    if (name == "LINE") {
      Keep(read_line(m_in));
    } else if (name == "LWPOLYLINE") {
      Keep(read_counted_chain(m_in, {90, 10, 20}));
    } else if (name == "SPLINE") {
      Keep(read_counted_chain(m_in, {74, 11, 21}));
    } else if (name == "ARC") {
      Keep(read_arc(m_in));
    } else if (name == "POLYLINE") {
      BeginPolyline();
    } else if (name == "VERTEX") {
      Vertex();
    } else if (name == "SEQEND") {
      EndPolyline(m_inPolyline && m_polyline.closed);
    }
  }

  void Keep(Figure figure) {
    if (figure) Hand(*figure);
  }

  void Hand(const DxfFigure& figure) {
    if (!m_stopped && !m_take(figure)) m_stopped = true;
  }

  // POLYLINE: the flags up to its code 70; a polyline still open is ended
  // without its closing segment.
  void BeginPolyline() {
    EndPolyline(false);
    m_polyline = DxfFigure{};
    m_inPolyline = true;
    DxfPair pair;
    while (next_of_entity(m_in, pair)) {
      if (pair.code == 70) {
        int flags = 0;
        if (integer_of(pair, flags)) m_polyline.closed = (flags & 1) != 0;
        return;
      }
    }
  }

  // VERTEX: taken at the code 0 that ends it, unless flagged 16 (a spline
  // frame control point) or without both coordinates.
  void Vertex() {
    double x = 0.0, y = 0.0;
    bool hasX = false, hasY = false, skipped = false;
    DxfPair pair;
    while (next_of_entity(m_in, pair)) {
      if (pair.code == 70) {
        int flags = 0;
        if (integer_of(pair, flags)) skipped = (flags & 16) != 0;
      } else if (pair.code == 10) {
        hasX = number_of(pair, x);
      } else if (pair.code == 20) {
        hasY = number_of(pair, y);
      }
    }
    if (!m_in.Next(pair)) return;  // the text ended inside the vertex
    m_in.PutBack(pair);
    if (m_inPolyline && !skipped && hasX && hasY) m_polyline.vertices.emplace_back(x, y);
  }

  void EndPolyline(bool closed) {
    if (!m_inPolyline) return;
    m_polyline.closed = closed;
    if (!m_polyline.vertices.empty()) Hand(m_polyline);
    m_polyline = DxfFigure{};
    m_inPolyline = false;
  }

  DxfPairStream m_in;
  const DxfFigureSink& m_take;
  // The sink wants no more figures.
  bool m_stopped = false;
  // The polyline that VERTEX entities extend, while m_inPolyline.
  DxfFigure m_polyline;
  bool m_inPolyline = false;
};

}  // namespace

void read_dxf_figures(std::string_view text, const DxfFigureSink& take) { FigureReader(text, take).ReadAll(); }

std::vector<DxfFigure> read_dxf_figures(std::string_view text) {
  std::vector<DxfFigure> figures;
  read_dxf_figures(text, [&figures](const DxfFigure& figure) {
    figures.push_back(figure);
    return true;
  });
  return figures;
}
