#pragma once

// Many value labels of a layer gathered into one stamp sheet: the small
// squares and the texts that fill_rect and vkanji would draw one by one,
// each character placed where vkanji places it, each distinct character
// converted and entered once. Drawn in one call, they give the same
// picture as the calls one by one. The fixed face is read once, when the
// sheet is made.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "display/screen_draw.h"
#include "platform/stamp_sheet.h"

class LabelSheet {
 public:
  LabelSheet();

  // A filled square of `side` pixels, its top-left corner at p, in a
  // palette colour.
  void Square(platform::Point p, int side, int colour) { sheet_.add_rect(p, {side, side}, ddsp_chclr(colour)); }
  // A text as vkanji(x, y, h, h, text, angle, colour, 0, dc) writes it.
  // `word` (from 0 up, or -1) names the text's bytes: a caller giving the
  // same number to the same text lets the sheet enter its characters once
  // as a word and place it as one stamp where they keep their distances.
  void Text(double x, double y, double h, const std::string& cp932, double angle, int colour, int word = -1);
  // Room for that many more squares and characters.
  void Reserve(std::size_t stamps);
  // Draws the sheet; the text colour is left as vkanji leaves it.
  void Draw(platform::DrawContext& dc) const;
  // The sheet is drawn again unchanged: the context may keep what it makes
  // of it.
  void KeepForRedrawing() { sheet_.kept = true; }

 private:
  // The sheet's text of a character in the current font at a height.
  int TextIndex(std::string_view cp932, int pixelHeight);
  // The same, looked up first among the single-byte characters entered.
  int PieceIndex(std::string_view cp932, int pixelHeight);
  void SingleBytes(double x, double y, double h, std::string_view cp932, platform::Rgb rgb, int word);
  // The stamp of a word entered before, when the text's characters keep
  // its distances; false (nothing added) when not.
  bool AddKnownWord(std::size_t word, const KanjiCellOffset& cell, double x, double y, double stepX, double stepY,
                    std::size_t count, int height, platform::Rgb rgb);
  // Enters the word of characters at `corners` and adds its stamp; false
  // (nothing added) when the word is kept at other distances already.
  bool NewWord(std::size_t word, std::string_view cp932, const platform::Point* corners, int height,
               platform::Rgb rgb);
  void UseAngle(double angle) {
    if (angle != angle_) ChangeAngle(angle);
  }
  void ChangeAngle(double angle);

  struct Entry {
    std::string cp932;
    platform::Font font;
    bool word = false;
  };
  // A word entered: its text in the sheet, the pixel height of its
  // characters and their corners' distances from the first.
  struct Word {
    int text = -1;
    int height = -1;
    std::vector<platform::Point> offsets;
  };
  // Words of up to this many characters are entered.
  static constexpr std::size_t kWordChars = 16;
  std::vector<Entry> entries_;  // parallel to the sheet's texts
  platform::StampSheet sheet_;
  double angle_ = 0.0;
  KanjiAxes axes_{0.0};
  platform::Font font_;
  // The entry of each single-byte character at byteHeight_ in font_.
  std::array<int, 256> byteEntry_{};
  int byteHeight_ = -1;
  std::vector<Word> words_;  // by the caller's number
  std::vector<KanjiPiece> pieces_;
  bool anyText_ = false;
  int lastTextColour_ = 0;
};
