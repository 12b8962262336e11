/*
 * Writes Sulvane's listing records as fixed-width text, from the system order and wave conditions
 * to the results of each zone. The functions keep no state between calls, so the order of records
 * is the order in which the caller invokes them. Tables with several items to a line go through
 * GroupedLines, which emits a line when it is full and the remainder when it goes out of scope.
 */
#include "solvers/irregular/sulvane_listing.h"

#include <string>

#include "solvers/common/files/fixed_fields.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

namespace solver {
namespace {

long long as_int(std::size_t n) { return static_cast<long long>(n); }

// Direction tables hold radians, while the listing shows degrees.
float degrees(float radians) { return radians * 180.0f / kPi; }

// Fields of `groups` items joined `per_line` to a line.
class GroupedLines {
 public:
  GroupedLines(ListingFile& out, std::size_t per_line) : out_(out), per_line_(per_line) {}
  // Writes the last, partly filled line, so the text appears when the object goes out of scope and
  // not at the last add().
  ~GroupedLines() { flush(); }
  // A copy would hold the same pending text and write it a second time on destruction.
  GroupedLines(const GroupedLines&) = delete;
  GroupedLines& operator=(const GroupedLines&) = delete;

  // With 5 to a line, 7 groups give one full line here and leave 2 for the closing flush.
  void add(const std::string& group) {
    line_ += group;
    if (++count_ == per_line_) flush();
  }
  void flush() {
    // Nothing pending writes nothing, so a table that exactly fills its lines, or is empty, gets
    // no stray blank line.
    if (count_ > 0) out_.line(line_);
    line_.clear();
    count_ = 0;
  }

 private:
  ListingFile& out_;
  std::size_t per_line_;
  std::string line_;
  std::size_t count_ = 0;
};

}  // namespace

// The wording that the zone listing uses while the data file is read; run() hands it over before
// reading starts.
const ReadingTexts kSulvaneReadingTexts{
    .zone_title = "****** 領域番号 =",
    .island_count = "領域内に含まれる島堤の数　",
    .land_run_count = "領域内に含まれる陸域の数　",
    .depth_line_count = "領域内に含まれる岸側等深線の数 ",
    .offshore_elements = "沖側等深線の平面座標（線素分中央点）",
    .island_nodes = "島堤の端点座標(XN,YN)　島堤番号=",
    .island_elements = "島堤境界上の中央点座標(XM,YM)島堤番号 NO.",
    .island_elements_tail = "および反射率の特性",
    .land_nodes = "陸域境界上の端点座標(XN,YN)",
    .land_elements = "陸域境界上の中央点座標(XM,YM)および反射率の特性",
    .land_number = "陸域境界番号 = ",
    .depth_nodes = "岸側等深線の端点座標(XN,YN)",
    .depth_elements = "岸側等深線上の中央点座標",
    .blank_after_depth_elements = true,
};

void list_sulvane_system_order(ListingFile& out, std::size_t order) {
  out.line();
  out.line(blanks(5) + "全体マトリックス方程式のオ－ダ=" + int_field(as_int(order), 8));
}

void list_irregular_conditions(ListingFile& out, const IrregularWaveConditions& w) {
  out.line(blanks(3) + "**** 計算で用いた波条件********");
  out.line();
  out.line(blanks(5) + "有義波高 (H)1/3=" + real_field(w.significant_height, 10, 2) + "M");
  out.line(blanks(5) + "有義波周期 (T)1/3=" + real_field(w.significant_period, 10, 2) + "SEC");
  out.line(blanks(5) + "不規則波周期の代表周期への分割数 MFREQ=" + int_field(w.frequencies, 5));
  out.line();
  out.line(blanks(5) + "方向集中度パラメ－タ (S)MAX=" + real_field(w.smax, 8, 1));
  out.line(blanks(5) + "主方向の角度（ｘ軸正方向より測定） (ANG)PRE=" +
           real_field(w.principal_direction, 8, 1) + "度");
  out.line(blanks(5) + "主方向より右側へ計った波の有効角度=" + real_field(w.right_spread, 8, 1) +
           "度");
  out.line(blanks(5) + "主方向より左側へ計った波の有効角度=" + real_field(w.left_spread, 8, 1) +
           "度");
  out.line(blanks(5) + "方向分割数　NDIR=" + int_field(w.directions, 5));
  out.line();
  out.line();
  out.line();
}

void list_gravity(ListingFile& out, float gravity) {
  out.line();
  out.line(blanks(4) + "G=" + real_field(gravity, 7, 2) + "M/SEC**2" + blanks(3) + ": 重力加速度");
  out.line();
}

// `zone_number` counts from 1. The wave number and wavelength must belong together, as neither is
// checked against the other.
void list_significant_wave_zone(ListingFile& out, std::size_t zone_number, const Zone& zone,
                                float wave_number, float wavelength) {
  out.line(blanks(5) + "** 水域番号" + int_field(as_int(zone_number), 5));
  out.line(blanks(5) + "水深　DP=" + real_field(zone.depth, 7, 1) + "M");
  out.line(blanks(5) + "有義波に対応する波の波数　K1/3=" + real_field(wave_number, 7, 4));
  out.line(blanks(5) + "有義波の波長 L1/3=" + real_field(wavelength, 7, 1) + "M");
  // Depth over wavelength: 10 m of water under an 80 m wave lists as 0.1250. The wavelength must
  // not be 0.
  out.line(blanks(5) + "相対水深比 DP/L=" + real_field(zone.depth / wavelength, 10, 4));
  out.line(blanks(5) + "NA=" + int_field(as_int(zone.elements.size()), 5) + blanks(3) +
           "この水域での線素分の合計数");
  out.line();
}

void list_frequency_division(ListingFile& out, const FrequencyTable& table) {
  constexpr std::size_t kPerLine = 5;
  out.line(blanks(3) + "代表周波数の数 M=" + int_field(as_int(table.frequency.size()), 5));
  {
    // The inner scope ends this table before the period heading is written; without it the last
    // partial line of frequencies would come out after that heading.
    GroupedLines lines(out, kPerLine);
    for (std::size_t i = 0; i < table.frequency.size(); ++i) {
      lines.add(blanks(2) + "I=" + int_field(as_int(i + 1), 5) + blanks(2) + "FRQ=" +
                real_field(table.frequency[i], 8, 3) + "HZ");
    }
  }
  out.line(blanks(3) + "周期での表示");
  // No extra scope is needed here, as nothing follows and the return writes the remainder.
  GroupedLines lines(out, kPerLine);
  for (std::size_t i = 0; i < table.period.size(); ++i) {
    lines.add(blanks(2) + "I=" + int_field(as_int(i + 1), 5) + blanks(2) + "WT=" +
              real_field(table.period[i], 8, 2) + "SEC");
  }
}

void list_direction_table(ListingFile& out, float period, const DirectionTable& table) {
  constexpr std::size_t kPerLine = 2;
  out.line();
  out.line(blanks(5) + "エネルギ－の方向分布　代表周期 WT=" + real_field(period, 8, 2) + "SEC");
  // Declared after the heading line and closed by the return, so all bins are out before the
  // caller's next record.
  GroupedLines lines(out, kPerLine);
  for (std::size_t b = 0; b < table.size(); ++b) {
    lines.add(blanks(2) + int_field(as_int(b + 1), 5) + blanks(2) + "方向角度=" +
              real_field(degrees(table.centre[b]), 8, 1) + blanks(2) + "角度幅=" +
              real_field(degrees(table.width[b]), 8, 1) + blanks(2) + "無次元エネルギ－比=" +
              real_field(table.ratio[b], 7, 3) + blanks(2));
  }
}

// `kd` and `ratio` must have an entry for each evaluation point of the zone, since they are
// indexed by the same p.
void list_irregular_zone_results(ListingFile& out, const Zone& zone, const std::vector<float>& kd,
                                 const std::vector<float>& ratio) {
  constexpr std::size_t kPerLine = 3;
  out.line();
  out.line();
  out.line(blanks(5) + "**** 各座標点での波高比および周期比の出力 *******");
  out.line();
  std::string heading;
  // The column titles repeat once per point on a line. Each block is 37 characters wide, the same
  // as a point's fields below (5 + 8 + 8 + 2 + 6 + 2 + 6), so a changed field width needs a
  // matching change here.
  for (std::size_t i = 0; i < kPerLine; ++i) {
    heading += blanks(3) + "NO." + blanks(4) + "X" + blanks(8) + "Y" + blanks(7) + "WD" +
               blanks(5) + "WT" + blanks(1);
  }
  out.line(heading);
  out.line();
  GroupedLines lines(out, kPerLine);
  for (std::size_t p = 0; p < zone.eval_x.size(); ++p) {
    lines.add(int_field(as_int(p + 1), 5) + real_field(zone.eval_x[p], 8, 1) +
              real_field(zone.eval_y[p], 8, 1) + blanks(2) + real_field(kd[p], 6, 2) + blanks(2) +
              real_field(ratio[p], 6, 1));
  }
}

}  // namespace solver
