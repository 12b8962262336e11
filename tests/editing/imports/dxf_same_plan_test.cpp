// The plans the DXF import makes of its fixtures, the regression corpus and
// a few large drawings, each in millimetres and in metres, imported into a
// small plan: the saved plan, the outcome and the messages, as a checksum
// each, are those the import has always given.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "dxf_drawings.h"
#include "editing/imports/dxf_import.h"
#include "tests/keeping_prompt.h"
#include "model/change/vorn_windoc.h"
#include "tests/editing/plan_builder.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// This is 64-bit FNV-1a: each byte is mixed in with xor and then multiplied, with unsigned
// overflow wrapping by design. Reading the bytes as unsigned char keeps values above 127 from
// being sign-extended, which would give other sums where plain char is signed.
std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// A square of four points and lines with a point inside it.
void small_plan(CVORN_WINDoc& doc) {
  doc.OnNewDocument();
  // The order in which points and lines are added fixes their indices and so the saved bytes.
  // Changing it would change the checksums even though the plan looks the same.
  const int a = add_plan_point(doc, 0, 0), b = add_plan_point(doc, 10, 0), c = add_plan_point(doc, 10, 5),
            d = add_plan_point(doc, 0, 5);
  // No line uses this point, so it shows whether an import leaves a loose point alone or merges
  // something into it.
  add_plan_point(doc, 5.05, 2.5);
  add_plan_line(doc, a, b);
  add_plan_line(doc, b, c);
  add_plan_line(doc, c, d);
  add_plan_line(doc, d, a);
}

// What one import gives: the saved plan, the outcome and the messages.
std::uint64_t import_checksum(const std::string& text, int unit) {
  // Messages are collected rather than expected one by one, so a drawing that is refused needs no
  // script and its message still counts in the sum.
  KeepingPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // Each import starts from a fresh document with the same plan, so no drawing can affect the sum
  // of the next.
  small_plan(doc);
  const ImportResult result = import_dxf_text(doc, text, unit, prompt);
  // The separators keep neighbouring parts from running together: counts of 1 and 23 would
  // otherwise read like 12 and 3. Because the saved plan is part of the sum, a change to the save
  // format changes the sums as well, not only a change to the import.
  return fnv1a(doc.StoreKvxBytes() + '\0' + std::to_string(static_cast<int>(result.outcome)) + ',' +
               std::to_string(result.pointsAdded) + ',' + std::to_string(result.linesAdded) + ',' +
               std::to_string(result.verticesTaken) + ',' + std::to_string(doc.IsModified()) + '\0' + prompt.said);
}

// Every entity the import takes, closed and open, with a vertex out of
// range, flagged vertices, an entity cut short and codes it cannot read.
constexpr char kEveryEntity[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n10\n0\n20\n0\n11\n10000\n21\n0\n"
    "0\nLINE\n10\n10000.04\n20\n0\n11\n10000\n21\n5000\n"
    "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n2000\n20\n0\n10\n2000\n20\n2000\n10\n0\n20\n2000\n"
    "0\nLWPOLYLINE\n90\n3\n70\n0\n10\n3000\n20\n0\n10\n1e306\n20\n0\n10\n4000\n20\n0\n"
    "0\nSPLINE\n74\n3\n70\n1\n10\n9\n20\n9\n11\n5000\n21\n5000\n11\n6000\n21\n5500\n11\n7000\n21\n5000\n"
    "0\nARC\n10\n0\n20\n0\n40\n10000\n50\n350\n51\n10\n"
    "0\nPOLYLINE\n66\n1\n70\n1\n"
    "0\nVERTEX\n10\n0\n20\n8000\n70\n0\n0\nVERTEX\n10\n500\n20\n8500\n70\n16\n"
    "0\nVERTEX\n10\n1000\n20\n8000\n70\n0\n0\nVERTEX\n10\n1000\n20\n9000\n"
    "0\nLINE\n10\n-3000\n20\n-3000\n11\n-3000.01\n21\n-2999.99\n"
    "0\nSEQEND\n"
    " 10\nnot a number\nx\n1\n"
    "0\nLINE\n10\n1\n20\n2\n0\nLINE\n11\n3\n21\n4\n"
    "0\nARC\n10\n0\n20\n0\n40\n1\n"
    "0\nENDSEC\n0\nEOF\n";

// The checksums in millimetres and in metres, by drawing: the fixtures, the
// files of the regression corpus named, and the drawings made here.
struct Expected {
  // Also tells drawing() where the text comes from: a name with a slash is a path below the test
  // data, a known title is built in memory, and anything else is a file in the fuzz corpus.
  const char* name;
  std::uint64_t millimetres;
  std::uint64_t metres;
};

// Equal sums stand for equal results. Every found_ entry except found_abb168248cbf has the sum of
// no_figure.dxf in both units, so those files leave the same plan, counts and messages whatever
// the unit. The grid of 101 x 101 and the 6000 open polylines likewise share their sum in metres
// but not in millimetres, where points 1 unit apart are only 1 mm apart and merge.
constexpr Expected kExpected[] = {
    {"imports/two_lines.dxf", 0x294eefc18757c352ull, 0xa6b32a2847857247ull},
    {"imports/no_figure.dxf", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"app_wiring/small_harbour.dxf", 0x9acedd5720825a99ull, 0xfea6f52d45336cd5ull},
    {"found_00247039373f", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_2744688630aa", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_42fa9213d0d2", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_4a482bedd80c", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_51c7f7246368", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_574e3bbd810c", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_6982b6e3676f", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_8d6bda361501", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_9196959f8677", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_99f2aa95e36f", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_a80ae2c4b449", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_abb168248cbf", 0x053a0eca410d9d2eull, 0x80c7b93d9614aab3ull},
    {"found_ac77546f4d8a", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_b41ef1c39f45", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_ba3ebab4bf11", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_c53cb3689054", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_d719d0e4d189", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_d98eafa5a10b", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_d9cf57e031fd", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_de78c6f1f9f5", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_e3a954b7a347", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_eb0be40d600f", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_eccdc2e40e46", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_fcf5094fbbe2", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"found_fed87adcf87f", 0x7a2147a0a4f97b56ull, 0x7a2147a0a4f97b56ull},
    {"every entity", 0x24cc4eb686716feaull, 0xe37f27bbf9007557ull},
    {"grid 12 x 12, 1000 lines", 0xe1e4695e3cce682eull, 0x3dbc1fbf0b3d7bfdull},
    {"grid 50 x 50, 20000 lines", 0x2f39563fb2dedc22ull, 0x7f61b21f38a5003bull},
    {"grid 101 x 101, 20000 lines", 0xd7799bdee754745cull, 0x6176b7632fbad4ebull},
    {"polyline of 12000 vertices", 0x265ca37424094a3cull, 0x9c6757ce02b071bfull},
    {"polyline of 300 vertices", 0xd5ec48a532f3a825ull, 0x12ab8b79571eb89full},
    {"6000 open polylines", 0xa91f938db81857dcull, 0x6176b7632fbad4ebull},
    {"40 open polylines", 0xc868238affdac279ull, 0x35a04e6b3c79503cull},
};

std::string drawing(const std::string& name) {
  const fs::path data(TEST_DATA_DIR);
  // Tested first, so a title made up here must not contain a slash or it would be looked up as a
  // file.
  if (name.find('/') != std::string::npos) return platform::read_file_bytes(data / name);
  // In millimetres its first LINE, from 0 to 10000, falls on the bottom side of the small plan; in
  // metres it runs far beyond it. The two units therefore exercise reuse and new points with one
  // text.
  if (name == "every entity") return kEveryEntity;
  // The numbers in the title and in the call are kept in step by hand; the title is only a key and
  // is not parsed.
  if (name == "grid 12 x 12, 1000 lines") return grid_lines_dxf(12, 1000);
  if (name == "grid 50 x 50, 20000 lines") return grid_lines_dxf(50, 20000);
  // A grid of 101 x 101 has 2 * 101 * 100 = 20200 segments, so 20000 entities repeat none of them,
  // unlike the two smaller grids.
  if (name == "grid 101 x 101, 20000 lines") return grid_lines_dxf(101, 20000);
  // One way along the snake is 9900 vertices, so 12000 turn round and run 2100 back over points
  // already taken, while 300 cover just the first three rows.
  if (name == "polyline of 12000 vertices") return long_polyline_dxf(12000);
  if (name == "polyline of 300 vertices") return long_polyline_dxf(300);
  // 6000 polylines over 5001 places put two on some places, which repeats lines; 40 leave wide
  // gaps and repeat none.
  if (name == "6000 open polylines") return open_polylines_dxf(6000);
  if (name == "40 open polylines") return open_polylines_dxf(40);
  // A mistyped title ends up here too and is looked for as a corpus file.
  return platform::read_file_bytes(data / "../fuzz/corpus/dxf" / name);
}

TEST(DxfSamePlan, EveryDrawingGivesThePlanItAlwaysGave) {
  // Both units import the same text. The checks are EXPECTs, so one differing drawing does not
  // hide the others, and the message names the drawing and the unit.
  for (const Expected& e : kExpected) {
    const std::string text = drawing(e.name);
    EXPECT_EQ(import_checksum(text, CData_tani::kMillimetres), e.millimetres) << e.name << " in millimetres";
    EXPECT_EQ(import_checksum(text, CData_tani::kMetres), e.metres) << e.name << " in metres";
  }
}

}  // namespace
