#pragma once

#include <string>

#include "computation/cal_plan.h"

// The computation data file (".cal"): fixed columns, CR LF line ends.
std::string cal_file_text(const CalPlan& plan);

// The case file (".ctd"): the title in double quotes, "#2", the five sizes,
// the wave type, the zone count and each zone's mesh and element-centre
// counts; CR LF line ends, CP932 title bytes as held.
std::string case_file_text(const CalPlan& plan);
