/*
 * Builds the compound drawing calls out of the backend's single ones. Sheets of stamps and strokes
 * are replayed in order through the virtual fill, text and line calls, with the selected state
 * saved before and put back after. The clip box and the width of a text in cells are computed here
 * as well, without drawing.
 */
#include "platform/draw_state.h"

#include <algorithm>

#include "platform/stamp_sheet.h"
#include "platform/stroke_sheet.h"

namespace platform {

Rect DrawState::clip_box() const {
  // The device area in logical units: 800 pixels wide with an origin of x = -100 (scrolled by
  // 100), it runs from 100 to 900.
  Rect box{-origin_.x, -origin_.y, caps_.width_px - origin_.x, caps_.height_px - origin_.y};
  if (clip_) {
    box.left = std::max(box.left, clip_->left);
    box.top = std::max(box.top, clip_->top);
    box.right = std::min(box.right, clip_->right);
    box.bottom = std::min(box.bottom, clip_->bottom);
    // A clip that lies wholly outside the device gives an empty box, not one of negative width or
    // height.
    if (box.right < box.left) box.right = box.left;
    if (box.bottom < box.top) box.bottom = box.top;
  }
  return box;
}

void DrawState::draw_stamps(const StampSheet& sheet) {
  const Font font = font_;
  const Rgb text_colour = text_colour_;
  const BackgroundMode mode = set_background_mode(BackgroundMode::Transparent);
  for (const StampSheet::Stamp& stamp : sheet.stamps) {
    // A negative text index marks a plain filled rectangle; other values index the sheet's texts.
    if (stamp.text < 0) {
      fill_rect({stamp.at.x, stamp.at.y, stamp.at.x + stamp.size.cx, stamp.at.y + stamp.size.cy}, stamp.colour);
      continue;
    }
    const StampSheet::Text& entry = sheet.texts[static_cast<std::size_t>(stamp.text)];
    if (entry.pieces.empty()) {
      select_font(entry.font);
      set_text_colour(stamp.colour);
      text(stamp.at.x, stamp.at.y, entry.utf8);
      continue;
    }
    // A text made of pieces is drawn piece by piece, each with its own font and an offset from the
    // stamp's corner, all in the stamp's colour.
    for (const StampSheet::Piece& piece : entry.pieces) {
      const StampSheet::Text* part = sheet.piece_text(piece);
      if (part == nullptr) continue;
      select_font(part->font);
      set_text_colour(stamp.colour);
      text(stamp.at.x + piece.offset.x, stamp.at.y + piece.offset.y, part->utf8);
    }
  }
  select_font(font);
  set_text_colour(text_colour);
  set_background_mode(mode);
}

void DrawState::lines(std::span<const Point> ends) {
  // An odd point left over at the end is ignored.
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) line(ends[k].x, ends[k].y, ends[k + 1].x, ends[k + 1].y);
}

void DrawState::draw_strokes(const StrokeSheet& sheet) {
  const Pen pen = pen_;
  const Mix mix = set_mix(Mix::Copy);
  std::vector<Point> polyline;
  bool selected = false;
  for (const StrokeSheet::Stroke& stroke : sheet.strokes) {
    // The first stroke selects its pen even when the colour already matches, because the caller's
    // pen may have another style or width.
    if (!selected || !(pen_.colour == stroke.colour)) {
      select_pen({PenStyle::Solid, 1, stroke.colour});
      selected = true;
    }
    const Point* const first = sheet.points.data() + stroke.first;
    if (stroke.separate) {
      lines({first, stroke.count});
      continue;
    }
    if (stroke.count == 1) {
      line(first->x, first->y, first->x, first->y);
      continue;
    }
    polyline.assign(first, first + stroke.count);
    this->polyline(polyline);
  }
  select_pen(pen);
  set_mix(mix);
}

int half_width_cells(const std::string& utf8) {
  int cells = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte alone gives the length of the sequence.
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = 0;
    if (length == 1) {
      code = lead;
    } else if (i + length <= utf8.size()) {
      // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
      // four. A sequence cut off by the end of the text skips this, leaves the code at 0 and
      // counts as one cell.
      code = lead & (0x3F >> (length - 1));
      for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    const bool half = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
    cells += half ? 1 : 2;
    i += length;
  }
  return cells;
}

}  // namespace platform
