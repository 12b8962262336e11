#pragma once
// What a drawing of the results on the view's screen is made from, so that
// a kept drawing can tell whether it still holds: the transform (the view's
// screen, the document's screen angle and computation area), the client
// window, the settings the layers read, the identity and size of the result
// parts, and the count of the document's changes the view has been told of
// (results imported or discarded, contours edited, a screen turned in
// another window: every change of a document comes through a commit that
// tells its views).

#include <string>

#include "display/result_screen.h"
#include "model/geometry/point.h"

class CGamen;
class CVORN_WINDoc;

// What the result parts are: their identity and size, the result kind
// shown and the count of the document's changes.
struct ResultContentKey {
  const void* values = nullptr;
  int valueCount = 0, heldValues = 0, contourLines = 0, triangles = 0;
  int kind = 0;
  long documentChanges = 0;

  friend bool operator==(const ResultContentKey&, const ResultContentKey&) = default;
};

struct ResultDrawingKey {
  // The transform.
  double zx = 0.0, zy = 0.0, angle = 0.0, scale = 0.0;
  int gx = 0, gy = 0;
  double screenAngle = 0.0;
  CPointD areaOrigin{};
  double meshPitch = 0.0;
  int meshCountX = 0, meshCountY = 0;
  // The client window on the scroll space.
  platform::Point scroll{};
  int width = 0, height = 0;
  // The settings.
  int kind = 0, paperScale = 0;
  double digitalTextMm = 0.0, contourTextMm = 0.0;
  std::string face;
  // The result parts.
  ResultContentKey content;

  friend bool operator==(const ResultDrawingKey&, const ResultDrawingKey&) = default;
};

ResultContentKey result_content_key(const CVORN_WINDoc& doc, long documentChanges);
ResultDrawingKey result_drawing_key(const CVORN_WINDoc& doc, const CGamen& screen, const ClientWindow& client,
                                    long documentChanges);
