#pragma once

// What a window shows against what a fresh view of its document paints.
// The window's picture is its back buffer (a PictureViewWindow the view
// repaints into and its tools draw on). A fresh view is made for each
// look: on the same document, with the window's transform, client size,
// scroll position and tool state (lent for the paint), its families
// equipped as a window's are and its result layers bound, so that nothing
// of earlier paints is kept; it erases and paints a black picture.

#include <string>

#include "platform/headless/picture_view_window.h"
#include "platform/pixel_image.h"

class CVORN_WINDoc;
class CVORN_WINView;

// The window's view painted as its window's redraw paints it.
void paint_view(CVORN_WINView& view, platform::DrawContext& dc);

// The picture a fresh view paints for the view shown in `window`.
platform::PixelImage fresh_view_picture(CVORN_WINDoc& doc, CVORN_WINView& view, const platform::PictureViewWindow& window);

// How the window's picture stands against a fresh paint: the pixels that
// differ from a fresh view's paint (-1 when that was not looked at: when
// not asked for, and while a drag rectangle is on the screen, drawn where
// the events of the drag put it, which a fresh view has not seen), and,
// unless those were none, from the view's own repaint on a black picture.
// Neither is looked at (both -1) while the rubber line follows the mouse:
// its moves draw it over the layers its repaint lays over it.
struct PictureLook {
  long fromRepaint = 0;
  long fromFreshView = 0;
  bool fresh() const { return fromRepaint <= 0 && fromFreshView <= 0; }
  std::string told() const;
};
PictureLook look_at_picture(CVORN_WINDoc& doc, CVORN_WINView& view, const platform::PictureViewWindow& window,
                            bool withFreshView = true);
