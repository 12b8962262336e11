#pragma once
// The pictures of the line-type dialogs: how the lines of a line type look
// on the screen, and how each drawing style of the plot looks on paper.

#include "platform/pixel_image.h"

// The screen pictures, 60 x 18 on black: line types 0 to 4 solid, 5 to 9
// dashed, in white, cyan, magenta, green and red (types k and k + 5 share a
// colour). A type outside 0 to 9 draws the black ground alone.
inline constexpr int kScreenPictureWidth = 60;
inline constexpr int kScreenPictureHeight = 18;
platform::PixelImage screen_line_picture(int line_type);

// The drawing-style pictures, 30 x 18 on white: style 0 ("作図しない")
// blank, styles 1 to 5 thin and 6 to 10 thick solid, dotted, dashed,
// one-dot and two-dot chain lines in black, with the dash patterns the plot
// file draws them with.
inline constexpr int kDrawingStyleCount = 11;
inline constexpr int kStylePictureWidth = 30;
inline constexpr int kStylePictureHeight = 18;
platform::PixelImage drawing_style_picture(int style);
