/*
 * Pins the fixed tables of the user interface: the prompt of each listed tool mode, the mesh count
 * shown during a drag, and the command texts against the menus. The menu tests flatten the menu
 * tree with command_items and compare ids, so a command added to one table but not the other fails
 * here.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/core/menus.h"
#include "editing/modes/tool_modes.h"

namespace {

TEST(ToolPrompts, EachModeShowsItsPrompt) {
  // Several modes share one prompt, such as 44 with 46 and 5 with 7, and 81, 114 and 220 give the
  // same ready text as mode 0.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "準備できてます・・・・"},
      {1, "点追加"},
      {3, "結線－終点選択"},
      {44, "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）"},
      {46, "線分削除－要素選択、ドラッグして領域指定（決定：右クリック）"},
      {5, "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）"},
      {7, "測点削除－要素選択、ドラッグして領域指定（決定：右クリック）"},
      {12, "領域拡大"},
      {201, "線追加－終了点を指定"},
      {411, "水域ブロック編集－新たな水域ブロック中心位置を指定（決定：右クリック）"},
      {49, "測点領域削除－領域を設定"},
      {81, "準備できてます・・・・"},
      {114, "準備できてます・・・・"},
      {220, "準備できてます・・・・"},
  };
  for (const auto& [mode, prompt] : cases) EXPECT_EQ(tool_mode_prompt(mode), prompt) << mode;
}

TEST(ToolPrompts, MeshCountOfTheComputationAreaDrag) {
  EXPECT_EQ(drag_mesh_count(100, 50, 10.0, 2.0), 24);
  EXPECT_EQ(tool_mode_prompt(82, drag_mesh_count(100, 50, 10.0, 2.0)), "メッシュ数：24");
  // A third argument close to zero gives a count of 0 instead of a huge one.
  EXPECT_EQ(drag_mesh_count(100, 50, 0.00005, 2.0), 0);
}

TEST(Menus, EveryViewCommandHasItsTextAndAPlaceInTheDocumentMenu) {
  std::set<int> in_menu;
  const auto menu = document_menu();
  for (const platform::MenuItem* item : platform::command_items(menu)) {
    EXPECT_FALSE(item->text.empty()) << item->id;
    in_menu.insert(item->id);
  }
  for (const CommandText& t : command_texts()) {
    EXPECT_TRUE(in_menu.count(t.id)) << t.id;
  }
  EXPECT_EQ(find_command_text(32816)->prompt, std::string("波高計算の開始"));
  EXPECT_EQ(find_command_text(57607)->text, std::string("印刷(&P)...\tCtrl+P"));
  // With the loop above, equal sizes mean that no menu item lacks a command text, provided no id
  // is listed twice.
  EXPECT_EQ(in_menu.size(), command_texts().size());
}

TEST(Menus, NoDocumentMenuHasFileViewAndHelp) {
  const auto menu = no_document_menu();
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].text, "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(menu[2].text, "ﾍﾙﾌﾟ(&H)");
  std::vector<int> help;
  // command_items hands out pointers, so the one-menu vector is a named local that lives through
  // the loop.
  const std::vector<platform::MenuItem> help_menu = {menu[2]};
  for (const platform::MenuItem* item : platform::command_items(help_menu)) help.push_back(item->id);
  EXPECT_EQ(help, (std::vector<int>{57667, 32881, 32883, 57664, 32887, 32888, 32889}));
}

}  // namespace
