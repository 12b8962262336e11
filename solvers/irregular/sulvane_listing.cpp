#include "solvers/irregular/sulvane_listing.h"

#include "solvers/common/fixed_fields.h"

namespace solver {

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
  out.line(blanks(5) + "全体マトリックス方程式のオ－ダ=" +
           int_field(static_cast<long long>(order), 8));
}

}  // namespace solver
