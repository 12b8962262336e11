// The two manuals built into the start folder: the help commands open them
// from a start folder, and their text reads as the system's own (what a
// reader looks up is there, in the words the programs use, in the order the
// tools work, typeset without stray blanks; the overview fits on two
// pages).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/app_globals.h"
#include "app/core/kestrow_app.h"
#include "app/core/menus.h"
#include "batch/case_record.h"
#include "computation/area_node_bound.h"
#include "computation/pipeline_texts.h"
#include "editing/tools/area_tool.h"
#include "editing/edits/screen_rotation.h"
#include "editing/modes/command_ids.h"
#include "model/plan/computation_conditions.h"
#include "editing/modes/tool_modes.h"
#include "platform/headless/fake_processes.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/sample_setup_steps.h"
#include "tests/app/core/start_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kManuals = fs::path(MANUAL_DIR);
const std::string kOperation = "kestrow.pdf";
const std::string kOutline = "商品概説.pdf";

// A program without windows: the help commands need none.
class NoWindows final : public AppShell {
 public:
  bool create_main_frame() override { return true; }
  bool process_command_line(const std::vector<std::string>&) override { return true; }
  void show_main_window() override {}
  void show_splash() override {}
  void destroy_splash() override {}
  void destroy_main_frame() override {}
  bool save_all_modified() override { return true; }
  void discard_all_modified() override {}
  void post_close() override {}
  void show_about() override {}
};

// The text of a PDF as pdftotext lays it out, line by line.
std::string pdf_layout(const fs::path& pdf) {
  const std::string command = std::string(PDFTOTEXT) + " -enc UTF-8 '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) text += static_cast<char>(c);
  return text;
}

// A text with its line breaks and blanks taken out.
std::string without_blanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\n' && c != ' ') out += c;
  return out;
}

// The text of a PDF with its line breaks and blanks taken out, so that a
// phrase broken over two lines is still found; page ends stay as '\f'.
std::string pdf_text(const fs::path& pdf) { return without_blanks(pdf_layout(pdf)); }

// A menu text without its mnemonic ("ツール(&O)") and key name.
std::string shown_menu_text(const std::string& text) {
  std::string shown = text.substr(0, text.find('\t'));
  if (const auto mnemonic = shown.find("(&"); mnemonic != std::string::npos) shown.erase(mnemonic);
  return shown;
}

// The path of a command in the document window's menu as the manual
// writes it without blanks: "ツール→水深線→設定".
std::string menu_path(const std::vector<platform::MenuItem>& menu, int id, const std::string& above = "") {
  for (const platform::MenuItem& item : menu) {
    const std::string here = above.empty() ? shown_menu_text(item.text) : above + "→" + shown_menu_text(item.text);
    if (item.kind == platform::MenuItem::Kind::Command && item.id == id) return here;
    if (item.kind == platform::MenuItem::Kind::Popup) {
      if (std::string found = menu_path(item.children, id, here); !found.empty()) return found;
    }
  }
  return "";
}

TEST(Manuals, TheHelpCommandsOpenBothFromTheStartFolder) {
  TemporaryStartFolder folder("manuals");
  for (const std::string& name : {kOperation, kOutline})
    fs::copy_file(kManuals / fs::path(name), folder.path() / fs::path(name));
  gSysPath = folder.path().string();
  platform::ScriptedPrompt prompt;
  platform::FakeProcesses processes;
  platform::MemoryProfile profile;
  platform::InstanceLock lock{"Kestrow", folder.path().string()};
  NoWindows shell;
  CVORN_WINApp app(AppServices{prompt, processes, profile, lock, ""}, shell);
  app.commands().dispatch(ID_HELP_FINDER);
  app.commands().dispatch(ID_OUTLINE_FINDER);
  EXPECT_EQ(processes.opened(), (std::vector<std::string>{(folder.path() / kOperation).string(),
                                                          (folder.path() / fs::path(kOutline)).string()}));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(Manuals, TheOperationManualTellsTheWholeJob) {
  const std::string text = pdf_text(kManuals / kOperation);
  const char* topics[] = {"点追加", "線追加", "地形ブロック認識", "島堤", "水深線", "水域閉線", "地盤高", "入射順位",
                          "使用反射率設定", "完全吸収", "計算条件設定", "メッシュピッチ", "計算領域", "波高計算を開始します",
                          "コンター発生", "カラーコンター図", "全記入", "平均領域", "印刷", "Cadrune", "連続計算用データ作成",
                          "Ombry", "C/C0の変化率"};
  for (const char* topic : topics) EXPECT_NE(text.find(topic), std::string::npos) << topic;
}

// What the program names, asks and refuses, in its own words.
TEST(Manuals, TheOperationManualSaysWhatTheProgramsShowAskAndRefuse) {
  using namespace pipeline_text;
  const std::string text = pdf_text(kManuals / kOperation);
  const struct {
    const char* term;
    std::string shown;
  } said[] = {
      {"a start without a file", "新しい図面「無題1」"},
      {"a batch case ended on a singular system", std::string("「") + case_state_text(CaseState::Failed) + "」"},
      {"a batch case cancelled", std::string("「") + case_state_text(CaseState::Interrupted) + "」"},
      {"the question before a turn of the screen", kTurnDiscardsResultsText},
      {"the question before the wave conditions change", kConditionsDiscardResultsText},
      {"the question before a new computation area", kAreaDiscardsResultsText},
      {"the questions of the coefficients and line types", "使用反射率設定で、線が使っている線番号の反射率"},
      {"the line-type tools under the question", "単設定・連設定で線の線番号やその反射率を変えたとき"},
      {"the bound of the computation area", "2,000,000点まで"},
      {"the refusal of a larger area", kAreaTooLargeText},
      {"the import after a singular system", kSingularSystem},
      {"the refusal of a sea side closed by a depth line", kSeaSideDepthLine},
      {"the DXF entities taken", "LINE（線分）、LWPOLYLINEとPOLYLINE（VERTEXの頂点列"},
      {"the DXF entities not taken", "ブロックの挿入（INSERT）などほかの図形は読み込みません"},
      {"the DXF layers", "すべての画層の図形を読み込みます"},
      {"the DXF unit question", "「読み込み座標単位」ダイアログで座標の単位（ミリまたはメートル）"},
      {"the DXF unit preset", "初めは「ミリ」が選ばれています"},
      {"16方位表記 in the title block", "表題欄に「波向：」に続けて印刷されます"},
      {"16方位表記 until typed", "入力するまでは空欄"},
      {"Smax", "方向集中度パラメータSmax"},
      {"the spreads", "入射方向の右の広がりから左の広がりまでの範囲"},
      {"the frequency divisions", "周期分割数（1〜31）"},
      {"the direction divisions", "方向分割（1〜30）"},
      {"16方位表記 only a label", "印刷されるラベルにすぎず、計算にも入射方向の矢印にも使われず、入射角から作られることもありません"},
      {"the values on black without the colour map", "「カラーコンター図」の印を外すと、カラーマップが消えて値が黒い地の上に表示されます"},
      {"the values printed in black", "印刷では、デジタルマップの値と平均値はカラーマップの上でも黒で描かれます"},
      {"the margins from the paper's edges", "余白は用紙の端からの幅で、プリンタの設定の余白は使われません"},
      {"what the file name line needs", "上の余白は、プリンタが印刷できない用紙の縁の幅に4mmを加えた値以上"},
      {"what the colour map's legend needs", "下の余白は縁の幅に7mmを加えた値以上"},
  };
  for (const auto& [term, shown] : said) EXPECT_NE(text.find(without_blanks(shown)), std::string::npos) << term;
}

// The part of the text from a chapter's heading to the next one's (empty
// when the heading is not there).
std::string chapter(const std::string& text, const std::string& heading, const std::string& next) {
  const std::size_t from = text.find(heading);
  if (from == std::string::npos) return "";
  return text.substr(from, text.find(next, from) - from);
}

// The incident angle is the direction the waves travel toward, measured
// from the X axis toward the Y axis: said in the work-flow, and where the
// angle is set, in its row of the table of the conditions, with the arrow
// that shows it.
TEST(Manuals, TheIncidentAngleIsTheDirectionTheWavesTravelInTheWorkFlowAndWhereItIsSet) {
  const std::string text = pdf_text(kManuals / kOperation);
  const std::string arrow = menu_path(document_menu(), ID_NYUSYA_SETTEI);
  ASSERT_EQ(arrow, "ツール→入射方向→設定");
  const std::string flow = chapter(text, "2.作業の流れ", "3.新しい図面");
  EXPECT_NE(flow.find("入射角は波の進んで行く向きをX軸からY軸の向きへ測った角度で、波の来る方向ではありません"),
            std::string::npos);
  EXPECT_NE(flow.find(arrow), std::string::npos);
  const std::string conditions = chapter(text, "10.計算条件とメッシュピッチ", "11.計算領域");
  EXPECT_NE(conditions.find("入射角（度）波が進んで行く向き（波の進行方向）を、X軸からY軸の向きへ測った角度です。"
                            "0°は+Xの向き、90°は+Yの向きへ進む波です。波の来る方向ではありません。"),
            std::string::npos);
  EXPECT_NE(conditions.find("磁北の角度（度）磁北の向きを、X軸からY軸の向きへ測った角度です。"), std::string::npos);
  EXPECT_NE(conditions.find("16方位表記波向を「ＳＳＷ」「南南西」のような言葉で書く欄です。"), std::string::npos);
  EXPECT_NE(conditions.find("入力した向きはツール→入射方向の矢印で確かめます"), std::string::npos);
}

// The incidence and north marks have a section each, headed by the mark's
// menu and its path, with the status-bar prompt of its tool, what the mark
// shows and a picture.
TEST(Manuals, TheIncidenceAndNorthMarksHaveASectionEach) {
  const std::string text = pdf_text(kManuals / kOperation);
  const std::vector<platform::MenuItem> menu = document_menu();
  const std::string arrow = "→";
  const struct {
    int command, mode;
    const char* next;
    const char* shows;
    const char* caption;
  } marks[] = {
      {ID_NYUSYA_SETTEI, kModeIncidenceAdd, "磁北（ツール→磁北）", "矢印は波の進む向きを指します",
       "図6サンプル図面（入射角80°）に置いた入射方向マーク"},
      {ID_JIHOKU_SETTEI, kModeNorthMark, "11.計算領域", "0°ではNが+Xの向き（右）を、90°では+Yの向き（上）を指します",
       "図7サンプル図面（磁北の角度0°）の磁北マーク"},
  };
  for (const auto& mark : marks) {
    const std::string path = menu_path(menu, mark.command);  // ツール→入射方向→設定
    const std::string popup = path.substr(0, path.rfind(arrow));
    const std::string heading = popup.substr(popup.rfind(arrow) + arrow.size()) + "（" + popup + "）";
    const std::string section = chapter(text, heading, mark.next);
    ASSERT_FALSE(section.empty()) << heading;
    EXPECT_NE(section.find(path), std::string::npos) << path;
    EXPECT_NE(section.find("「" + tool_mode_prompt(mark.mode) + "」"), std::string::npos) << heading;
    EXPECT_NE(section.find(mark.shows), std::string::npos) << heading;
    EXPECT_NE(section.find(mark.caption), std::string::npos) << heading;
  }
}

// The message table holds the refusal of a sea side closed by a depth
// line as computing words it for the deep water of the sample.
TEST(Manuals, TheMessageTableHoldsTheSeaSideRefusal) {
  using namespace pipeline_text;
  const std::string text = pdf_text(kManuals / kOperation);
  const std::size_t table = text.find("よく出るメッセージ");
  ASSERT_NE(table, std::string::npos);
  const std::string refusal = std::string(kSeaSideOrder) + "1" + kSeaSideGround + "-12.0" + kSeaSideDepthLine;
  EXPECT_NE(text.find(refusal, table), std::string::npos);
}

// The block steps in the manual come in the order that sets the sample up
// by clicks: the tools' menu paths first appear in that order.
TEST(Manuals, TheBlockStepsComeInTheOrderTheSampleIsSetUp) {
  const std::string text = pdf_text(kManuals / kOperation);
  const std::vector<platform::MenuItem> menu = document_menu();
  std::size_t previous = 0;
  std::string previous_path = "the start";
  for (int id : kSampleSetUpCommands) {
    const std::string path = menu_path(menu, id);
    ASSERT_FALSE(path.empty()) << id;
    const std::size_t at = text.find(path);
    ASSERT_NE(at, std::string::npos) << path;
    EXPECT_GT(at, previous) << path << " comes before " << previous_path;
    previous = at;
    previous_path = path;
  }
}

// A line break inside a paragraph of the source never becomes a blank
// after "。" or "、" on the page.
TEST(Manuals, NoBlankFollowsAFullStopOrCommaInsideAParagraph) {
  for (const std::string& name : {kOperation, kOutline}) {
    const std::string text = pdf_layout(kManuals / fs::path(name));
    ASSERT_FALSE(text.empty()) << name;
    for (const char* mark : {"。 ", "、 "}) {
      const std::size_t at = text.find(mark);
      if (at == std::string::npos) continue;
      const std::size_t line = text.rfind('\n', at) + 1;
      ADD_FAILURE() << name << ": " << text.substr(line, text.find('\n', at) - line);
    }
  }
}

TEST(Manuals, TheOverviewSaysWhatIsComputedAndItsLimitsOnTwoPages) {
  const std::string text = pdf_text(kManuals / fs::path(kOutline));
  for (const char* topic : {"回折係数", "境界要素法", "Helmholtz", "規則波", "不規則波", "限界", "水深を一定"})
    EXPECT_NE(text.find(topic), std::string::npos) << topic;
  const auto pages = std::count(text.begin(), text.end(), '\f');
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 2);
}

}  // namespace
