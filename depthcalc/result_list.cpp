/*
 * Turns each row of the zone table into five texts, numbered from 1 and with three decimals. The
 * table holds no depth for the line itself, so it is worked out as tide minus line ground: 1.0 and
 * -10.0 give 11.000.
 */
#include "depthcalc/result_list.h"

#include "depthcalc/fixed_text.h"
#include "depthcalc/ombry_doc.h"

const std::array<ResultColumn, kResultColumnCount> kResultColumns = {{
    {"水域No", 50},
    {"水深線位置(m)", 90},
    {"地盤高表示 ", 80},
    {"設定水深(m)  ", 90},
    {"地盤高表示 ", 80},
}};

namespace {

// Shown in place of the depth line of the closing row.
constexpr const char* kNoLine = "--------";

std::string fixed3(double value) { return fixed_decimals(value, 3); }

}  // namespace

std::vector<ResultRow> result_list_rows(const COmbryDoc& doc) {
  std::vector<ResultRow> rows;
  for (int i = 0; i < doc.Rows(); ++i) {
    const double line_ground = doc.LineGround(i);
    // The closing row carries -9999.9, which this limit catches without an exact floating-point
    // comparison.
    const bool no_line = line_ground < -9999.0;
    rows.push_back({std::to_string(i + 1),
                    no_line ? kNoLine : fixed3(doc.m_dTide - line_ground),
                    no_line ? kNoLine : fixed3(line_ground),
                    fixed3(doc.ZoneDepth(i)),
                    fixed3(doc.ZoneGround(i))});
  }
  return rows;
}
