/*
 * Words the listing records of a regular wave computation, from the incident wave to each zone's
 * results. Lines are joined from number fields and runs of blanks, so the layout rests on the
 * widths passed at each call. The functions keep no state; what they print follows the order in
 * which the caller calls them.
 */
#include "solvers/regular/pellorn_listing.h"

#include "solvers/common/files/fixed_fields.h"

namespace solver {

// The reader and the side listing are both given these texts, so the data is worded alike on
// either path.
const ReadingTexts kPellornReadingTexts{
    .zone_title = "****** 領域番号 ***",
    .island_count = "この領域に含まれる島堤（閉曲線物体）の総数 ",
    .land_run_count = "この領域に含まれる陸域の総数 ",
    .depth_line_count = "この領域に属する岸側に近い等深線の総数",
    .offshore_elements = "*** 沖側等深線を区分けした時の線素分中央点の座標 ****",
    .island_nodes = "島堤の境界線を区分けしたときの端点の座標、島堤番号=",
    .island_elements = "島堤境界線を区分けしたときの中央点座標、島堤番号",
    .island_elements_tail = "及びその反射率の特性",
    .land_nodes = "*****陸域境界上の端点の座標(XN,YN)*****",
    .land_elements = "陸域境界上の線素分中央点 (XM,YM) および反射率の特性",
    .land_number = "陸域境界の番号 = ",
    .depth_nodes = "等深線の端点座標 (XN,YN) ;岸側のみ",
    .depth_elements = "等深線上の線素分中央点; 岸側のみ",
    .blank_after_depth_elements = false,
};

void list_incident_wave(ListingFile& out, const RegularWaveConditions& wave, float gravity) {
  out.line();
  out.line();
  out.line(" ******  計算に用いた波条件 ******* ");
  out.line();
  out.line(blanks(5) + "****** 入射波 ******");
  out.line(blanks(5) + "WT=" + real_field(wave.period, 7, 1) + blanks(5) + "SEC  : 周期");
  out.line(blanks(5) + "WH=" + real_field(wave.height, 7, 1) + blanks(4) + "M   : 波高");
  out.line(blanks(5) + "DWI=" + real_field(wave.direction, 7, 1) + blanks(4) +
           "度  : x軸より計った入射角");
  out.line(blanks(5) + "重力加速度 G=" + real_field(gravity, 10, 3));
  out.line();
}

void list_system_order(ListingFile& out, std::size_t order) {
  out.line();
  out.line(blanks(5) + "全体マトリックス方程式のオ－ダ NCTL=" +
           int_field(static_cast<long long>(order), 8));
}

void list_zone_wave(ListingFile& out, std::size_t zone_number, const Zone& zone,
                    float wave_number, float wavelength) {
  out.line(blanks(5) + "** 水域番号 #" + int_field(static_cast<long long>(zone_number), 5));
  out.line(blanks(5) + "水深 DP=" + real_field(zone.depth, 7, 1) + "M");
  out.line(blanks(5) + "波数 K=" + real_field(wave_number, 7, 4));
  out.line(blanks(5) + "波長 L=" + real_field(wavelength, 7, 1) + "M");
  // The ratio is formed here from the depth and the wavelength passed in: 10 m of depth over 50 m
  // gives 0.2.
  out.line(blanks(5) + "DP/L=" + real_field(zone.depth / wavelength, 10, 4) + blanks(5) +
           ": 相対水深");
  out.line();
  out.line(blanks(5) + "NA=" + int_field(static_cast<long long>(zone.elements.size()), 5) +
           blanks(3) + "この領域内の総線素分数");
  out.line();
}

void list_zone_results(ListingFile& out, const Zone& zone, const ZoneResults& results) {
  constexpr std::size_t kPointsPerLine = 3;
  out.line();
  out.line();
  out.line(blanks(5) + "****  設定された格子点上の波高比と波位相 ****");
  out.line();
  std::string heading;
  for (std::size_t i = 0; i < kPointsPerLine; ++i) {
    // A heading group takes 3+3+4+1+8+1+7+2+2+5+1 = 37 columns, the same as a point's fields
    // below, 5+8+8+2+6+2+6. Change both together or the titles drift off their columns.
    heading += blanks(3) + "NO." + blanks(4) + "X" + blanks(8) + "Y" + blanks(7) + "KD" +
               blanks(2) + "PHASE" + blanks(1);
  }
  out.line(heading);
  out.line();
  std::string l;
  // The point count comes from eval_x, so eval_y, kd and phase must hold at least as many entries.
  for (std::size_t p = 0; p < zone.eval_x.size(); ++p) {
    l += int_field(static_cast<long long>(p + 1), 5) + real_field(zone.eval_x[p], 8, 1) +
         real_field(zone.eval_y[p], 8, 1) + blanks(2) + real_field(results.kd[p], 6, 2) +
         blanks(2) + real_field(results.phase[p], 6, 1);
    // A line goes out after every third point: seven points give lines at 3 and 6, and the seventh
    // waits for the end.
    if ((p + 1) % kPointsPerLine == 0) {
      out.line(l);
      l.clear();
    }
  }
  // Writes a last line of one or two points; a multiple of three leaves nothing over and adds no
  // blank line.
  if (!l.empty()) out.line(l);
}

}  // namespace solver
