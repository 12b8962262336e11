#include "tests/model/kvx_test_files.h"

#include "platform/archive.h"

std::string HandFile::Bytes() const {
  // What a reader makes of the header: a file without one is version 0 of
  // edition 0, and versions below 2 carry no edition mark.
  const int version = header ? this->version : 0;
  const int edition = header && version >= 2 ? this->edition : 0;
  platform::ArchiveWriter w;
  if (header) {
    w.put_int32(-version);
    if (version >= 2) w.put_int32(edition);
  }
  w.put_int32(paper);
  // m_nPaperDir .. m_nFrameWidth
  for (int v : {1, 11, 12, 13, 14, 200, 300}) w.put_int32(v);
  w.put_double(5.0);   // frame centre x
  w.put_double(6.0);   // frame centre y
  w.put_int32(kScale);
  w.put_double(15.0);  // screen angle
  w.put_int32(0);      // draw title
  w.put_string("TTL");
  w.put_int32(0);      // draw file name
  w.put_string("FN");
  if (version > 3) w.put_int32(0);  // draw reflect
  w.put_int32(6);      // mouse tolerance
  w.put_double(2.0);   // digitiser tolerance
  for (int k = 0; k < 17; ++k) w.put_int32(20 + k);
  if (version > 0) {
    for (int k = 0; k < 10; ++k) w.put_double(kReflect);
  }
  for (int k = 0; k < 17; ++k) w.put_int32(0);
  for (int k = 0; k < 17; ++k) w.put_double(0.0);
  w.put_int32(2);      // reserve N
  w.put_string("FONT");
  // m_nAxis .. m_nDivIrregular
  for (int v : {0, kind, 3, 1, 1, 0, 1, 1, 10, 5}) w.put_int32(v);
  // wave height, period, tide, ground, depth, north angle
  for (double v : {1.5, 8.0, 2.0, -10.0, 12.0, 30.0}) w.put_double(v);
  w.put_string("NNE");
  for (double v : {45.0, 10.0, 20.0, 25.0}) w.put_double(v);
  w.put_int32(12);     // direction divisions
  w.put_int32(13);     // frequency divisions
  w.put_double(60.0);  // wavelength
  w.put_int32(2);      // averaging method
  for (double v : {3.0, 3.5, 4.0}) w.put_double(v);
  if (version > 2) w.put_double(kDepthText);
  w.put_int32(incidentCount);
  w.put_int32(4);      // legend count
  w.put_double(100.0);
  w.put_double(200.0);
  for (int k = 0; k < 10; ++k) {
    w.put_double(k);
    w.put_double(k == 9 ? kLastIncidentY : 0.0);
  }

  w.put_int32(pointCount.value_or(static_cast<int>(points.size())));
  w.put_int32(10000);
  for (const HandPoint& p : points) {
    w.put_int32(p.slot);
    w.put_double(p.x);
    w.put_double(p.y);
    w.put_int32(p.pen);
  }
  w.put_int32(lineCount.value_or(static_cast<int>(lines.size())));
  w.put_int32(10000);
  for (const HandLine& l : lines) {
    for (int v : {l.slot, l.pnoSt, l.pnoEd, l.pen}) w.put_int32(v);
    if (edition == 1) w.put_int32(l.shape);
    w.put_int32(l.type);
    w.put_double(l.rf);
    w.put_double(l.kt);
    w.put_int32(l.flag);
  }
  w.put_int32(blockCount.value_or(static_cast<int>(blocks.size())));
  for (const HandBlock& b : blocks) {
    w.put_int32(static_cast<int>(b.lines.size()));
    for (int n : b.lines) w.put_int32(n);
    w.put_int32(static_cast<int>(b.points.size()));
    for (int n : b.points) w.put_int32(n);
    w.put_string(b.name);
    w.put_double(50.0);
    w.put_double(60.0);
    w.put_int32(b.flag);
    if (edition == 1) {
      w.put_int32(b.order);
      w.put_double(b.dep);
    }
    for (double v : {1.0, 2.0, 3.0, 4.0}) w.put_double(v);
  }
  w.put_double(-20.0);  // computation-area origin
  w.put_double(-30.0);
  w.put_double(2.5);    // mesh pitch
  w.put_int32(40);
  w.put_int32(50);
  return w.take();
}
