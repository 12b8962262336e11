#pragma once

#include <filesystem>

// The drawing defaults that "ZUMENINI.DAT" carries, with the constructor
// defaults of the settings record.
struct DrawingDefaults {
  int m_nPaperSize = 3;
  int m_nPaperDir = 0;
  int m_nMarginTop = 10;
  int m_nMarginBottom = 10;
  int m_nMarginRight = 10;
  int m_nMarginLeft = 10;
  int m_nFrameHeight = 257;
  int m_nFrameWidth = 400;
  double m_dAveTextSize = 2.5;
  double m_dContTextSize = 2.5;
  double m_dDigiTextSize = 2.5;
  double m_dDepthTextSize = 2.5;
  int m_nMouseTol = 5;
  double m_dTabletTol = 1.0;
  int m_nDrawTitle = 1;
  int m_nDrawFileName = 1;
  int m_nDrawReflect = 1;
  int m_nAveMethod = 1;
};

// The name of the drawing-defaults file in the start folder.
inline constexpr char kDrawingDefaultsFileName[] = "ZUMENINI.DAT";

// Reads the file into `defaults`. A file that cannot be opened leaves
// them untouched and gives false; a file of the older layout (no version
// line) keeps the reflection-legend switch; lines missing at the end
// leave their fields as they were.
bool read_drawing_defaults(const std::filesystem::path& file, DrawingDefaults& defaults);

// Writes the eight lines with `version` first, CR LF after each. False
// (and nothing reported) when the file cannot be written.
bool write_drawing_defaults(const std::filesystem::path& file, const DrawingDefaults& defaults,
                            int version);
