#pragma once
// What the result layers of one view keep between paints, each with the key
// it was made for: the screen pixels of the mesh nodes, the colour map's
// off-screen bitmap, the contour lines' vertices on the screen and their
// stroke sheet, the digital map's stamp sheet and the texts of its values. A paint whose key differs
// makes its part again; one with the same key (a repaint with nothing
// changed) draws what is kept.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/colour_map.h"
#include "display/label_sheet.h"
#include "display/result_drawing_key.h"
#include "platform/pixel_image.h"
#include "platform/stroke_sheet.h"

class CContGroup;
class CDigitalMap;
class CVORN_WINDoc;

// The screen pixel of every held value's point of the digital map (the
// mesh nodes come first), worked out once for a key: the colour map and the
// digital map both place their squares there.
class KeptNodePixels {
 public:
  const std::vector<platform::Point>& For(const ResultDrawingKey& key, const CDigitalMap& map,
                                          const ResultScreen& screen);
  int transforms() const { return transforms_; }

 private:
  std::vector<platform::Point> pixels_;
  std::optional<ResultDrawingKey> key_;
  int transforms_ = 0;
};

// The colour map painted at the client's size in memory and copied onto the
// screen in one piece; the colours of its nodes are kept while the results
// stay, their pixels in the node pixels it is given (its own without).
class ColourMapBitmap {
 public:
  explicit ColourMapBitmap(KeptNodePixels* nodes = nullptr) : nodes_(nodes != nullptr ? nodes : &ownNodes_) {}
  ColourMapBitmap(const ColourMapBitmap&) = delete;
  ColourMapBitmap& operator=(const ColourMapBitmap&) = delete;

  // Paints the map into the bitmap unless it holds the map of `key`
  // already, then copies it onto `dc` at the client's scroll position.
  MapPaint Paint(platform::DrawContext& dc, const ColourMapSource& source, const ResultDrawingKey& key);
  // Paints the map into the bitmap unless it holds the map of `key`
  // already; Painted when the bitmap holds it.
  MapPaint Prepare(const ColourMapSource& source, const ResultDrawingKey& key);
  // How many times the map was painted into the bitmap.
  int paints() const { return paints_; }

 private:
  const std::vector<platform::Rgb>& NodeColours(const CVORN_WINDoc& doc, const ResultContentKey& key);

  platform::PixelImage image_;
  std::optional<ResultDrawingKey> key_;
  int paints_ = 0;
  KeptNodePixels ownNodes_;
  KeptNodePixels* nodes_;
  std::vector<platform::Rgb> colours_;
  std::optional<ResultContentKey> coloursKey_;
};

// The screen pixel of every vertex of every contour line of a group.
class ContourPixels {
 public:
  // Transforms lines first to last of `group`.
  void Transform(const CContGroup& group, const ResultScreen& screen, int first, int last);
  // The pixels of line l (empty for a line not transformed).
  const std::vector<platform::Point>& Line(int l) const;

 private:
  int first_ = 0;
  std::vector<std::vector<platform::Point>> lines_;
};

// The contour pixels of every line, transformed once for a key.
class KeptContourPixels {
 public:
  const ContourPixels& For(const ResultDrawingKey& key, const CContGroup& group, const ResultScreen& screen);
  int transforms() const { return transforms_; }

 private:
  ContourPixels pixels_;
  std::optional<ResultDrawingKey> key_;
  int transforms_ = 0;
};

// The contour lines' stroke sheet, kept while it is built the same. Its
// strokes follow the transform and also the tool mode, the marked runs and
// the deletion marks, so each paint builds the sheet again (cheap from the
// kept vertices) and draws the kept one, with what the device made of it,
// when the two hold the same strokes.
class KeptStrokeSheet {
 public:
  // An empty sheet to build anew.
  platform::StrokeSheet& Fresh();
  // The kept sheet, made the one built first when that holds other strokes.
  const platform::StrokeSheet& Settle();
  // How many times the kept sheet was replaced by one built.
  int changes() const { return changes_; }

 private:
  platform::StrokeSheet kept_;
  platform::StrokeSheet fresh_;
  int changes_ = 0;
};

// A layer's label sheet, kept for a key.
class KeptLabelSheet {
 public:
  bool Holds(const ResultDrawingKey& key) const { return key_ && *key_ == key; }
  void Keep(const ResultDrawingKey& key, LabelSheet sheet);
  const LabelSheet& Sheet() const { return sheet_; }
  int builds() const { return builds_; }

 private:
  LabelSheet sheet_;
  std::optional<ResultDrawingKey> key_;
  int builds_ = 0;
};

// The texts of the digital map's values ("%3.2f" of the kind shown),
// made once each while the results stay, whatever the transform.
class KeptValueTexts {
 public:
  // Forgets the texts when the results are others than before.
  void Follow(const ResultContentKey& key);
  const std::string& Text(const CDigitalMap& map, int kind, int value);
  // The number of the text of a value whose text was made: values of the
  // same text have the same number, from 0 up.
  int Word(int value) const { return words_[static_cast<std::size_t>(value)]; }

 private:
  std::vector<std::string> texts_;  // empty: not made yet
  std::vector<int> words_;          // parallel to texts_
  std::unordered_map<std::string, int> wordOf_;
  std::optional<ResultContentKey> key_;
};

struct ResultLayerCaches {
  KeptNodePixels nodes;
  ColourMapBitmap colourMap{&nodes};
  KeptContourPixels contours;
  KeptStrokeSheet contourStrokes;
  KeptLabelSheet digital;
  KeptValueTexts valueTexts;
};
