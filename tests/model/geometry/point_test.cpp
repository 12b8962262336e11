/*
 * Round-trips CPointD through the archive classes, where the same Serialize name writes or reads
 * depending on its argument, and looks up CPolyLine points by index.
 */
#include "model/geometry/point.h"

#include <gtest/gtest.h>

#include "model/geometry/polyline.h"
#include "platform/archive.h"

namespace {

TEST(PointD, StoresXThenYAsDoubles) {
  platform::ArchiveWriter w;
  CPointD(1.5, -2.25).Serialize(w);
  ASSERT_EQ(w.bytes().size(), 16u);
  platform::ArchiveReader r(w.bytes());
  EXPECT_EQ(r.get_double(), 1.5);
  CPointD p;
  EXPECT_EQ(p.x, 0.0);
  platform::ArchiveReader again(w.bytes());
  p.Serialize(again);
  EXPECT_EQ(p.x, 1.5);
  EXPECT_EQ(p.y, -2.25);
}

// Eight bytes hold x alone. Since x must stay 3 as well, both values have to be read before either
// is stored.
TEST(PointD, TruncatedLoadLeavesThePoint) {
  const std::string eight(8, '\0');
  platform::ArchiveReader r(eight);
  CPointD p(3, 4);
  EXPECT_THROW(p.Serialize(r), platform::ArchiveError);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
}

TEST(PolyLine, PointsByIndex) {
  CPolyLine line(CPointD(1, 2));
  line.AddPolyLine(CPointD(3, 4));
  EXPECT_EQ(line.GetCount(), 2);
  EXPECT_EQ(line.TailPoint().x, 3);
  EXPECT_EQ(line.HeadPoint().y, 2);
  // An index outside the list yields a point at (0, 0).
  EXPECT_EQ(line.OptPoint(2).x, 0);
  EXPECT_EQ(line.OptPoint(-1).y, 0);
  EXPECT_EQ(CPolyLine().GetCount(), 0);
}

}  // namespace
