/*
 * Runs one import on a freshly built plan and judges it by comparing saved bytes. The bytes saved
 * before the import are the reference for a refusal, and those saved after it must load into a
 * second document and save again unchanged.
 */
#include "tests/fuzz/fuzz_import.h"

#include <string>

#include "model/change/vorn_windoc.h"
#include "tests/fuzz/fuzz_harness.h"

namespace fuzz {
namespace {

// A small plan: a square of four points and lines, a computation area.
void fixed_plan(CVORN_WINDoc& doc) {
  doc.OnNewDocument();
  const double corners[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  int points[4];
  for (int k = 0; k < 4; ++k) points[k] = doc.m_Sokuten.AddSokuten(corners[k][0], corners[k][1], 0, 0, "");
  for (int k = 0; k < 4; ++k) {
    // The last corner wraps to the first, (3 + 1) % 4 = 0, which closes the square.
    const int next = (k + 1) % 4;
    doc.m_Line.Add_Line(corners[k][0], corners[k][1], corners[next][0], corners[next][1], 0, 0, k, 0.1 * k, 0.0, 1,
                        points[k], points[next]);
  }
  doc.m_CalArea.SetMeshPitch(5.0);
  // The counts include both ends: (21 - 1) * 5.0 = 100 and (11 - 1) * 5.0 = 50, the sides of the
  // square.
  doc.m_CalArea.SetMeshCountX(21);
  doc.m_CalArea.SetMeshCountY(11);
}

}  // namespace

int fuzz_import(std::string_view bytes, const Import& import) {
  AnsweringPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  fixed_plan(doc);
  // Taken after fixed_plan and before the import, so any difference later comes from the import
  // alone.
  const std::string before = doc.StoreKvxBytes();
  const ImportResult result = import(doc, bytes, prompt);
  const std::string after = doc.StoreKvxBytes();
  if (!result.applied()) {
    expect_holds(after == before, "a refused import changed the plan");
    return 0;
  }
  CVORN_WINDoc reopened(nullptr);
  expect_holds(reopened.LoadKvxBytes(after) == KvxRead::Loaded, "an imported plan saves a file that does not open");
  expect_holds(reopened.StoreKvxBytes() == after, "an imported plan reopens to other bytes");
  return 0;
}

}  // namespace fuzz
