#pragma once

// ".kvx" files written byte by byte for the tests, in any version and
// edition, with every count and number under the test's control.

#include <optional>
#include <string>
#include <vector>

struct HandPoint {
  int slot;
  double x, y;
  int pen;
};

struct HandLine {
  int slot, pnoSt, pnoEd, pen, shape, type;
  double rf, kt;
  int flag;
};

struct HandBlock {
  std::vector<int> lines;
  std::vector<int> points;
  std::string name;
  int flag;
  int order;
  double dep;
};

struct HandFile {
  bool header = true;  // false: the file starts with the paper size
  int version = 4;
  int edition = 1;     // written only from version 2
  int paper = 3;
  int incidentCount = 2;
  int kind = 1;
  std::vector<HandPoint> points = {{0, 1.0, 2.0, 0}, {5, 3.0, 4.0, 1}};
  std::optional<int> pointCount;  // none: the number of points
  std::vector<HandLine> lines = {{0, 0, 5, 2, 2, 3, 0.4, 0.1, 3}};
  std::optional<int> lineCount;
  std::vector<HandBlock> blocks = {{{0}, {0, 5}, "2.5m", 3, 7, -2.5}};
  std::optional<int> blockCount;

  // Marker values of the settings record, checked after loading.
  static constexpr int kScale = 1234;
  static constexpr double kReflect = 0.55;
  static constexpr double kDepthText = 7.5;
  static constexpr double kLastIncidentY = 9.75;

  std::string Bytes() const;
};
