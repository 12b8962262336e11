/*
 * Gathers what a drawing of the results depends on into keys that are compared field by field. The
 * content key covers the results alone, and the drawing key adds the transform, the client window
 * and the settings around it. A part that depends only on the results can so outlive a scroll or
 * zoom. A new setting read by a layer must be copied here too, or a change of it would leave the
 * old drawing in use.
 */
#include "display/result_drawing_key.h"

#include "display/screen_draw.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"

ResultDrawingKey result_drawing_key(const CVORN_WINDoc& doc, const CGamen& screen, const ClientWindow& client,
                                    long documentChanges) {
  ResultDrawingKey key;
  key.zx = screen.m_dZx;
  key.zy = screen.m_dZy;
  key.angle = screen.m_dAngle;
  key.scale = screen.m_dScale;
  key.gx = screen.m_nGx;
  key.gy = screen.m_nGy;
  key.screenAngle = doc.m_Inf.m_dScreenAngle;
  key.areaOrigin = doc.m_CalArea.GetPoint();
  key.meshPitch = doc.m_CalArea.GetMeshPitch();
  key.meshCountX = doc.m_CalArea.GetMeshCountX();
  key.meshCountY = doc.m_CalArea.GetMeshCountY();
  key.scroll = client.scroll;
  key.width = client.width;
  key.height = client.height;
  key.kind = doc.m_Inf.m_nKind;
  key.paperScale = doc.m_Inf.m_nScale;
  key.digitalTextMm = doc.m_Inf.m_dDigiTextSize;
  key.contourTextMm = doc.m_Inf.m_dContTextSize;
  key.face = fixed_face();
  key.content = result_content_key(doc, documentChanges);
  return key;
}

ResultContentKey result_content_key(const CVORN_WINDoc& doc, long documentChanges) {
  ResultContentKey key;
  const CDigitalMap& map = doc.m_DigitalMap;
  key.heldValues = map.HeldValues();
  key.valueCount = map.GetmsCount();
  // The address serves only as an identity to compare. With nothing held there is no first value
  // to refer to, hence null.
  key.values = key.heldValues > 0 ? static_cast<const void*>(&map.ValueAt(0)) : nullptr;
  key.contourLines = doc.m_ContGroup[doc.m_Inf.m_nKind == 0 ? 0 : 1].GetmyCount();
  key.triangles = doc.m_Triangles.m_nTriCount;
  key.kind = doc.m_Inf.m_nKind;
  key.documentChanges = documentChanges;
  return key;
}
