/*
 * Writes a plan as an archive and reads it back, checking values as they arrive. Both directions
 * share one field list for the settings; the tables, blocks and area have a store and a load
 * function each, which must agree on the order of fields. Loading runs from the header through
 * settings, points and lines to the blocks, because the version and edition decide which fields
 * exist and later records refer to slots filled earlier. Bad data ends the load with an
 * ArchiveError that carries the reading position.
 */
#include "model/files/kvx_file.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace {

using platform::ArchiveError;
using platform::ArchiveReader;
using platform::ArchiveWriter;

constexpr char kRefusedText[] = "Ver2以降のデータは読み込めません。Ver1のデータのみ対象です。";
constexpr char kEditionZeroText[] =
    "透過堤版のデータファイルを読込もうとしています。条件と地形データのみ有効です。";

[[noreturn]] void throw_damaged(const ArchiveReader& ar, const std::string& what) {
  throw ArchiveError(ArchiveError::Kind::Damaged, what, ar.position());
}

// The settings record is stored and loaded through one list of its fields;
// `Io` either writes or reads each one.
struct StoreFields {
  // Has the same member names as LoadFields, so that settings_fields compiles with either; a new
  // kind of field needs a member in both.
  ArchiveWriter& ar;
  void Int(int& v) { ar.put_int32(v); }
  void Double(double& v) { ar.put_double(v); }
  void Reserved(double& v) { ar.put_double(v); }
  void String(std::string& v) { ar.put_string(v); }
  void Point(CPointD& p) { p.Serialize(ar); }
};

// A value that later code computes with must be a number: no writer stores
// an infinity or a NaN there.
double load_finite(ArchiveReader& ar) {
  const double v = ar.get_double();
  if (!std::isfinite(v)) throw_damaged(ar, "value is no finite number");
  return v;
}

CPointD load_point(ArchiveReader& ar) {
  // Read in two statements because C++ does not fix the order in which function arguments are
  // evaluated; two reads inside the constructor call could swap x and y.
  const double x = load_finite(ar);
  const double y = load_finite(ar);
  return CPointD(x, y);
}

struct LoadFields {
  ArchiveReader& ar;
  void Int(int& v) { v = ar.get_int32(); }
  void Double(double& v) { v = load_finite(ar); }
  // Reserved values are kept as they come: nothing computes with them.
  void Reserved(double& v) { v = ar.get_double(); }
  void String(std::string& v) { v = ar.get_string(); }
  void Point(CPointD& p) { p = load_point(ar); }
};

// Every field after m_nPaperSize, in file order; fields that older versions
// lack are visited only from the version that brought them.
template <class Io>
void settings_fields(Io& io, CVorn_Inf& r, int version) {
  io.Int(r.m_nPaperDir);
  io.Int(r.m_nMarginTop);
  io.Int(r.m_nMarginBottom);
  io.Int(r.m_nMarginRight);
  io.Int(r.m_nMarginLeft);
  io.Int(r.m_nFrameHeight);
  io.Int(r.m_nFrameWidth);
  io.Double(r.m_dFrameCenterX);
  io.Double(r.m_dFrameCenterY);
  io.Int(r.m_nScale);
  io.Double(r.m_dScreenAngle);
  io.Int(r.m_nDrawTitle);
  io.String(r.m_strTitle);
  io.Int(r.m_nDrawFileName);
  io.String(r.m_strFileName);
  // A version 3 file has no such field: the record keeps the value it came with, and the next
  // integer read is m_nMouseTol. Reading it regardless would shift every later field.
  if (version > 3) io.Int(r.m_nDrawReflect);
  io.Int(r.m_nMouseTol);
  io.Double(r.m_dTabletTol);
  for (int& v : r.m_nLineStyle) io.Int(v);
  if (version > 0) {
    for (double& v : r.m_dReflect) io.Double(v);
  }
  for (int& v : r.m_nReserveI) io.Int(v);
  for (double& v : r.m_dReserveD) io.Reserved(v);
  io.Int(r.m_nReserveN);
  io.String(r.m_strFontName);
  // The order in this list is the order in the file, so rearranging the pointers changes the
  // format.
  for (int* v : {&r.m_nAxis, &r.m_nKind, &r.m_nDispFlag, &r.m_nColorMap, &r.m_nTerrainLines,
                 &r.m_nContColor, &r.m_nDepthDisp, &r.m_nWaveType, &r.m_nDivRegular,
                 &r.m_nDivIrregular}) {
    io.Int(*v);
  }
  for (double* v : {&r.m_dWaveHeight, &r.m_dPeriod, &r.m_dTideLevel, &r.m_dGroundHeight,
                    &r.m_dDepth, &r.m_dNorthAngle}) {
    io.Double(*v);
  }
  io.String(r.m_strDirection16);
  for (double* v : {&r.m_dIncidentAngle, &r.m_dSmax, &r.m_dSpreadRight, &r.m_dSpreadLeft}) {
    io.Double(*v);
  }
  io.Int(r.m_nDirDivisions);
  io.Int(r.m_nFreqDivisions);
  io.Double(r.m_dWaveLength);
  io.Int(r.m_nAveMethod);
  io.Double(r.m_dAveTextSize);
  io.Double(r.m_dContTextSize);
  io.Double(r.m_dDigiTextSize);
  if (version > 2) io.Double(r.m_dDepthTextSize);
  io.Int(r.m_nIncidentCount);
  io.Int(r.m_nLegendCount);
  io.Point(r.m_ptNorth);
  for (CPointD& p : r.m_ptIncident) io.Point(p);
}

void store_points(ArchiveWriter& ar, const CSokuten& table) {
  // The count covers the slots in use, not the highest slot. With slots 0 and 2 in use it is 2,
  // and the records carry the numbers 0 and 2, so gaps survive a save and lines can go on naming
  // points by slot.
  ar.put_int32(table.CountInUse());
  ar.put_int32(table.GetMaxCount());
  for (int i = 0; i < table.GetMaxCount(); ++i) {
    if (!table.InUse(i)) continue;
    const CSokutenZokusei p = table.GetZokusei(i);
    ar.put_int32(i);
    ar.put_double(p.m_pt.x);
    ar.put_double(p.m_pt.y);
    ar.put_int32(p.m_nPenNo);
  }
}

void store_lines(ArchiveWriter& ar, const CLine& table) {
  ar.put_int32(table.CountInUse());
  ar.put_int32(table.GetMaxCount());
  for (int i = 0; i < table.GetMaxCount(); ++i) {
    if (!table.InUse(i)) continue;
    const CLineZokusei l = table.GetZokusei(i);
    // The end points go out as slot numbers without coordinates; load_lines takes the coordinates
    // from the point table again.
    for (int v : {i, l.m_nPnoSt, l.m_nPnoEd, l.m_nPenNo, l.m_nLineShape, l.m_nHtbl}) ar.put_int32(v);
    ar.put_double(l.m_dRf);
    ar.put_double(l.m_dKt);
    ar.put_int32(l.m_nFlag);
  }
}

void store_numbers(ArchiveWriter& ar, const std::vector<int>& numbers) {
  ar.put_int32(static_cast<int>(numbers.size()));
  for (int n : numbers) ar.put_int32(n);
}

void store_blocks(ArchiveWriter& ar, const CBlock& blocks) {
  ar.put_int32(blocks.GetCount());
  for (int i = 0; i < blocks.GetCount(); ++i) {
    const CBlockZokusei b = blocks.GetZokusei(i);
    // Line numbers come before point numbers, and load_blocks reads them in that order.
    store_numbers(ar, b.m_pLineNo);
    store_numbers(ar, b.m_pPointNo);
    ar.put_string(b.m_strName);
    b.m_ptRef.Serialize(ar);
    ar.put_int32(b.m_nFlag);
    ar.put_int32(b.m_nNS_no);
    ar.put_double(b.m_dDep);
    b.m_ptSTan.Serialize(ar);
    b.m_ptETan.Serialize(ar);
  }
}

void store_cal_area(ArchiveWriter& ar, const CCalArea& area) {
  area.m_ptOrigin.Serialize(ar);
  ar.put_double(area.m_dMeshPitch);
  ar.put_int32(area.m_nMeshCountX);
  ar.put_int32(area.m_nMeshCountY);
}

// Reads the header and the paper size; sets plan.version and plan.edition.
void load_header(ArchiveReader& ar, KvxPlan& plan) {
  // A file without a header starts directly with its paper size, which is not negative; a negative
  // first number is the version with its sign turned. So 3 means version 0 with paper size 3,
  // while -4 means version 4, followed by the edition and then the paper size. For -1 no edition
  // is read and it counts as 0.
  const int first = ar.get_int32();
  if (first >= 0) {
    plan.version = 0;
    plan.edition = 0;
  } else {
    // Negating INT_MIN overflows an int, so it is refused before the sign is turned.
    if (first == INT_MIN) throw_damaged(ar, "version out of range");
    plan.version = -first;
    plan.edition = plan.version >= 2 ? ar.get_int32() : 0;
  }
  plan.inf.m_nPaperSize = first >= 0 ? first : ar.get_int32();
}

// A text the program shows (in a dialog or on the plan) must be CP932.
void check_shown_text(const ArchiveReader& ar, const std::string& text) {
  try {
    // The converted text is dropped; the call serves as a test that throws on bytes that are no
    // CP932.
    platform::cp932_to_utf8(text);
  } catch (const platform::TextConversionError&) {
    throw_damaged(ar, "text is not CP932");
  }
}

void check_settings(const ArchiveReader& ar, const CVorn_Inf& inf) {
  // Runs after the whole settings record is read, so the position in these errors is the end of
  // the record, not that of the faulty field.
  if (!is_paper_size(inf.m_nPaperSize)) throw_damaged(ar, "paper size out of range");
  if (inf.m_nIncidentCount < 0 || inf.m_nIncidentCount > kIncidentMarks) {
    throw_damaged(ar, "incident-direction count out of range");
  }
  // The result kind picks one of the two contour groups.
  if (inf.m_nKind != 0 && inf.m_nKind != 1) throw_damaged(ar, "result kind out of range");
  // The dialogs show these texts; bytes that are no CP932 cannot be shown.
  for (const std::string* text : {&inf.m_strTitle, &inf.m_strDirection16}) check_shown_text(ar, *text);
}

// The data-file name of a plan saved while the name of its file went into
// it as that name's UTF-8 bytes: taken as UTF-8, every character CP932
// cannot hold replaced, as the plot writer keeps it now. The name is
// written anew before every print.
void mend_file_name(CVorn_Inf& inf) {
  try {
    // Again a test: a name that converts is left as it is. A UTF-8 name whose bytes also happen to
    // form valid CP932 therefore stays unchanged.
    platform::cp932_to_utf8(inf.m_strFileName);
  } catch (const platform::TextConversionError&) {
    inf.m_strFileName = platform::utf8_to_cp932_replacing(inf.m_strFileName);
  }
}

// A slot number of a record: inside the table and not given twice.
template <class Table>
int load_slot(ArchiveReader& ar, const Table& table) {
  const int slot = ar.get_int32();
  // The range is tested before the table is asked about the slot.
  if (!table.InRange(slot)) throw_damaged(ar, "slot number out of range");
  if (table.InUse(slot)) throw_damaged(ar, "slot number given twice");
  return slot;
}

int load_pen(ArchiveReader& ar) {
  const int pen = ar.get_int32();
  // A negative pen number marks a free slot, and the writer skips those; 0 is accepted.
  if (pen < 0) throw_damaged(ar, "record of a free slot");
  return pen;
}

// The record count of a table, then its capacity (not used).
int load_table_count(ArchiveReader& ar, std::size_t minRecordBytes) {
  // The smallest size of a record lets the count be held against the bytes left, so that an absurd
  // count fails before the loop starts.
  const std::size_t count = ar.get_count(minRecordBytes);
  if (count > static_cast<std::size_t>(CSokuten::kCapacity)) {
    throw_damaged(ar, "more records than the table holds");
  }
  // Read to move past the capacity, which the file holds between the count and the first record.
  ar.get_int32();
  return static_cast<int>(count);
}

void load_points(ArchiveReader& ar, CSokuten& table) {
  // Slot, x, y and pen: 24 bytes for each point.
  const int count = load_table_count(ar, 4 + 8 + 8 + 4);
  for (int k = 0; k < count; ++k) {
    const int slot = load_slot(ar, table);
    CSokutenZokusei p;
    p.m_pt = load_point(ar);
    p.m_nPenNo = load_pen(ar);
    table.SetZokusei(slot, p);
  }
  table.SetCount(count);
}

int load_end_point(ArchiveReader& ar, const CSokuten& points) {
  const int p = ar.get_int32();
  if (!points.InUse(p)) throw_damaged(ar, "line end is no point");
  return p;
}

void load_lines(ArchiveReader& ar, CLine& table, const CSokuten& points, int edition) {
  // The least a line takes is 40 bytes: five integers, two doubles and the flag. Edition 1 adds
  // the line shape, making 44, but the minimum has to fit the other editions too.
  const int count = load_table_count(ar, 5 * 4 + 2 * 8 + 4);
  for (int k = 0; k < count; ++k) {
    const int slot = load_slot(ar, table);
    CLineZokusei l;
    l.m_nPnoSt = load_end_point(ar, points);
    l.m_nPnoEd = load_end_point(ar, points);
    l.m_nPenNo = load_pen(ar);
    // Other editions have no shape in the record; reading one there would take the line type for
    // it.
    l.m_nLineShape = edition == 1 ? ar.get_int32() : 0;
    l.m_nHtbl = ar.get_int32();
    if (l.m_nHtbl < 0 || l.m_nHtbl >= kLineTypeCount) throw_damaged(ar, "line type out of range");
    l.m_dRf = load_finite(ar);
    l.m_dKt = load_finite(ar);
    l.m_nFlag = ar.get_int32();
    // The line keeps its own copy of the end coordinates, so the points must be loaded before the
    // lines.
    l.m_ptSt = points.GetZokusei(l.m_nPnoSt).m_pt;
    l.m_ptEd = points.GetZokusei(l.m_nPnoEd).m_pt;
    table.SetZokusei(slot, l);
  }
  table.SetCount(count);
}

// A block's list of line or point numbers, each naming a slot in use.
template <class Table>
std::vector<int> load_members(ArchiveReader& ar, const Table& table, const char* what) {
  // Each number takes 4 bytes, so the count is bounded by the data left before the vector is
  // allocated. A count of 0 gives an empty list.
  const std::size_t count = ar.get_count(4);
  std::vector<int> numbers(count);
  for (int& n : numbers) {
    n = ar.get_int32();
    if (!table.InUse(n)) throw_damaged(ar, what);
  }
  return numbers;
}

void load_blocks(ArchiveReader& ar, KvxPlan& plan) {
  // The smallest block takes 61 bytes: two empty lists with 4 each, 1 for the name, 16 for the
  // reference point, 4 for the flag and 32 for the two tangent points. Edition 1 adds 12 for order
  // and depth.
  const std::size_t count = ar.get_count(4 + 4 + 1 + 2 * 8 + 4 + 4 * 8);
  if (count > static_cast<std::size_t>(CBlock::kCapacity)) throw_damaged(ar, "more blocks than the list holds");
  for (std::size_t k = 0; k < count; ++k) {
    const std::vector<int> lines = load_members(ar, plan.line, "block line is no line");
    const std::vector<int> points = load_members(ar, plan.sokuten, "block point is no point");
    const std::string name = ar.get_string();
    check_shown_text(ar, name);  // drawn beside the block
    const CPointD ref = load_point(ar);
    const int flag = ar.get_int32();
    // These two values stand for the fields that blocks of other editions lack.
    int order = -1;
    double dep = 1.0;
    if (plan.edition == 1) {
      order = ar.get_int32();
      dep = load_finite(ar);
    }
    const CPointD sTan = load_point(ar);
    const CPointD eTan = load_point(ar);
    // Add_Block takes the points before the lines, the reverse of the file's order. A negative
    // return means the block was not added, and the load stops rather than go on without it.
    if (plan.block.Add_Block(ref.x, ref.y, name, flag, order, dep, points.data(), lines.data(),
                             static_cast<int>(points.size()), static_cast<int>(lines.size()), sTan,
                             eTan) < 0) {
      throw_damaged(ar, "block not kept");
    }
  }
}

void load_cal_area(ArchiveReader& ar, CCalArea& area) {
  area.m_ptOrigin = load_point(ar);
  area.m_dMeshPitch = load_finite(ar);
  area.m_nMeshCountX = ar.get_int32();
  area.m_nMeshCountY = ar.get_int32();
  // -1 means "no area"; a computation evaluates at most kMaxMeshCount nodes.
  for (int count : {area.m_nMeshCountX, area.m_nMeshCountY}) {
    if (count < -1 || count > kMaxMeshCount) throw_damaged(ar, "node count out of range");
  }
}

void tell(platform::Prompt* prompt, const char* text) {
  // Without a prompt the message is dropped and loading takes the same course.
  if (prompt) prompt->tell(text, kKvxLoadCaption);
}

}  // namespace

void store_kvx(ArchiveWriter& ar, const CVorn_Inf& inf, const CSokuten& sokuten, const CLine& line,
              const CBlock& block, const CCalArea& calArea) {
  // The minus sign is what load_header recognises a header by; the file starts with -4, 1 and then
  // the paper size.
  ar.put_int32(-kKvxVersion);
  ar.put_int32(kKvxEdition);
  ar.put_int32(inf.m_nPaperSize);
  // The shared field list takes references it could write through, so storing works on a copy and
  // leaves the const record alone.
  CVorn_Inf fields = inf;
  StoreFields io{ar};
  settings_fields(io, fields, kKvxVersion);
  store_points(ar, sokuten);
  store_lines(ar, line);
  store_blocks(ar, block);
  store_cal_area(ar, calArea);
}

KvxRead load_kvx(ArchiveReader& ar, KvxPlan& plan, platform::Prompt* prompt) {
  load_header(ar, plan);
  // Decided from the header alone, before any settings are read. Version 5 of edition 0 is
  // refused, while version 5 of edition 1 goes on; on refusal `plan` holds no more than the
  // header's values and the paper size.
  if (plan.edition != kKvxEdition && plan.version >= 5) {
    tell(prompt, kRefusedText);
    return KvxRead::Refused;
  }
  // This is a notice, not a refusal: the file is still read to its end.
  if (plan.edition == 0) tell(prompt, kEditionZeroText);
  LoadFields io{ar};
  settings_fields(io, plan.inf, plan.version);
  // Comes before the tables, so a bad settings record is reported before any point or line is
  // loaded.
  check_settings(ar, plan.inf);
  mend_file_name(plan.inf);
  load_points(ar, plan.sokuten);
  load_lines(ar, plan.line, plan.sokuten, plan.edition);
  load_blocks(ar, plan);
  load_cal_area(ar, plan.calArea);
  return KvxRead::Loaded;
}
