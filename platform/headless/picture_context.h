#pragma once

#include <string>

#include "platform/raster_context.h"

namespace platform {

// The raster context of the pictures tests compare: RasterContext's
// pixels, and texts besides, each character a pattern of pixels of its
// own within its cell (half the glyph height wide for a half-width
// character, the glyph height for any other), turned with the font's
// escapement about the text's anchor, the cell's other pixels painted in
// the background colour when the background mode is opaque. So a text
// drawn, left out, drawn elsewhere, in another colour or under another
// drawing shows in the picture as it would on a screen.
class PictureContext final : public RasterContext {
 public:
  using RasterContext::RasterContext;

  void text(int x, int y, const std::string& utf8) override;
};

}  // namespace platform
