#pragma once
// The compass card of the computation conditions dialog, beside its angle
// fields: how the incident angle and the magnetic north angle are measured,
// from the X axis toward the Y axis.

#include "platform/pixel_image.h"

// The card, kCompassCardSize square on white: a ring with ticks every 45
// degrees, the X axis (red) to the right and the Y axis (blue) upward, each
// with its arrowhead and letter, and a green arc with an arrowhead that
// turns from the X axis toward the Y axis.
inline constexpr int kCompassCardSize = 72;
platform::PixelImage compass_card_picture();
