/*
 * Tests the document file from both ends: what a document stores is compared with a layout written
 * out by hand and loaded again, and files built by HandFile, with other versions, editions or
 * damaged fields, are loaded to see what is taken, defaulted or refused. Messages go to a scripted
 * prompt, which is told the expected caption and text before the load and asked afterwards whether
 * they were used. A refused or damaged load must leave the document as it was, so several tests
 * put a point or a whole plan into it first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "tests/model/kvx_test_files.h"
#include "model/change/vorn_windoc.h"
#include "platform/archive.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using platform::Answer;

constexpr char kCaption[] = "データ読込み";
// Says that data of Ver2 and later cannot be read and that Ver1 data alone is accepted. It is
// expected for version 5 of edition 2, while version 3 of edition 2 loads without it.
constexpr char kRefused[] = "Ver2以降のデータは読み込めません。Ver1のデータのみ対象です。";
// Warns that a file of the permeable breakwater edition is being read and that its conditions and
// terrain data alone are valid. The load goes on after it.
constexpr char kEditionZero[] =
    "透過堤版のデータファイルを読込もうとしています。条件と地形データのみ有効です。";
// Says that the file is damaged or cut off partway and cannot be read.
constexpr char kDamaged[] = "データファイルが壊れているか途中で切れているため、読み込めません。";

// The bytes of a new document's file, field by field as the format lays
// them out.
std::string default_file_bytes() {
  platform::ArchiveWriter w;
  // The version is stored negated, and the edition follows it. A file without this header begins
  // with the paper size, so the sign of the first int tells the two kinds apart.
  w.put_int32(-4);
  w.put_int32(1);
  for (int v : {3, 0, 10, 10, 10, 10, 257, 400}) w.put_int32(v);
  w.put_double(0.0);
  w.put_double(0.0);
  w.put_int32(500);
  w.put_double(0.0);
  w.put_int32(1);
  w.put_string("");
  w.put_int32(1);
  w.put_string("");
  w.put_int32(1);
  w.put_int32(5);
  w.put_double(1.0);
  for (int k = 0; k < 17; ++k) w.put_int32(k < 10 ? k + 1 : 0);
  for (int k = 0; k < 10; ++k) w.put_double(k * 0.1);
  for (int k = 0; k < 17; ++k) w.put_int32(0);
  for (int k = 0; k < 17; ++k) w.put_double(0.0);
  w.put_int32(2);
  w.put_string("\x82\x6C\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4E");
  for (int v : {0, 0, 3, 0, 1, 0, 0, 0, 8, 4}) w.put_int32(v);
  for (int k = 0; k < 6; ++k) w.put_double(0.0);
  w.put_string("");
  for (int k = 0; k < 4; ++k) w.put_double(0.0);
  w.put_int32(0);
  w.put_int32(0);
  w.put_double(0.0);
  w.put_int32(1);
  for (int k = 0; k < 4; ++k) w.put_double(2.5);
  w.put_int32(0);
  w.put_int32(0);
  w.put_double(99999999.999);
  w.put_double(99999999.999);
  for (int k = 0; k < 20; ++k) w.put_double(0.0);
  // An empty table is a record count of zero followed by the table's size of 10000 slots.
  for (int table = 0; table < 2; ++table) {  // points, lines
    w.put_int32(0);
    w.put_int32(10000);
  }
  w.put_int32(0);  // blocks
  w.put_double(0.0);
  w.put_double(0.0);
  w.put_double(1.0);
  // -1 for both node counts means that there is no computation area; the load accepts it, but not
  // -2.
  w.put_int32(-1);
  w.put_int32(-1);
  return w.take();
}

// A document with something in every saved part.
void fill_plan(CVORN_WINDoc& doc) {
  doc.m_Inf.m_strTitle = "\x8D\x60";  // CP932 bytes
  doc.m_Inf.m_nScale = 1000;
  doc.m_Inf.m_dReflect[4] = 0.75;
  doc.m_Inf.m_ptIncident[3] = CPointD(7, 8);
  doc.m_Inf.m_nIncidentCount = 4;
  // Takes all 10000 slots and frees all but 0, 5 and 9999. The file then has gaps and reaches the
  // last slot, so a reader that numbered the records 0, 1, 2 would put two of the three points in
  // the wrong place.
  for (int i = 0; i < 10000; ++i) doc.m_Sokuten.AddSokuten(i, -i, 0, 0, "");
  for (int i = 0; i < 10000; ++i) {
    if (i != 0 && i != 5 && i != 9999) doc.m_Sokuten.DelSokuten(i);
  }
  // The end coordinates repeat those of the named points: slot 5 lies at (5, -5) and slot 9999 at
  // (9999, -9999). A line to a freed slot would be refused on loading.
  doc.m_Line.Add_Line(0, 0, 5, -5, 1, 2, 9, 0.9, 0.3, 3, 0, 5);
  doc.m_Line.Add_Line(5, -5, 9999, -9999, 0, 0, 1, 0.1, 0.0, 1, 5, 9999);
  const int points[] = {0, 5, 9999};
  const int lines[] = {0, 1};
  // This block has -1 and 1.0, the values that a block also gets from a file without a header. The
  // next one has 12 and 2.5, so a reader that fell back on the defaults would show.
  doc.m_Block.Add_Block(1, 2, "\x92\x6E\x8C\x60", 1, -1, 1.0, points, lines, 3, 2, {0, 0}, {9999, -9999});
  doc.m_Block.Add_Block(3, 4, "2.5m", 3, 12, 2.5, points, lines, 3, 2, {}, {});
  doc.m_CalArea.SetPoint(-10, 20);
  doc.m_CalArea.SetMeshPitch(2.0);
  doc.m_CalArea.SetMeshCountX(30);
  doc.m_CalArea.SetMeshCountY(40);
}

TEST(KvxFile, NewDocumentSavesAsTheFormatDefines) {
  CVORN_WINDoc doc;
  const std::string bytes = doc.StoreKvxBytes();
  ASSERT_GE(bytes.size(), 8u);
  // -4 and 1 as little-endian 32-bit ints. The explicit length is needed because the literal holds
  // zero bytes, at which the string would otherwise end.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\xFC\xFF\xFF\xFF\x01\x00\x00\x00", 8));
  EXPECT_EQ(bytes.size(), 872u);
  EXPECT_EQ(bytes, default_file_bytes());
}

TEST(KvxFile, SaveLoadSaveGivesTheSameFile) {
  CVORN_WINDoc doc;
  fill_plan(doc);
  const std::string first = doc.StoreKvxBytes();
  CVORN_WINDoc again;
  ASSERT_EQ(again.LoadKvxBytes(first), KvxRead::Loaded);
  EXPECT_EQ(again.StoreKvxBytes(), first);
  EXPECT_EQ(again.m_nLoadVersion, 4);
  EXPECT_EQ(again.m_nLoadEdition, 1);
}

TEST(KvxFile, SlotsLinesAndBlocksComeBackAtTheirNumbers) {
  CVORN_WINDoc doc;
  fill_plan(doc);
  CVORN_WINDoc again;
  ASSERT_EQ(again.LoadKvxBytes(doc.StoreKvxBytes()), KvxRead::Loaded);
  const CSokuten& points = again.m_Sokuten;
  EXPECT_EQ(points.GetCount(), 3);
  for (int slot : {0, 5, 9999}) {
    EXPECT_TRUE(points.InUse(slot)) << slot;
    EXPECT_EQ(points.GetZokusei(slot).GetPoint().y, -slot);
  }
  const CLineZokusei line = again.m_Line.GetZokusei(1);
  EXPECT_EQ(again.m_Line.GetCount(), 2);
  EXPECT_EQ(line.GetPnoEd(), 9999);
  EXPECT_EQ(line.GetPointSt().x, 5);
  EXPECT_EQ(line.GetPointEd().y, -9999);
  EXPECT_EQ(again.m_Line.GetZokusei(0).GetLineShape(), 2);
  EXPECT_EQ(again.m_Line.GetZokusei(0).GetHtbl(), 9);
  ASSERT_EQ(again.m_Block.GetCount(), 2);
  const CBlockZokusei water = again.m_Block.GetZokusei(1);
  EXPECT_EQ(water.GetNS_no(), 12);
  EXPECT_EQ(water.GetDep(), 2.5);
  EXPECT_EQ(water.PointNumbers(), (std::vector<int>{0, 5, 9999}));
  EXPECT_EQ(again.m_Block.GetZokusei(0).GetETan().x, 9999);
  EXPECT_EQ(again.m_Inf.m_ptIncident[3].y, 8);
  EXPECT_EQ(again.m_CalArea.GetMeshCountY(), 40);
  // Slot 0 is taken and slot 1 was freed before the save, so the new point goes to 1: the gaps
  // come back as free slots, and the lowest is used first.
  EXPECT_EQ(again.m_Sokuten.AddSokuten(1, 1, 0, 0, ""), 1);
}

TEST(KvxFile, WriterCountsTheRecordsItWrites) {
  CVORN_WINDoc doc;
  doc.m_Sokuten.AddSokuten(1, 1, 0, 0, "");
  CSokutenZokusei p;
  // A pen number of -1 stands for a free slot, so the pen is what puts slot 7 in use without a
  // call of AddSokuten.
  p.SetPenNo(0);
  doc.m_Sokuten.SetZokusei(7, p);  // in use, but not counted
  CVORN_WINDoc again;
  ASSERT_EQ(again.LoadKvxBytes(doc.StoreKvxBytes()), KvxRead::Loaded);
  // The table counted one point while two slots were in use. Had the file said one, the reader
  // would have taken the second record for the data behind it.
  EXPECT_EQ(again.m_Sokuten.GetCount(), 2);
  EXPECT_TRUE(again.m_Sokuten.InUse(7));
}

// The shape is passed in because it depends on the header: in the cases here it comes from the
// file, as 2, for edition 1 and is 0 otherwise. The end (3, 4) and the other values are the same
// for each header.
void expect_lines(const CVORN_WINDoc& doc, int shape) {
  const CLineZokusei l = doc.m_Line.GetZokusei(0);
  EXPECT_EQ(l.GetLineShape(), shape);
  EXPECT_EQ(l.GetHtbl(), 3);
  EXPECT_EQ(l.GetFlag(), 3);
  EXPECT_EQ(l.GetPointEd().x, 3.0);
  EXPECT_EQ(l.GetPointEd().y, 4.0);
}

TEST(KvxFile, FileWithoutHeaderLoadsWithTheWarning) {
  HandFile file;
  // Without a header the file counts as version 0 of edition 0, so the edition warning appears
  // although the load succeeds.
  file.header = false;
  platform::ScriptedPrompt prompt;
  prompt.expect(kCaption, kEditionZero, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  ASSERT_EQ(doc.LoadKvxBytes(file.Bytes()), KvxRead::Loaded);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.m_nLoadVersion, 0);
  EXPECT_EQ(doc.m_nLoadEdition, 0);
  EXPECT_EQ(doc.m_Inf.m_nPaperSize, 3);
  EXPECT_EQ(doc.m_Inf.m_nScale, HandFile::kScale);
  // Fields the version lacks keep the defaults of a fresh document.
  EXPECT_EQ(doc.m_Inf.m_nDrawReflect, 1);
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dReflect[5], 0.5);
  EXPECT_EQ(doc.m_Inf.m_dDepthTextSize, 2.5);
  EXPECT_EQ(doc.m_Inf.m_ptIncident[9].y, HandFile::kLastIncidentY);
  expect_lines(doc, 0);
  const CBlockZokusei water = doc.m_Block.GetZokusei(0);
  EXPECT_EQ(water.GetFlag(), 3);
  EXPECT_EQ(water.GetNS_no(), -1);
  EXPECT_EQ(water.GetDep(), 1.0);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), 40);
}

// One header and what a load under it takes from the file. A false flag means that the field keeps
// the default of a fresh document. The line shape and block order are given as values, with 0 and
// -1 where the file's own are not used.
struct VersionCase {
  int version;
  int edition;
  bool warned;
  bool drawReflectRead;
  bool reflectRead;
  bool depthTextRead;
  int lineShape;
  int blockOrder;
};

class KvxVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(KvxVersions, ReadWhatTheVersionAndEditionHold) {
  const VersionCase c = GetParam();
  HandFile file;
  file.version = c.version;
  file.edition = c.edition;
  platform::ScriptedPrompt prompt;
  if (c.warned) prompt.expect(kCaption, kEditionZero, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  ASSERT_EQ(doc.LoadKvxBytes(file.Bytes()), KvxRead::Loaded);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.m_nLoadVersion, c.version);
  // HandFile's value is 0 and the default 1, so the result tells whether the field was read.
  EXPECT_EQ(doc.m_Inf.m_nDrawReflect, c.drawReflectRead ? 0 : 1);
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dReflect[5], c.reflectRead ? HandFile::kReflect : 0.5);
  EXPECT_EQ(doc.m_Inf.m_dDepthTextSize, c.depthTextRead ? HandFile::kDepthText : 2.5);
  // This is the last of the ten marks. A field wrongly read or skipped ahead of it would shift the
  // data and change the value.
  EXPECT_EQ(doc.m_Inf.m_ptIncident[9].y, HandFile::kLastIncidentY);
  expect_lines(doc, c.lineShape);
  EXPECT_EQ(doc.m_Block.GetZokusei(0).GetNS_no(), c.blockOrder);
  EXPECT_EQ(doc.m_CalArea.GetMeshPitch(), 2.5);
}

// The settings go by the version: the reflect values are read in each row, the depth text size
// from version 3 and the draw flag from version 4. The line shape and block order go by the
// edition: version 2 of edition 1 has them, version 3 of edition 2 does not. Version 6 of edition
// 1 still loads, so a later version is no reason for refusal by itself.
INSTANTIATE_TEST_SUITE_P(Headers, KvxVersions,
                         ::testing::Values(VersionCase{4, 0, true, true, true, true, 0, -1},
                                           VersionCase{1, 9, true, false, true, false, 0, -1},
                                           VersionCase{3, 2, false, false, true, true, 0, -1},
                                           VersionCase{2, 1, false, false, true, false, 2, 7},
                                           VersionCase{4, 1, false, true, true, true, 2, 7},
                                           VersionCase{6, 1, false, true, true, true, 2, 7}));

TEST(KvxFile, LaterVersionOfAnotherEditionIsRefused) {
  CVORN_WINDoc doc;
  fill_plan(doc);
  const std::string before = doc.StoreKvxBytes();
  platform::ScriptedPrompt prompt;
  prompt.expect(kCaption, kRefused, Answer::Ok);
  doc.SetPrompt(&prompt);
  HandFile file;
  file.version = 5;
  file.edition = 2;
  EXPECT_EQ(doc.LoadKvxBytes(file.Bytes()), KvxRead::Refused);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  // Comparing the stored bytes covers all the saved parts at once, so a load that had replaced
  // some of them before refusing would show.
  EXPECT_EQ(doc.StoreKvxBytes(), before);
}

TEST(KvxFile, TruncatedFileFailsAndKeepsTheDocument) {
  HandFile file;
  const std::string bytes = file.Bytes();
  // Cuts at each byte up to 16, through the header and the first fields, and then at steps of 13.
  // As 13 is no multiple of 4, the cuts also fall inside ints and doubles. The first cut is an
  // empty file, which counts as damaged too.
  for (std::size_t cut = 0; cut < bytes.size(); cut += (cut < 16 ? 1 : 13)) {
    platform::ScriptedPrompt prompt;
    prompt.expect(kCaption, kDamaged, Answer::Ok);
    CVORN_WINDoc doc(&prompt);
    doc.m_Sokuten.AddSokuten(42, 42, 0, 0, "");
    EXPECT_EQ(doc.LoadKvxBytes(std::string_view(bytes).substr(0, cut)), KvxRead::Damaged) << cut;
    EXPECT_TRUE(prompt.expect_all_used()) << cut << prompt.report();
    EXPECT_EQ(doc.m_Sokuten.GetCount(), 1) << cut;
    // 500 is the scale of a new document, so the settings read before the cut were not kept.
    EXPECT_EQ(doc.m_Inf.m_nScale, 500) << cut;
  }
}

TEST(KvxFile, HeaderOfTheLeastIntIsDamaged) {
  platform::ScriptedPrompt prompt;
  prompt.expect(kCaption, kDamaged, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  HandFile file;
  std::string bytes = file.Bytes();
  // The little-endian bytes of -2147483648. The version is the negated header, and this int has no
  // positive counterpart, so negating it would overflow.
  bytes.replace(0, 4, std::string("\x00\x00\x00\x80", 4));
  EXPECT_EQ(doc.LoadKvxBytes(bytes), KvxRead::Damaged);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// One change to an otherwise good HandFile. The text names the test, and the change is a plain
// function pointer, so the lambdas in the list cannot capture anything.
struct Damage {
  const char* what;
  void (*apply)(HandFile&);
};

class KvxDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KvxDamage, FileIsRefusedAndNothingOfItKept) {
  HandFile file;
  GetParam().apply(file);
  platform::ScriptedPrompt prompt;
  prompt.expect(kCaption, kDamaged, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  doc.m_Sokuten.AddSokuten(42, 42, 0, 0, "");
  EXPECT_EQ(doc.LoadKvxBytes(file.Bytes()), KvxRead::Damaged);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.m_Sokuten.GetZokusei(0).GetPoint().x, 42);
  // Lines and blocks may have been read before the damage was found; none of them may reach the
  // document.
  EXPECT_EQ(doc.m_Line.GetCount(), 0);
  EXPECT_EQ(doc.m_Block.GetCount(), 0);
  EXPECT_EQ(doc.m_Inf.m_nScale, 500);
}

// Slots run from 0 to 9999, so 10000 is the first one past the table. Lines and blocks may refer
// only to points and lines that the file holds, hence the cases with free slots. The negative
// paper size needs a header in front of it: as the first int of a file it would itself be taken
// for a header.
INSTANTIATE_TEST_SUITE_P(
    Values, KvxDamage,
    ::testing::Values(
        Damage{"paper size 11", [](HandFile& f) { f.paper = 11; }},
        Damage{"negative paper size in a header file", [](HandFile& f) { f.paper = -1; }},
        Damage{"result kind 2", [](HandFile& f) { f.kind = 2; }},
        Damage{"eleven incident marks", [](HandFile& f) { f.incidentCount = 11; }},
        Damage{"negative incident count", [](HandFile& f) { f.incidentCount = -1; }},
        Damage{"line type 10", [](HandFile& f) { f.lines[0].type = 10; }},
        Damage{"point slot 10000", [](HandFile& f) { f.points[1].slot = 10000; }},
        Damage{"negative point slot", [](HandFile& f) { f.points[1].slot = -1; }},
        Damage{"point slot given twice", [](HandFile& f) { f.points[1].slot = 0; }},
        Damage{"point of a free slot", [](HandFile& f) { f.points[1].pen = -1; }},
        Damage{"more points than the table",
               [](HandFile& f) {
                 // Slots 0 to 10000 make 10001 records, one more than the table has room for.
                 f.points.clear();
                 for (int i = 0; i <= 10000; ++i) f.points.push_back({i, 0, 0, 0});
               }},
        Damage{"point count beyond the file", [](HandFile& f) { f.pointCount = 5000; }},
        Damage{"negative line count", [](HandFile& f) { f.lineCount = -1; }},
        Damage{"line slot 10000", [](HandFile& f) { f.lines[0].slot = 10000; }},
        Damage{"line to a free point", [](HandFile& f) { f.lines[0].pnoEd = 4; }},
        Damage{"line to point 10000", [](HandFile& f) { f.lines[0].pnoSt = 10000; }},
        Damage{"block line that is no line", [](HandFile& f) { f.blocks[0].lines = {0, 1}; }},
        Damage{"block point out of the table", [](HandFile& f) { f.blocks[0].points = {0, -3}; }},
        Damage{"block point that is free", [](HandFile& f) { f.blocks[0].points = {0, 6}; }},
        Damage{"more blocks than the list",
               [](HandFile& f) { f.blocks.assign(501, f.blocks[0]); }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      // GoogleTest allows letters, digits and underscores in these names, so "paper size 11"
      // becomes "paper_size_11". Two texts that differ only in replaced characters would give the
      // same name, which it rejects. The cast is needed because std::isalnum is undefined for
      // negative char values.
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

}  // namespace

namespace {

// A value that later code cannot take, put into a saved document.
struct StoredValue {
  const char* what;
  void (*apply)(CVORN_WINDoc&);
};

// Sends the value through the document's own writer, so the file is complete and in order and the
// load can object to nothing but the value.
std::string stored_with(const StoredValue& value) {
  CVORN_WINDoc doc(nullptr);
  doc.OnNewDocument();
  doc.m_Sokuten.AddSokuten(1.0, 2.0, 0, 0, "");
  value.apply(doc);
  return doc.StoreKvxBytes();
}

// The same replacement as for the damage cases: "node count y of -2" becomes "node_count_y_of__2".
std::string test_name(const ::testing::TestParamInfo<StoredValue>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

class KvxUnusableValue : public ::testing::TestWithParam<StoredValue> {};

TEST_P(KvxUnusableValue, IsRefusedAsDamaged) {
  platform::ScriptedPrompt prompt;
  prompt.expect(kCaption, kDamaged, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  EXPECT_EQ(doc.LoadKvxBytes(stored_with(GetParam())), KvxRead::Damaged);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  // The stored document has one point and the fresh one none, so zero shows that nothing was taken
  // over.
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The node counts mark the edges of the range: -2 and 100000 are refused here, while -1 and 99999
// load below. The text cases include 0x81, which begins a two-byte CP932 character and has no
// second byte. The numbers are refused for being NaN or infinite, not for their size.
INSTANTIATE_TEST_SUITE_P(
    Values, KvxUnusableValue,
    ::testing::Values(
        StoredValue{"node count x of the least int", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountX = INT_MIN; }},
        StoredValue{"node count y of the least int", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountY = INT_MIN; }},
        StoredValue{"node count y of -2", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountY = -2; }},
        StoredValue{"node count x above the mesh limit", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountX = 100000; }},
        StoredValue{"title that is no CP932", [](CVORN_WINDoc& d) { d.m_Inf.m_strTitle = "A\x81"; }},
        StoredValue{"direction text that is no CP932", [](CVORN_WINDoc& d) { d.m_Inf.m_strDirection16 = "\xA0"; }},
        StoredValue{"block name that is no CP932",
                    [](CVORN_WINDoc& d) {
                      // Names the point that stored_with has put into slot 0. A free slot would
                      // get the file refused for the reference, whatever the block's name.
                      const int p[] = {0};
                      d.m_Block.Add_Block(0.0, 0.0, "\x81", 3, 1, 0.0, p, nullptr, 1, 0, CPointD(), CPointD());
                    }},
        StoredValue{"NaN screen angle", [](CVORN_WINDoc& d) { d.m_Inf.m_dScreenAngle = kNaN; }},
        StoredValue{"NaN incidence angle", [](CVORN_WINDoc& d) { d.m_Inf.m_dIncidentAngle = kNaN; }},
        StoredValue{"infinite digitiser tolerance", [](CVORN_WINDoc& d) { d.m_Inf.m_dTabletTol = kInfinity; }},
        StoredValue{"NaN incident mark", [](CVORN_WINDoc& d) { d.m_Inf.m_ptIncident[2].y = kNaN; }},
        StoredValue{"NaN point coordinate", [](CVORN_WINDoc& d) { d.m_Sokuten.AddSokuten(kNaN, 0.0, 0, 0, ""); }},
        StoredValue{"infinite mesh pitch", [](CVORN_WINDoc& d) { d.m_CalArea.m_dMeshPitch = -kInfinity; }},
        StoredValue{"NaN area origin", [](CVORN_WINDoc& d) { d.m_CalArea.m_ptOrigin.x = kNaN; }}),
    test_name);

// The counterpart of the refused values, which keeps the checks from growing too strict. A
// digitiser tolerance of 1e300 loads where infinity does not, a reserved value may even be NaN,
// and the font name may hold bytes that a title may not.
class KvxUsableValue : public ::testing::TestWithParam<StoredValue> {};

TEST_P(KvxUsableValue, Loads) {
  // No message is expected for these values, so the document gets no prompt.
  CVORN_WINDoc doc(nullptr);
  EXPECT_EQ(doc.LoadKvxBytes(stored_with(GetParam())), KvxRead::Loaded);
}

// What the writers can produce stays readable: the format's own ranges, no tighter.
INSTANTIATE_TEST_SUITE_P(
    Values, KvxUsableValue,
    ::testing::Values(
        StoredValue{"no computation area", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountX = -1; }},
        StoredValue{"node counts of zero", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountY = 0; }},
        StoredValue{"node counts at the mesh limit", [](CVORN_WINDoc& d) { d.m_CalArea.m_nMeshCountX = 99999; }},
        StoredValue{"huge Smax", [](CVORN_WINDoc& d) { d.m_Inf.m_dSmax = 1e300; }},
        StoredValue{"huge digitiser tolerance", [](CVORN_WINDoc& d) { d.m_Inf.m_dTabletTol = 1e300; }},
        StoredValue{"margins of the greatest int", [](CVORN_WINDoc& d) { d.m_Inf.m_nMarginTop = INT_MAX; }},
        StoredValue{"NaN in a reserved value", [](CVORN_WINDoc& d) { d.m_Inf.m_dReserveD[3] = kNaN; }},
        StoredValue{"any bytes in the font name", [](CVORN_WINDoc& d) { d.m_Inf.m_strFontName = "\xFF"; }},
        StoredValue{"Japanese title", [](CVORN_WINDoc& d) { d.m_Inf.m_strTitle = "\x8D\x60\xF0\x40"; }}),
    test_name);

}  // namespace
