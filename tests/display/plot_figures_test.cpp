// The legend count and file name a print keeps in the settings are saved
// with the plan: a print that changes them marks the document modified, one
// that finds them current does not, and an export writes the same plot
// without keeping them, so that it changes nothing the document saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/plot_writer.h"
#include "model/change/document_view.h"
#include "model/change/vorn_windoc.h"
#include "plot_fixture.h"

namespace {

struct QuietView final : DocumentView {
  void document_changed(const DocumentChange&) override {}
};

std::string saved_bytes(const CVORN_WINDoc& doc) { return doc.StoreKvxBytes() + doc.StoreCompanionBytes(); }

struct PlotRow {
  const char* name;
  const char* path;
  bool keeps_figures;
  bool modified;
};

TEST(PlotFigures, APlotMarksTheDocumentModifiedExactlyWhenItChangesWhatTheDocumentSaves) {
  CVORN_WINDoc doc;
  build_fixture_plan(doc);
  QuietView view;
  doc.AttachView(&view);
  const PlotRow rows[] = {
      {"a print of a plan under a new name", "/plans/bay.kvx", true, true},
      {"the same print again", "/plans/bay.kvx", true, false},
      {"an export under another name", "/plans/cove.kvx", false, false},
      {"a print under that name", "/plans/cove.kvx", true, true},
  };
  std::vector<std::string> plots;
  for (const PlotRow& row : rows) {
    doc.SetPathName(row.path);
    doc.SetModifiedFlag(false);
    const std::string before = saved_bytes(doc);
    PlotFile fp;
    std::string why;
    ASSERT_EQ(plt_build_file(DocumentDoor(doc, &view), kFixtureVersion, fp, why, row.keeps_figures), 0) << why;
    plots.push_back(fp.Bytes());
    EXPECT_EQ(doc.IsModified(), row.modified) << row.name;
    EXPECT_EQ(saved_bytes(doc) != before, row.modified) << row.name;
  }
  EXPECT_EQ(plots[2], plots[3]) << "the export writes the plot the print writes";
  EXPECT_EQ(doc.m_Inf.m_strFileName, "cove");
  doc.DetachView(&view);
}

}  // namespace
