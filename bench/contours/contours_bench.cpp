// Triangulation and contour tracing of a harbour of 1.5 km x 1.5 km with a
// wavy coastline of about 2 km and a round island, at 20 levels, on meshes
// of 100, 200 and 300 nodes a side. Peak memory is the process's; run one
// size per process (--benchmark_filter=.../300) to read it per size.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

Harbour harbour(int nodes) {
  Harbour h = make_harbour(HarbourSpec{nodes, 1500.0, true, true, 0.001, 0.0002});
  CContPara& para = h.doc->m_ContPara;
  para.SetZ1(0, 0.05);
  para.SetZ2(0, 1.76);
  para.SetPitch(0, 0.09);
  return h;
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_TriangulateAndContour(benchmark::State& state) {
  Harbour h = harbour(static_cast<int>(state.range(0)));
  NoProgress progress;
  for (auto _ : state) {
    if (Cal_Triangle(*h.doc, h.doc->Results(), progress) != 0) state.SkipWithError("no triangles");
    if (Cal_Contour(*h.doc, h.doc->m_ContGroup[0], 0, progress) != 0) state.SkipWithError("no contours");
  }
  state.counters["values"] = h.doc->m_DigitalMap.GetalCount();
  state.counters["triangles"] = h.doc->m_Triangles.m_nTriCount;
  state.counters["lines"] = h.doc->m_ContGroup[0].GetmyCount();
  state.counters["peak_MB"] = peak_megabytes();
}

void BM_Triangulate(benchmark::State& state) {
  Harbour h = harbour(static_cast<int>(state.range(0)));
  NoProgress progress;
  for (auto _ : state) benchmark::DoNotOptimize(Cal_Triangle(*h.doc, h.doc->Results(), progress));
  state.counters["peak_MB"] = peak_megabytes();
}

void BM_Contour20Levels(benchmark::State& state) {
  Harbour h = harbour(static_cast<int>(state.range(0)));
  NoProgress progress;
  Cal_Triangle(*h.doc, h.doc->Results(), progress);
  for (auto _ : state) benchmark::DoNotOptimize(Cal_Contour(*h.doc, h.doc->m_ContGroup[0], 0, progress));
  state.counters["peak_MB"] = peak_megabytes();
}

}  // namespace

BENCHMARK(BM_TriangulateAndContour)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triangulate)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contour20Levels)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
