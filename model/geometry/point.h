#pragma once

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

// A plane point in double precision: metres in the world or computation
// frame, screen units where a caller says so.
class CPointD {
 public:
  double x = 0.0;
  double y = 0.0;

  CPointD() = default;
  CPointD(double px, double py) : x(px), y(py) {}
  bool operator==(const CPointD&) const = default;

  // Stores or loads x, then y, as two 8-byte doubles.
  void Serialize(platform::ArchiveWriter& ar) const;
  void Serialize(platform::ArchiveReader& ar);
};
