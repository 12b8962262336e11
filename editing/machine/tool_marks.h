#pragma once

// What the editing tools draw over the plan at once: a line highlighted in
// one of four styles, the direction signs of a reference line and the
// 4 x 4 pixel square of a point. The context draws in scroll-space units
// (the paint handler's, or a client context shifted by the scroll
// position).

#include "platform/draw_context.h"

class CGamen;
class CPointD;
class CLine;
class CSokuten;

// Line highlight styles.
enum LineStyle : int {
  kLineThinGrey = 0,  // any style not listed
  kLineBoldYellow = 1,
  kLineThinYellow = 2,
  kLineDottedRed = 3,
};

inline constexpr platform::Rgb kMarkRed{255, 0, 0};
inline constexpr platform::Rgb kMarkYellow{255, 255, 0};
// The view's background: a mark drawn in it hides one drawn before.
inline constexpr platform::Rgb kMarkBackground{0, 0, 0};

// Draws line `line` (its stored ends) in `style`; nothing for a negative
// or free line.
void line_select(platform::DrawContext& dc, const CGamen& gamen, const CLine& lines, int line, int style);

// Draws "＋" at pair point 0 and "－" at pair point 1 (14 pixels, yellow)
// when both are set.
void line_muki(platform::DrawContext& dc, const CGamen& gamen, const CSokuten& points, const int pair[2]);

// The 4 x 4 pixel square of a world point, its top-left corner 2 pixels
// above and left of it.
void point_mark_at(platform::DrawContext& dc, const CGamen& gamen, const CPointD& world, platform::Rgb colour);

// The square of point `point`; nothing for a free point.
void point_mark(platform::DrawContext& dc, const CGamen& gamen, const CSokuten& points, int point,
                platform::Rgb colour);
