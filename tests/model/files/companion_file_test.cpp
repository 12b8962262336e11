/*
 * Stores result sets as companion bytes, loads them back and checks what survives, what is worked
 * out anew and what is refused. Loading has two steps in a fixed order: load_companion reads the
 * bytes into a fresh set, and rebuild_results then derives heights, cell indices, ranges and area
 * averages from what was read. The round-trip tests compare the bytes of both sets. The refusal
 * tests damage a set before it is stored, or write the bytes by hand, and expect an ArchiveError
 * from the load alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "model/files/companion_file.h"
#include "model/results/result_rebuild.h"
#include "platform/archive.h"
#include "tests/model/result_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string stored_text(ResultSet& set) { return store_companion(set.Parts()); }

// Loads the bytes into a fresh set and rebuilds it.
void load_and_rebuild(const std::string& bytes, ResultSet& set) {
  load_companion(bytes, set);
  rebuild_results(set.Parts(), fixture_averages());
}

// The fixture's results after a store and a load.
ResultSet reloaded_fixture() {
  ResultSet original;
  fill_results(original);
  ResultSet loaded;
  load_and_rebuild(stored_text(original), loaded);
  return loaded;
}

// The folder name has a dot too. Cutting at the last dot of the whole path would turn the second
// path into "/data/v1.qvd".
TEST(CompanionFile, NameReplacesTheExtensionOfTheFileNameOnly) {
  EXPECT_EQ(companion_path("/data/v1.2/plan.kvx"), "/data/v1.2/plan.qvd");
  EXPECT_EQ(companion_path("/data/v1.2/plan"), "/data/v1.2/plan.qvd");
}

TEST(CompanionFile, RoundTripIsByteIdentical) {
  ResultSet original;
  fill_results(original);
  const std::string first = stored_text(original);
  ResultSet loaded;
  load_and_rebuild(first, loaded);
  EXPECT_EQ(stored_text(loaded), first);
}

TEST(CompanionFile, EmptyResultsRoundTrip) {
  ResultSet empty;
  const std::string first = stored_text(empty);
  ResultSet loaded;
  load_and_rebuild(first, loaded);
  EXPECT_EQ(stored_text(loaded), first);
  EXPECT_EQ(loaded.digitalMap.GetalCount(), 0);
  // The area list has room for ten even though it holds none; loading an empty set does not bring
  // its capacity to zero.
  EXPECT_EQ(loaded.aveArea.GetmyMaxCount(), 10);
}

TEST(CompanionFile, LoadRebuildsHeightsIndicesAndRanges) {
  const ResultSet loaded = reloaded_fixture();
  const CDigitalMap& map = loaded.digitalMap;
  ASSERT_EQ(map.GetalCount(), 8);
  // Heights follow from Kd by the factor 2.5: value 1 with Kd 0.52 gets 1.3.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(map.GetValue(i).GetH(), map.GetValue(i).GetKD() * 2.5) << i;
  EXPECT_EQ(map.GetMaxX(), 20.0);
  EXPECT_EQ(map.GetMaxKDH(0), 0.93);
  const double cell = loaded.contPara.GetMaxLength();
  EXPECT_EQ(map.GetValue(4).GetIndexX(), static_cast<int>(10.0 * 10 / cell));
  EXPECT_EQ(map.GetLSsw(1, 1), 4);
  // -1 marks a grid place without a mesh value and survives the load; anything lower is refused,
  // as a test below shows.
  EXPECT_EQ(map.GetLSsw(1, 2), -1);
  EXPECT_EQ(map.GetDrawFlag(3), 1);
  // Edge 3 runs from value 1 (10, 0) to value 4 (10, 10).
  const CTriLineZokusei edge = loaded.triLine.GetTriLine(3);
  EXPECT_DOUBLE_EQ(edge.GetLength(), 10.0);
  // An edge's index is cut to a whole number before the factor ten, a value's index after it. With
  // a cell length of 4, for example, value 4 would get 100 / 4 = 25, while this edge would get 2 *
  // 10 = 20 in x and 20 * 0.5 = 10 in y.
  EXPECT_EQ(edge.GetIndexX(), static_cast<int>(10.0 / cell) * 10);
  EXPECT_EQ(edge.GetIndexY(), static_cast<int>(static_cast<int>(10.0 / cell) * 10 * 0.5));
  // Triangle 1 has the corners 1, 4 and 3.
  EXPECT_EQ(loaded.triangles.m_pTriMin[0][1], 0.34);
  // The first index picks Kd (0) or height (1). The corners have Kd 0.52, 0.75 and 0.34, so the
  // least Kd is 0.34 and the greatest height 0.75 * 2.5 = 1.875.
  EXPECT_EQ(loaded.triangles.m_pTriMax[1][1], 0.75 * 2.5);
  EXPECT_EQ(loaded.contGroup[0].GetMinKDH(), 0.11);
  // The map's range reaches 0.93 but the contour group's ends at 0.75, so the two must not be
  // taken from one another.
  EXPECT_EQ(loaded.contGroup[0].GetMaxKDH(), 0.75);
  EXPECT_EQ(loaded.triangles.m_pTriExtra, (std::vector<int>{0, 0}));
  // The rejected mark passes the load; it is not mistaken for a triangle index out of range.
  EXPECT_EQ(loaded.triangles.m_pEdgeTri[5], CTriangleTable::kRejected);
}

TEST(CompanionFile, ContourLinesKeepTheirHiddenSegmentsAndLabels) {
  const ResultSet loaded = reloaded_fixture();
  const CContGroup& g = loaded.contGroup[0];
  EXPECT_EQ(g.GetmyCount(), 2);
  // The capacity is carried beside the count: two lines are held with room for five. A count above
  // the capacity is refused on loading.
  EXPECT_EQ(g.GetmyMaxCount(), 5);
  EXPECT_EQ(g.GetmyIncCnt(), 5);
  EXPECT_EQ(g.PGetZ(0), 0.3);
  // Visibility belongs to the point and not to the line: point 2 stays hidden while point 3 of the
  // same line is shown.
  EXPECT_EQ(g.PGetContPoint(0, 2).m_nVisible, 0);
  EXPECT_EQ(g.PGetContPoint(0, 1).m_nLabel, 1);
  EXPECT_EQ(g.PGetContPoint(0, 3).m_nVisible, 1);
  EXPECT_EQ(loaded.contGroup[1].PGetContPoint(0, 0).m_nVisible, 0);
  EXPECT_EQ(loaded.contPara.GetElseCnt(1), 2);
  EXPECT_EQ(loaded.contPara.GetEList(1)[1], 2.75);
  EXPECT_EQ(loaded.contPara.GetClrR2(1), 3.0);
}

// An area's average is the plain mean of the Kd values inside it: (0.11 + 0.52 + 0.34 + 0.75) / 4
// = 0.43 and (0.75 + 0.26) / 2 = 0.505. Value 4 lies in both areas and counts in each.
TEST(CompanionFile, TwoAreasComeBackInOrderWithTheirAverages) {
  const ResultSet loaded = reloaded_fixture();
  const CAveArea& areas = loaded.aveArea;
  ASSERT_EQ(areas.GetCount(), 2);
  EXPECT_EQ(areas.GetmyCount(), 2);
  EXPECT_EQ(areas.PolygonAt(0)->GetCount(), 5);
  EXPECT_EQ(areas.PolygonAt(1)->GetCount(), 6);
  // The first area holds the mesh values 0, 1, 3 and 4: Kd 0.11, 0.52, 0.34, 0.75.
  EXPECT_DOUBLE_EQ(areas.GetAverage(0), 0.43);
  // The second holds the values 4 and 5: Kd 0.75 and 0.26.
  EXPECT_DOUBLE_EQ(areas.GetAverage(1), 0.505);
  EXPECT_EQ(areas.GetAvePos(1).x, 15.0);
  EXPECT_EQ(areas.GetAvePos(1).y, 11.0);
}

TEST(CompanionFile, OnlyAreasOfAtLeastFourPointsAreStoredAndCounted) {
  ResultSet original;
  fill_results(original);
  auto small = std::make_unique<CPolyLine>(CPointD(0, 0));
  small->AddPolyLine(CPointD(1, 1));
  original.aveArea.AddAveArea(std::move(small));
  original.aveArea.AddAveArea(nullptr);
  // The count now says four, although the short polyline and the null entry will not be stored.
  // The writer has to count the polygons it really writes, or the load would look for two that are
  // not there.
  original.aveArea.SetmyCount(4);
  ResultSet loaded;
  load_and_rebuild(stored_text(original), loaded);
  EXPECT_EQ(loaded.aveArea.GetCount(), 2);
  EXPECT_EQ(loaded.aveArea.GetmyCount(), 2);
}

TEST(CompanionFile, StoredPolygonsOfFewerThanFourPointsAreSkipped) {
  platform::ArchiveWriter ar;
  ar.put_int32(4);
  ar.put_int32(3);
  const int counts[] = {2, 0, 4};
  for (int n : counts) {
    ar.put_int32(n);
    for (int i = 0; i < n; ++i) {
      ar.put_double(i);
      ar.put_double(-i);
    }
  }
  ResultSet empty;
  // An empty set's bytes start with the version and an area count of zero, four bytes each.
  // Dropping those eight leaves the parts that follow the polygons.
  ar.put_bytes(std::string_view(stored_text(empty)).substr(8));
  ResultSet loaded;
  load_companion(ar.bytes(), loaded);
  ASSERT_EQ(loaded.aveArea.GetCount(), 1);
  EXPECT_EQ(loaded.aveArea.GetmyCount(), 1);
  // The kept polygon ends at i = 3, that is (3, -3). Finding it shows that the points of the
  // skipped polygons were still read past.
  EXPECT_EQ(loaded.aveArea.PolygonAt(0)->TailPoint().y, -3.0);
}

TEST(CompanionFile, EveryTruncationIsRefused) {
  ResultSet original;
  fill_results(original);
  const std::string bytes = stored_text(original);
  // Runs from no bytes at all to one byte short of the whole, so the format has no tail that may
  // be left out.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    ResultSet loaded;
    EXPECT_THROW(load_companion(std::string_view(bytes).substr(0, n), loaded), platform::ArchiveError) << n;
  }
}

TEST(CompanionFile, IndicesThatReferToNothingAreRefused) {
  using Damage = std::function<void(ResultSet&)>;
  // Several cases sit just past a limit: with eight values the last index is 7, so an edge end of
  // 8 fails, and with two triangles a side of 2 does. Grid entry 6 would be a valid index among
  // all eight values, but the grid may name mesh values only.
  const std::pair<const char*, Damage> cases[] = {
      {"edge end beyond the values", [](ResultSet& s) { s.triLine.m_pTriLine[2].m_nPointEd = 8; }},
      {"negative edge start", [](ResultSet& s) { s.triLine.m_pTriLine[0].m_nPointSt = -1; }},
      {"grid entry beyond the mesh values", [](ResultSet& s) { s.digitalMap.SetLSsw(0, 0, 6); }},
      {"grid entry below -1", [](ResultSet& s) { s.digitalMap.SetLSsw(0, 1, -2); }},
      {"mesh values beyond all values", [](ResultSet& s) { s.digitalMap.SetmsCount(9); }},
      {"lines beyond the capacity", [](ResultSet& s) { s.contGroup[1].SetmyMaxCount(0); }},
      {"triangle edge beyond the edges", [](ResultSet& s) { s.triangles.m_pTriEdge[4] = 5; }},
      {"triangle corner beyond the values", [](ResultSet& s) { s.triangles.m_pTriValue[0] = 99; }},
      {"edge side beyond the triangles", [](ResultSet& s) { s.triangles.m_pEdgeTri[3] = 2; }},
      {"edge side below -2", [](ResultSet& s) { s.triangles.m_pEdgeTri[3] = -3; }},
  };
  for (const auto& [what, damage] : cases) {
    ResultSet original;
    fill_results(original);
    damage(original);
    // The writer passes the damage on as it stands, so the bytes are well formed and it is left to
    // the load's checks to refuse them.
    const std::string bytes = stored_text(original);
    ResultSet loaded;
    EXPECT_THROW(load_companion(bytes, loaded), platform::ArchiveError) << what;
  }
}

TEST(CompanionFile, HugeCountsAreRefusedBeforeAllocating) {
  platform::ArchiveWriter ar;
  ar.put_int32(4);
  ar.put_int32(0);  // no areas
  // The last two numbers are the grid's columns and rows, whose product does not fit a 32-bit int.
  // The bytes end right after these counts, so they must be refused against the data that is left,
  // before any memory is asked for.
  for (int v : {0x7fffffff, 0, 0x7fffffff, 0x7fffffff}) ar.put_int32(v);
  ResultSet loaded;
  EXPECT_THROW(load_companion(ar.bytes(), loaded), platform::ArchiveError);
}

TEST(CompanionFile, VersionOneCarriesNoColourRanges) {
  ResultSet original;
  fill_results(original);
  platform::ArchiveWriter ar;
  ar.put_int32(1);
  original.aveArea.SerializePolygons(ar);
  original.digitalMap.Serialize(ar, 1);
  platform::ArchiveWriter para;
  original.contPara.Serialize(para, 1);
  // This part goes to an archive of its own so that its end can be cut off before it joins the
  // others. The 32 bytes are four doubles, two colour range values for each of the two contour
  // groups.
  ar.put_bytes(std::string_view(para.bytes()).substr(0, para.bytes().size() - 32));
  original.triLine.Serialize(ar, 1);
  original.contGroup[0].Serialize(ar, 1);
  original.contGroup[1].Serialize(ar, 1);
  original.triangles.Serialize(ar, original.triLine.GetmyCount());
  ResultSet loaded;
  load_companion(ar.bytes(), loaded);
  EXPECT_EQ(loaded.contPara.GetClrR1(0), 0.0);
  EXPECT_EQ(loaded.contPara.GetClrR2(1), 0.0);
  EXPECT_EQ(loaded.contPara.GetEList(1)[0], 1.25);
  // The triangles come last in the file, so finding both shows that the reader stayed in step
  // after the shortened part.
  EXPECT_EQ(loaded.triangles.m_nTriCount, 2);
}

TEST(ResultDiscard, EmptiesTheResultsAndKeepsTheAreas) {
  ResultSet set;
  fill_results(set);
  // Fills the ranges and averages first; otherwise the zeros below could mean that they had never
  // been set.
  rebuild_results(set.Parts(), fixture_averages());
  discard_result_parts(set.Parts());
  EXPECT_EQ(set.digitalMap.GetalCount(), 0);
  EXPECT_EQ(set.digitalMap.GetmsCount(), 0);
  EXPECT_EQ(set.digitalMap.GetmxCount(), 0);
  EXPECT_EQ(set.digitalMap.GetHH(), 0.0);
  EXPECT_EQ(set.digitalMap.GetMaxKDH(0), 0.0);
  EXPECT_EQ(set.triLine.GetmyCount(), 0);
  EXPECT_EQ(set.contGroup[0].GetmyCount(), 0);
  EXPECT_EQ(set.contGroup[0].GetmyMaxCount(), 0);
  EXPECT_EQ(set.contGroup[0].GetMaxKDH(), 0.0);
  EXPECT_EQ(set.triangles.m_nTriCount, 0);
  EXPECT_TRUE(set.triangles.m_pEdgeTri.empty());
  EXPECT_EQ(set.aveArea.GetCount(), 2);
  // The average was drawn from the discarded values and goes with them, while the outline and its
  // position stay.
  EXPECT_EQ(set.aveArea.GetAverage(0), 0.0);
  EXPECT_EQ(set.aveArea.GetAvePos(1).x, 15.0);
}

}  // namespace

namespace {

TEST(CompanionFile, ALargestLengthOfZeroRebuildsWithoutOverflow) {
  ResultSet original;
  fill_results(original);
  // The rebuild divides by this length to find a cell. 10.0 / 0.0 is infinite, and converting that
  // to int is undefined in C++, so the index has to be limited before the conversion.
  original.contPara.m_dMaxLength = 0.0;
  ResultSet loaded;
  load_and_rebuild(stored_text(original), loaded);
  // Values away from the least corner lie in the cell of the greatest index,
  // not in a wrapped-around negative one.
  for (int i = 0; i < loaded.triLine.Held(); ++i) {
    const CTriLineZokusei& edge = loaded.triLine.m_pTriLine[static_cast<std::size_t>(i)];
    EXPECT_GE(edge.m_nIndexX, 0) << i;
    EXPECT_GE(edge.m_nIndexY, 0) << i;
  }
}

TEST(CompanionFile, AGridOfRowsWithoutColumnsIsRefused) {
  // Zero columns times any number of rows is zero, so a check of the product alone would let
  // 2147483647 rows through. Five columns without rows are refused as well.
  for (const auto& [columns, rows] : {std::pair{0, 0x7fffffff}, std::pair{5, 0}}) {
    platform::ArchiveWriter ar;
    ar.put_int32(4);
    ar.put_int32(0);  // no areas
    for (int v : {0, 0, columns, rows}) ar.put_int32(v);
    ar.put_bytes(std::string(40, '\0'));
    ResultSet loaded;
    EXPECT_THROW(load_companion(ar.bytes(), loaded), platform::ArchiveError) << columns << " x " << rows;
  }
}

}  // namespace
