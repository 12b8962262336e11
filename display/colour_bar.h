#pragma once
// The colour bar of the contour dialog: the ramp of the colour maps from
// blue at the left to red at the right.

#include "platform/pixel_image.h"

platform::PixelImage colour_bar_image(int width, int height);
