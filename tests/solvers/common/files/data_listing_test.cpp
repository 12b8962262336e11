/*
 * Checks that listing the data after reading gives the same file as listing zone by zone during
 * the reading. The reference text comes from read_caldata with a ZoneListing attached; the path
 * under test is read_caldata_listed_on_fault, followed by DataListing when the reading succeeds.
 * Both write to the same .LST path, so the reference is taken into a string first. A listing has
 * to be closed before its text is read back.
 */
#include "solvers/common/files/data_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text.h"
#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/frame_fixture.h"

namespace solver {
namespace {

using testing::CalText;
using testing::Points;
using testing::RunFolder;

const ReadingTexts kTexts{"*** 領域", "島の数", "陸域の数", "等深線の数", "沖側の線素", "島の節点",
                          "島の線素", "の線素", "陸域の節点", "陸域の線素", "陸域番号", "等深線の節点",
                          "等深線の線素", true};

// Wide enough for the two zones and their few dozen points, so that no limit interferes with the
// listing.
const CalDataLimits kLimits{3, 400, 400, 400, 400};

// Returns n + 1 points. The last repeats the first bit for bit, because i % n leads to the same
// angle, so ring(24, 50.0) used as an open depth line gives 24 elements that close.
Points ring(int n, double radius) {
  Points p;
  for (int i = 0; i <= n; ++i) {
    const double t = 2.0 * 3.14159265358979 * (i % n) / n;
    p.emplace_back(radius * std::cos(t), radius * std::sin(t));
  }
  return p;
}

// Two zones, the second inside the first's depth line.
std::string two_zones() {
  CalText cal;
  cal.header(9.8, 2);
  // 25 depth-line nodes at radius 50 and 7 evaluation points at radius 80. Zone 2 has no runs of
  // its own, so its boundary is the 24 copied elements.
  cal.zone(10.0, 0, 0, 1).nodes(ring(24, 50.0)).evaluation(ring(6, 80.0));
  cal.zone(6.0, 0, 0, 0).evaluation(ring(5, 20.0));
  cal.regular(1.0, 8.0, 30.0);
  return cal.text();
}

// Used directly for the reference and as the callback of DataListing, so both ways write the same
// conditions.
void list_conditions(ListingFile& listing, const CalData& data) {
  listing.line("周期 " + std::to_string(data.regular.period));
}

// The listing is stored in code page 932; converting it back lets the tests search it with the
// UTF-8 texts above.
std::string listing_text(RunFolder& folder) {
  return platform::cp932_to_utf8(RunFolder::read(folder.file(".LST")));
}

// The listing as the reader lists each zone when it has read it, then the
// conditions; empty of the conditions when the reading faults.
std::string listed_while_read(const std::string& text, RunFolder& folder) {
  {
    ListingFile listing(folder.file(".LST"));
    ZoneListing zones(listing, kTexts);
    try {
      // The argument is evaluated before the call, so the zones are written before the conditions.
      // If the reading throws, list_conditions is not called at all.
      list_conditions(listing, read_caldata(text, kLimits, WaveRecords::regular, &zones));
    } catch (const CalDataError&) {
    }
    // Needed after a fault as well: closing is what puts the zones listed so far in place.
    listing.close();
  }
  return listing_text(folder);
}

TEST(DataListing, ListsTheDataAsTheReadingDoesWhileTheCallerGoesOn) {
  RunFolder folder;
  const std::string expected = listed_while_read(two_zones(), folder);
  ListingFile listing(folder.file(".LST"));
  {
    // Between them, this call and DataListing must write each zone once; a zone listed by both
    // would break the comparison with the reference.
    const CalData data =
        read_caldata_listed_on_fault(two_zones(), kLimits, WaveRecords::regular, listing, kTexts);
    // Declared after data, and therefore destroyed before the data it was given. finish() comes
    // before listing.close(), since the file must stay open until the listing is done.
    DataListing listed(listing, kTexts, data, list_conditions);
    listed.finish();
  }
  listing.close();
  EXPECT_EQ(listing_text(folder), expected);
  // Keeps the comparison from passing on two empty listings.
  EXPECT_NE(expected.find("等深線の節点"), std::string::npos);
}

TEST(DataListing, AFaultyFileListsTheZonesBeforeTheFault) {
  std::string text = two_zones();
  // The search starts before the final line end and so finds the one before it. For
  // "ab\r\ncd\r\n", 8 bytes long, it finds position 2 and the text is cut to "ab\r\n".
  text.resize(text.rfind("\r\n", text.size() - 3) + 2);  // without the wave record
  RunFolder folder;
  const std::string expected = listed_while_read(text, folder);
  ListingFile listing(folder.file(".LST"));
  EXPECT_THROW(read_caldata_listed_on_fault(text, kLimits, WaveRecords::regular, listing, kTexts),
               CalDataError);
  listing.close();
  EXPECT_EQ(listing_text(folder), expected);
  // The fault lies after the last zone, so zone 2 must be listed too, its number right-justified
  // in five columns.
  EXPECT_NE(expected.find("*** 領域    2"), std::string::npos);
}

// What the listing throws reaches the caller at finish().
TEST(DataListing, FinishThrowsWhatTheListingThrew) {
  RunFolder folder;
  ListingFile listing(folder.file(".LST"));
  const CalData data = read_caldata(two_zones(), kLimits, WaveRecords::regular);
  DataListing listed(listing, kTexts, data,
                     [](ListingFile&, const CalData&) { throw std::runtime_error("listing failed"); });
  EXPECT_THROW(listed.finish(), std::runtime_error);
  // The exception is handed over once; a second finish() has nothing left to throw.
  EXPECT_NO_THROW(listed.finish());
}

}  // namespace
}  // namespace solver
