#include "display/label_sheet.h"

#include "platform/text.h"

LabelSheet::LabelSheet() : font_(vkanji_font(0.0)) {}

void LabelSheet::Square(platform::Point p, int side, int colour) {
  sheet_.add_rect(p, {side, side}, ddsp_chclr(colour));
}

void LabelSheet::UseAngle(double angle) {
  if (angle == angle_) return;
  angle_ = angle;
  axes_ = KanjiAxes(angle);
  font_ = vkanji_font(angle);
  byteHeight_ = -1;
}

void LabelSheet::Reserve(std::size_t stamps) { sheet_.stamps.reserve(sheet_.stamps.size() + stamps); }

void LabelSheet::Text(double x, double y, double h, const std::string& cp932, double angle, int colour) {
  UseAngle(angle);
  const platform::Rgb rgb = ddsp_chclr(colour);
  if (kanji_single_bytes(cp932)) {
    SingleBytes(x, y, h, cp932, rgb);
  } else {
    vkanji_pieces(x, y, h, h, cp932, axes_, pieces_);
    for (const KanjiPiece& piece : pieces_)
      sheet_.add_text({piece.x, piece.y}, PieceIndex(piece.cp932, piece.pixel_height), rgb);
  }
  anyText_ = true;
  lastTextColour_ = colour;
}

// The pieces vkanji_pieces gives a text of single-byte characters (its
// width equal to its height), entered without gathering them first.
void LabelSheet::SingleBytes(double x, double y, double h, std::string_view cp932, platform::Rgb rgb) {
  const int height = static_cast<int>(h);
  const KanjiCellOffset cell(h - h, 0.25, h, axes_);
  const double stepX = 0.5 * h * axes_.ax, stepY = 0.5 * h * axes_.ay;
  double px = x, py = y;
  for (const char c : cp932) {
    const int known = height == byteHeight_ ? byteEntry_[static_cast<unsigned char>(c)] : -1;
    sheet_.add_text(cell.CornerAt(px, py), known >= 0 ? known : TextIndex(std::string_view(&c, 1), height), rgb);
    px += stepX;
    py += stepY;
  }
}

int LabelSheet::PieceIndex(std::string_view cp932, int pixelHeight) {
  const bool known = cp932.size() == 1 && pixelHeight == byteHeight_ &&
                     byteEntry_[static_cast<unsigned char>(cp932[0])] >= 0;
  return known ? byteEntry_[static_cast<unsigned char>(cp932[0])] : TextIndex(cp932, pixelHeight);
}

int LabelSheet::TextIndex(std::string_view cp932, int pixelHeight) {
  const bool single = cp932.size() == 1;
  if (single && pixelHeight != byteHeight_) {
    byteEntry_.fill(-1);
    byteHeight_ = pixelHeight;
  }
  int* known = single ? &byteEntry_[static_cast<unsigned char>(cp932[0])] : nullptr;
  if (known != nullptr && *known >= 0) return *known;
  platform::Font font = font_;
  font.pixel_height = pixelHeight;
  int index = -1;
  for (std::size_t i = 0; i < entries_.size() && index < 0; ++i)
    if (entries_[i].cp932 == cp932 && entries_[i].font == font) index = static_cast<int>(i);
  if (index < 0) {
    entries_.push_back({std::string(cp932), font});
    sheet_.texts.push_back({platform::cp932_to_utf8(cp932), font});
    index = static_cast<int>(entries_.size()) - 1;
  }
  if (known != nullptr) *known = index;
  return index;
}

void LabelSheet::Draw(platform::DrawContext& dc) const {
  dc.draw_stamps(sheet_);
  if (anyText_) dc.set_text_colour(ddsp_chclr(lastTextColour_));
}
