#pragma once

#include "recording_port.h"
#include "tests/computation/plan_fixture.h"

// The bundled sample's two zones after "計算": the deep outer area (order 1)
// and the shallow inner one (order 2), as the solver was told of them, in the
// zone lists and in the computation data file "harbour.cal"; the island and
// the breakwater stand in the deep area, so their boundaries belong to zone
// 1 and to no other.
void expect_sample_zones(const PlanFixture& f, const RecordedCall& call);
