#pragma once

#include <memory>
#include <string>

#include "batch/case_record.h"
#include "computation/computation_pipeline.h"
#include "recording_port.h"
#include "tests/computation/plan_fixture.h"

// The real solver libraries of the build, each call recorded.
std::shared_ptr<RecordingPort> real_solvers();

// "計算" on the fixture's plan: writes the files, answers the start
// question, starts the solver on the launcher's thread and waits for its
// end. Returns the launcher's exit code (-1 when nothing was started).
int compute_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline);

// "連続計算用データ作成" on the fixture's plan: writes the two files only.
void write_batch_data_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline);

// Cadrune's core on one case file from the fixture's start folder: open,
// start, run to the end. Returns the case's row at the end.
CaseEntry run_with_cadrune(const std::string& casePath, const std::string& startFolder, RecordingPort& solvers);

// The pipeline's result import; expects the import message when `imported`.
int import_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline);

// Sets irregular waves: H1/3, T1/3, spectrum and direction divisions.
void set_irregular_waves(PlanFixture& f, double height, double period, int frequencies, int directions);
