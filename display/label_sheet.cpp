/*
 * Collects squares and texts as stamps in one sheet and draws them together. A text goes either
 * character by character or, when numbered and short, as a word whose stamp replaces those of its
 * characters. Looking up a character goes through a table for single bytes at the current height,
 * then through the entries, and only then adds a new one. The angle is state shared by all of
 * this, so it is settled before any text is placed.
 */
#include "display/label_sheet.h"

#include "platform/text.h"

LabelSheet::LabelSheet() : font_(vkanji_font(0.0)) {}

// The byte table and the words hold only for one font and one set of axes, so both are dropped
// here. The entries stay: stamps already placed refer to them, and they carry their own font, so a
// return to an earlier angle finds them again.
void LabelSheet::ChangeAngle(double angle) {
  angle_ = angle;
  axes_ = KanjiAxes(angle);
  font_ = vkanji_font(angle);
  byteHeight_ = -1;
  words_.clear();
}

// Counted on top of the stamps already held, so several callers can reserve in turn.
void LabelSheet::Reserve(std::size_t stamps) { sheet_.stamps.reserve(sheet_.stamps.size() + stamps); }

void LabelSheet::Text(double x, double y, double h, const std::string& cp932, double angle, int colour, int word) {
  UseAngle(angle);
  const platform::Rgb rgb = ddsp_chclr(colour);
  if (kanji_single_bytes(cp932)) {
    SingleBytes(x, y, h, cp932, rgb, word);
  } else {
    vkanji_pieces(x, y, h, h, cp932, axes_, pieces_);
    for (const KanjiPiece& piece : pieces_)
      sheet_.add_text({piece.x, piece.y}, PieceIndex(piece.cp932, piece.pixel_height), rgb);
  }
  anyText_ = true;
  lastTextColour_ = colour;
}

// The pieces vkanji_pieces gives a text of single-byte characters (its
// width equal to its height), entered without gathering them first; a
// numbered text as its word where its characters keep the word's distances.
void LabelSheet::SingleBytes(double x, double y, double h, std::string_view cp932, platform::Rgb rgb, int word) {
  // The fraction is cut off for the font height only; the steps below use the full h. An h of 9.7
  // gives height 9 but steps of 4.85 along a level text.
  const int height = static_cast<int>(h);
  const KanjiCellOffset cell(h - h, 0.25, h, axes_);
  const double stepX = 0.5 * h * axes_.ax, stepY = 0.5 * h * axes_.ay;
  const std::size_t count = cp932.size();
  // The upper limit also keeps the corners array below from overflowing; a longer text goes by its
  // characters.
  const bool asWord = word >= 0 && count >= 2 && count <= kWordChars;
  if (asWord && AddKnownWord(static_cast<std::size_t>(word), cell, x, y, stepX, stepY, count, height, rgb)) return;
  std::array<platform::Point, kWordChars> corners;
  double px = x, py = y;
  for (std::size_t k = 0; k < count; ++k) {
    const platform::Point corner = cell.CornerAt(px, py);
    px += stepX;
    py += stepY;
    if (asWord) {
      corners[k] = corner;
      continue;
    }
    // The table is usable only at its own height. At a new height the first character goes through
    // TextIndex, which resets the table, and later ones can hit it.
    const int known = height == byteHeight_ ? byteEntry_[static_cast<unsigned char>(cp932[k])] : -1;
    sheet_.add_text(corner, known >= 0 ? known : TextIndex(cp932.substr(k, 1), height), rgb);
  }
  if (!asWord) return;
  if (NewWord(static_cast<std::size_t>(word), cp932, corners.data(), height, rgb)) return;
  for (std::size_t k = 0; k < count; ++k) sheet_.add_text(corners[k], PieceIndex(cp932.substr(k, 1), height), rgb);
}

bool LabelSheet::AddKnownWord(std::size_t word, const KanjiCellOffset& cell, double x, double y, double stepX,
                              double stepY, std::size_t count, int height, platform::Rgb rgb) {
  if (word >= words_.size()) return false;
  // Only number, height and length are compared, not the bytes, so a number reused for another
  // text of equal length could show the earlier one.
  const Word& known = words_[word];
  if (known.text < 0 || known.height != height || known.offsets.size() != count) return false;
  const platform::Point first = cell.CornerAt(x, y);
  double px = x, py = y;
  if (stepY == 0.0) {
    // A level text: every character's corner has the first one's y.
    for (std::size_t k = 1; k < count; ++k) {
      px += stepX;
      // One differing distance rejects the whole word. Nothing has been added by then, so the
      // caller can still place the characters singly.
      if (cell.CornerXAt(px) - first.x != known.offsets[k].x || known.offsets[k].y != 0) return false;
    }
  } else {
    for (std::size_t k = 1; k < count; ++k) {
      px += stepX;
      py += stepY;
      const platform::Point corner = cell.CornerAt(px, py);
      if (corner.x - first.x != known.offsets[k].x || corner.y - first.y != known.offsets[k].y) return false;
    }
  }
  sheet_.add_text(first, known.text, rgb);
  return true;
}

bool LabelSheet::NewWord(std::size_t word, std::string_view cp932, const platform::Point* corners, int height,
                         platform::Rgb rgb) {
  if (words_.size() <= word) words_.resize(word + 1);
  Word& kept = words_[word];
  // A word kept at other distances stays: this text is written by its
  // characters.
  if (kept.text >= 0 && kept.height == height) return false;
  std::vector<platform::StampSheet::Piece> pieces;
  kept.offsets.clear();
  for (std::size_t k = 0; k < cp932.size(); ++k) {
    const platform::Point offset{corners[k].x - corners[0].x, corners[k].y - corners[0].y};
    // May enter new characters, each adding an entry and a sheet text. The word's own entry must
    // therefore come after this loop, or the two lists would no longer run parallel.
    pieces.push_back({PieceIndex(cp932.substr(k, 1), height), offset});
    kept.offsets.push_back(offset);
  }
  platform::Font font = font_;
  font.pixel_height = height;
  entries_.push_back({std::string(cp932), font, true});
  kept.text = sheet_.add_word(platform::cp932_to_utf8(cp932), font, std::move(pieces));
  kept.height = height;
  sheet_.add_text(corners[0], kept.text, rgb);
  return true;
}

int LabelSheet::PieceIndex(std::string_view cp932, int pixelHeight) {
  const bool known = cp932.size() == 1 && pixelHeight == byteHeight_ &&
                     byteEntry_[static_cast<unsigned char>(cp932[0])] >= 0;
  return known ? byteEntry_[static_cast<unsigned char>(cp932[0])] : TextIndex(cp932, pixelHeight);
}

int LabelSheet::TextIndex(std::string_view cp932, int pixelHeight) {
  const bool single = cp932.size() == 1;
  // Only one height is held at a time. Going back to an earlier one refills the table from the
  // entries through the search below.
  if (single && pixelHeight != byteHeight_) {
    byteEntry_.fill(-1);
    byteHeight_ = pixelHeight;
  }
  int* known = single ? &byteEntry_[static_cast<unsigned char>(cp932[0])] : nullptr;
  if (known != nullptr && *known >= 0) return *known;
  platform::Font font = font_;
  font.pixel_height = pixelHeight;
  int index = -1;
  // Words are skipped, since their texts are made of pieces and a character must not resolve to
  // one.
  for (std::size_t i = 0; i < entries_.size() && index < 0; ++i)
    if (!entries_[i].word && entries_[i].cp932 == cp932 && entries_[i].font == font) index = static_cast<int>(i);
  if (index < 0) {
    entries_.push_back({std::string(cp932), font, false});
    sheet_.texts.push_back({platform::cp932_to_utf8(cp932), font, {}});
    index = static_cast<int>(entries_.size()) - 1;
  }
  if (known != nullptr) *known = index;
  return index;
}

void LabelSheet::Draw(platform::DrawContext& dc) const {
  dc.draw_stamps(sheet_);
  // A sheet with squares alone leaves the context's text colour untouched.
  if (anyText_) dc.set_text_colour(ddsp_chclr(lastTextColour_));
}
