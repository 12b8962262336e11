#include "model/change/vorn_windoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/model/kvx_test_files.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using platform::Answer;

std::string output_file(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "model_plan";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

TEST(Document, ConstructionGivesDefaultsAndNoPath) {
  const CVORN_WINDoc doc;
  EXPECT_EQ(doc.GetPathName(), "無題");
  EXPECT_FALSE(doc.HasPath());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_EQ(doc.m_Sokuten.GetMaxCount(), 10000);
  EXPECT_EQ(doc.m_Block.GetMaxCount(), 500);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), -1);
}

TEST(Document, NewDocumentTakesTheDrawingDefaultsOnly) {
  const CVorn_Inf saved = Vorn_Initial;
  Vorn_Initial.m_nPaperSize = 0;
  Vorn_Initial.m_nMarginTop = 25;
  Vorn_Initial.m_dContTextSize = 5.0;
  Vorn_Initial.m_nScale = 9000;  // not a drawing default
  CVORN_WINDoc doc;
  doc.m_Sokuten.AddSokuten(1, 1, 0, 0, "");
  doc.m_Inf.m_nWaveType = 1;
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.OnNewDocument());
  Vorn_Initial = saved;
  EXPECT_EQ(doc.m_Inf.m_nPaperSize, 0);
  EXPECT_EQ(doc.m_Inf.m_nMarginTop, 25);
  EXPECT_EQ(doc.m_Inf.m_dContTextSize, 5.0);
  EXPECT_EQ(doc.m_Inf.m_nScale, 500);
  EXPECT_EQ(doc.m_Inf.m_nWaveType, 0);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_FALSE(doc.IsModified());
}

TEST(Document, SaveAndOpenKeepThePlanAndThePath) {
  CVORN_WINDoc doc;
  doc.OnNewDocument();
  doc.m_Sokuten.AddSokuten(3, 4, 0, 0, "");
  doc.m_Sokuten.AddSokuten(6, 8, 0, 0, "");
  doc.m_Line.Add_Line(3, 4, 6, 8, 0, 0, 2, 0.2, 0, 1, 0, 1);
  doc.SetModifiedFlag();
  const std::string path = output_file("plan.kvx");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(platform::read_file_bytes(path), doc.StoreKvxBytes());

  CVORN_WINDoc opened;
  opened.SetModifiedFlag();
  ASSERT_TRUE(opened.OnOpenDocument(path));
  EXPECT_EQ(opened.GetPathName(), path);
  EXPECT_FALSE(opened.IsModified());
  EXPECT_EQ(opened.m_Line.GetZokusei(0).GetPointEd().y, 8);
  EXPECT_EQ(opened.StoreKvxBytes(), doc.StoreKvxBytes());
  // The tables of an opened document still report through its prompt.
  platform::ScriptedPrompt prompt;
  prompt.expect("Kestrow", "ブロックが登録上限数に達しました", Answer::Ok);
  opened.SetPrompt(&prompt);
  for (int i = 0; i < 501; ++i) opened.m_Block.Add_Block(0, 0, "", 1, -1, 1, nullptr, nullptr, 0, 0, {}, {});
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(Document, OpenFindsTheFileWhateverTheCaseOfItsName) {
  CVORN_WINDoc doc;
  doc.m_Inf.m_nScale = 250;
  const std::string path = output_file("Harbour.KVX");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  CVORN_WINDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(output_file("harbour.kvx")));
  EXPECT_EQ(opened.GetPathName(), path);
  EXPECT_EQ(opened.m_Inf.m_nScale, 250);
}

TEST(Document, RefusedEditionFailsTheOpen) {
  HandFile file;
  file.version = 5;
  file.edition = 0;
  const std::string path = output_file("later-edition.kvx");
  platform::write_file_atomically(path, file.Bytes());
  platform::ScriptedPrompt prompt;
  prompt.expect("データ読込み", "Ver2以降のデータは読み込めません。Ver1のデータのみ対象です。", Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  EXPECT_FALSE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_FALSE(doc.HasPath());
}

TEST(Document, FailedSaveKeepsPathAndModifiedFlag) {
  platform::ScriptedPrompt prompt;
  const std::string path = output_file("no-such-folder/plan.kvx");
  // The companion file is created first; it cannot be, so nothing is written.
  prompt.expect("QVD", "作図データファイルを作成できません", Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.GetPathName(), "無題");
  EXPECT_TRUE(doc.IsModified());
}

TEST(Document, MissingFileFailsToOpen) {
  platform::ScriptedPrompt prompt;
  const std::string path = output_file("missing.kvx");
  std::filesystem::remove(path);
  prompt.expect("データ読込み", std::string("データファイルを開けません。\n") + path, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  EXPECT_FALSE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_FALSE(doc.HasPath());
}

TEST(Document, DamagedFileLeavesTheOpenDocumentAsItWas) {
  const std::string path = output_file("damaged.kvx");
  CVORN_WINDoc writer;
  writer.m_Sokuten.AddSokuten(1, 2, 0, 0, "");
  const std::string bytes = writer.StoreKvxBytes();
  platform::write_file_atomically(path, bytes.substr(0, bytes.size() - 3));

  platform::ScriptedPrompt prompt;
  prompt.expect("データ読込み", "データファイルが壊れているか途中で切れているため、読み込めません。",
                Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  doc.m_Sokuten.AddSokuten(7, 7, 0, 0, "");
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.m_Sokuten.GetZokusei(0).GetPoint().x, 7);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.HasPath());
}

}  // namespace
