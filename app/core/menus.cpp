/*
 * Builds the menus and the toolbar from command ids, and holds the menu text and status prompt of
 * the commands in one table. A menu is written as lists of ids: item looks an id up through
 * find_command_text, items turns a list into entries, and join strings lists and popups together.
 * The table and its index by id are made once, at their first use, and live until the program
 * ends, while the menus and the toolbar are built anew at each call. A new command needs a row in
 * the table as well as its id in a menu.
 */
#include "app/core/menus.h"

#include <map>

#include "editing/modes/command_ids.h"

using platform::MenuItem;

namespace {

// Texts and status prompts of every command that a menu shows.
const std::vector<CommandText>& all_texts() {
  // Static, because find_command_text hands out pointers into this table: a vector made at each
  // call would leave them dangling. Several commands share a text, such as 設定 or 削除, so the id,
  // not the text, tells them apart.
  static const std::vector<CommandText> texts = {
      // The framework's file, window and bar commands.
      {ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "新規にﾌｧｲﾙを作成"},
      {ID_FILE_OPEN, "開く(&O)...\tCtrl+O", "既存のﾌｧｲﾙを開く"},
      {ID_FILE_CLOSE, "閉じる(&C)", "作業中のﾌｧｲﾙを閉じる"},
      {ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S", "作業中のﾌｧｲﾙを保存"},
      {ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", "作業中のﾌｧｲﾙを新しい名前で保存"},
      {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", "ﾌﾟﾘﾝﾀおよび印刷ｵﾌﾟｼｮﾝの変更"},
      {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示"},
      {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", "ﾂｰﾙ ﾊﾞｰの表示/非表示"},
      {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
      {ID_WINDOW_NEW, "新しいｳｨﾝﾄﾞｳを開く(&N)", "作業中のｳｨﾝﾄﾞｳを複写して表示"},
      {ID_WINDOW_CASCADE, "重ねて表示(&C)", "ｳｨﾝﾄﾞｳを重ねて表示"},
      {ID_WINDOW_TILE_HORZ, "並べて表示(&T)", "ｳｨﾝﾄﾞｳを並べて表示"},
      {ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)", "ｱｲｺﾝをｳｨﾝﾄﾞｳの下に整列"},
      // The application's help commands.
      {ID_HELP_FINDER, "操作説明(&H)", "操作説明書を表示"},
      {ID_OUTLINE_FINDER, "商品概説(&G)", "商品概説を表示"},
      {ID_APP_FAQ, "よくあるご質問(&Q)", "よくあるご質問を表示"},
      {ID_APP_UPDATE, "更新履歴の確認(&R)", "更新履歴を表示"},
      {ID_APP_REVREC, "最新ﾊﾞｰｼﾞｮﾝの確認(&U)", "最新ﾊﾞｰｼﾞｮﾝを確認"},
      {ID_APP_NEWEVER, "起動時に最新ﾊﾞｰｼﾞｮﾝをﾁｪｯｸ(&C)", "起動時に最新ﾊﾞｰｼﾞｮﾝを確認"},
      {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"},
      // The view's commands.
      {ID_FILE_PRINT, "印刷(&P)...\tCtrl+P", "作業中のﾌｧｲﾙを印刷"},
      {ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷ｲﾒｰｼﾞを表示"},
      {ID_FILE_DXFOUT, "DXFﾌｧｲﾙ出力(&D)", "DXFﾌｧｲﾙを出力します"},
      {ID_FILE_ZARNOUT, "Zarnﾌｧｲﾙ出力(&B)", "Zarnﾌｧｲﾙを出力します"},
      {ID_HJ_KAKUDAI, "拡大", "クリックされた位置を中心に拡大表示"},
      {ID_HJ_SYUKUSYOU, "縮小", "クリックされた位置を中心に縮小表示"},
      {ID_HJ_ZENTAI, "全体", "地形全体を表示"},
      {ID_HJ_SAIHYOUJI, "再表示", "表示領域を再表示"},
      {ID_HJ_KIJYUN, "基準画面", "作図枠全体を表示"},
      {ID_HJ_KAITEN, "回転", "指定した測点を基準に回転表示"},
      {ID_DSP_HANSYA, "反射率確認", "反射率の表示"},
      {ID_DSP_SUISIN, "水域設定確認", "水域ブロックの表示"},
      {ID_KEISAN_SET, "計算条件設定", "計算条件の設定ダイアログ"},
      {ID_SYS_ZUMEN, "図面条件設定", "図面条件の設定ダイアログ"},
      {ID_SYS_SEN, "使用反射率設定", "使用する反射率の設定ダイアログ"},
      {ID_WAKU_HAITI, "配置", "図面枠の中心位置をマウス指定"},
      {ID_TEN_TUIKA, "点追加", "指定した位置に測点を追加"},
      {ID_SEN_TUIKA, "線追加", "指定した位置に地形線分を追加"},
      {ID_DXF_OPEN, "DXFファイル読込み", "DXFファイルから要素入力"},
      {ID_CSV_OPEN, "CSVファイル読込み", "CSVファイルから要素入力"},
      {ID_OLDFILE_OPEN, "旧データコンバート", "旧システムのデータファイルを読みこむ"},
      {ID_TAB_JIKU, "読取図面設定", "読取図面のスケール、原点位置を設定"},
      {ID_TAB_TEN, "点読取", "デジタイザにて測点の読取"},
      {ID_TAB_SEN, "線読取", "デジタイザにて線分の読取"},
      {ID_TAB_SET, "シリアルポート設定", "シリアルポートの設定"},
      {ID_TEN_ZAHYOU, "座標指定", "Ｘ・Ｙ座標を指定"},
      {ID_TEN_KOUTEN, "交点", "２線分の交点計算"},
      {ID_TEN_SINSYUKU, "伸縮点", "指定線分端点の伸縮計算"},
      {ID_TEN_SUIASI, "垂直点", "指定点から基準線への垂直点を計算"},
      {ID_TEN_KAKUHANA, "角度・距離指定", "指定線分端点から角度・距離を指定"},
      {ID_SEN_KESSEN, "結線", "始点-終点を指定して結線"},
      {ID_SEN_BUNKATU, "分割", "指定した線分を分割"},
      {ID_SEN_GOUSEI, "合成", "指定した線分を合成"},
      {ID_SEN_TANTEN, "端点変更", "線分の端点を変更"},
      {ID_SEN_SAKUJYO, "削除", "線分要素の削除"},
      {ID_SEN_TK_SAKUJYO, "領域内削除", "指定領域内の線分要素削除"},
      {ID_TEN_SETTEI, "座標", "指定した測点の座標編集"},
      {ID_TEN_IDOU, "移動", "指定した測点を移動"},
      {ID_TEN_SAKUJYO, "削除", "測点要素の削除"},
      {ID_TEN_TK_SAKUJYO, "領域内削除", "指定領域内の測点要素削除"},
      {ID_SEN_ZOKUSEI_REN, "設定", "線分要素の属性"},
      {ID_SEN_ZOKUSEI_TAN, "解除", "線分要素の属性"},
      {ID_BLOCK_TOJI_SET, "設定", "水域ブロック閉じ線"},
      {ID_BLOCK_TOJI_RSET, "解除", "水域ブロック閉じ線"},
      {ID_TOOL_BLOCK_K, "設定", "陸側を指定してブロック設定"},
      {ID_TOOL_BLOCK_R, "解除", "登録済みの地形ブロックを解除"},
      {ID_TOOL_BLOCK_S, "設定", "水深線を指定してブロック設定"},
      {ID_TOOL_BLOCK_H, "編集", "登録済みのブロックを編集"},
      {ID_TOOL_BLOCK_MR, "解除", "登録済みの水域ブロックを解除"},
      {ID_TOOL_HANSYA1, "単設定", "線要素を指定して反射率の設定"},
      {ID_TOOL_HANSYA2, "連設定", "線要素を連続指定して反射率の設定"},
      {ID_TOOL_KEISAN, "領域設定", "計算領域を矩形指定"},
      {ID_HEIKIN_SETTEI, "設定", "KD値/実波高の平均値領域を設定"},
      {ID_HEIKIN_KAIJYO, "解除", "平均領域の解除"},
      {ID_JIHOKU_SETTEI, "設定", "磁北マークを図面上に配置"},
      {ID_JIHOKU_SYOUKYO, "消去", "磁北マークの消去"},
      {ID_NYUSYA_SETTEI, "設定", "入射方向マークを図面上に配置"},
      {ID_NYUSYA_IDOU, "移動", "配置している入射方向マークの移動"},
      {ID_NYUSYA_SYOUKYO, "消去", "入射方向マークの消去"},
      {ID_KEISAN_KEISAN, "計算", "波高計算の開始"},
      {ID_KEISAN_CALDATA, "連続計算用データ作成", "連続計算用に計算データを作成して保存"},
      {ID_KONTA_HASSEI, "コンター発生", "計算結果を基にコンター発生"},
      {ID_KONTA_MAUSU, "マウス指定", "マウスで指定した位置へコンター挿入（0.1m刻み）"},
      {ID_KONTA_KINYU, "数値記入", "指定したコンター線の値を記入"},
      {ID_KONTA_SAKUJYO, "連続線削除", "指定したコンター線の削除"},
      {ID_KONTA_SAKUJYO2, "領域内削除", "指定領域内のコンター線削除"},
      {ID_KONTA_KAKUNIN, "高さ確認", ""},
      {ID_DGMAP_ZENKINYUM, "マウス指定", "デジタルマップ配置基準点をマウスで指定"},
      {ID_DGMAP_ZENKINYUZ, "座標入力", "デジタルマップの配置基準点を座標指定"},
      {ID_DGMAP_KINYU, "記入／消去", "表示されたKD値/実波高値の表示/非表示"},
      {ID_DGMAP_SAKUJYO2, "領域内削除", "指定領域内の数値削除"},
  };
  return texts;
}

// An id that the table lacks gives an entry with empty text and prompt, not an error, so a
// forgotten row shows up as a blank entry in the menu.
MenuItem item(int id) {
  const CommandText* t = find_command_text(id);
  return MenuItem::command(id, t ? t->text : "", t ? t->prompt : "");
}

// Keeps the order of the ids, with 0 standing for a separator, so no command may have the id 0.
// The list {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_PRINT_SETUP, 0} gives five entries, the third
// and fifth of them separators.
std::vector<MenuItem> items(std::initializer_list<int> ids) {
  std::vector<MenuItem> out;
  for (int id : ids) out.push_back(id == 0 ? MenuItem::separator() : item(id));
  return out;
}

// Both menu bars end with this popup, so a change here reaches the menu with a document and the
// one without.
MenuItem help_menu() {
  // The zeros part the entries into three groups: the texts to read, the program information, and
  // the update commands.
  return MenuItem::popup("ﾍﾙﾌﾟ(&H)", items({ID_HELP_FINDER, ID_OUTLINE_FINDER, ID_APP_FAQ, 0, ID_APP_ABOUT, 0,
                                            ID_APP_UPDATE, ID_APP_REVREC, ID_APP_NEWEVER}));
}

// The fold over the comma operator appends the lists from left to right, so the entries stand in
// the order of the arguments. This is needed where ids are mixed with popups or the recent files
// entry, which have no id that items could look up. The entries are copied, not moved, so a list
// passed by name keeps its content.
template <class... Parts>
std::vector<MenuItem> join(Parts&&... parts) {
  std::vector<MenuItem> out;
  (out.insert(out.end(), parts.begin(), parts.end()), ...);
  return out;
}

// Wraps a single entry as a list, because join reads the begin and end of each argument.
std::vector<MenuItem> one(MenuItem m) { return {std::move(m)}; }

}  // namespace

// Returns the table itself, not a copy, so its rows have the same addresses as those that
// find_command_text gives.
const std::vector<CommandText>& command_texts() { return all_texts(); }

// Returns null for an id without a row, which callers must test for, as item does. Any other
// result stays valid until the program ends.
const CommandText* find_command_text(int id) {
  // Filled at the first call and then kept. The lambda calls all_texts, so the table is complete
  // before the index and, as such statics are destroyed in reverse order, outlives it.
  static const std::map<int, const CommandText*> by_id = [] {
    std::map<int, const CommandText*> m;
    // emplace leaves an existing key alone: were an id listed twice, its first row would count.
    // The loop variable must be a reference, since the address of a copy would be invalid after
    // the pass.
    for (const CommandText& t : all_texts()) m.emplace(t.id, &t);
    return m;
  }();
  const auto it = by_id.find(id);
  return it == by_id.end() ? nullptr : it->second;
}

// The file popup here leaves out commands that work on an open document, such as save and print.
// Its three parts have 5, 1 and 2 entries, so join gives eight, with the recent files between two
// separators.
std::vector<MenuItem> no_document_menu() {
  return {
      MenuItem::popup("ﾌｧｲﾙ(&F)", join(items({ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_PRINT_SETUP, 0}),
                                       one(MenuItem::recent_files()), items({0, ID_APP_EXIT}))),
      MenuItem::popup("表示(&V)", items({ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})),
      help_menu(),
  };
}

// The popups stand in the order listed, each with an access key of its own (F, V, S, Z, I, Y, O,
// C, K, D, W, H); a new one needs a letter not yet taken.
std::vector<MenuItem> document_menu() {
  // Takes the children by value and moves them on, so that a list built in place need not be
  // copied here.
  auto popup = [](const char* text, std::vector<MenuItem> children) {
    return MenuItem::popup(text, std::move(children));
  };
  // Submenus are popups inside the lists. Where they stand beside commands or separators, join
  // mixes the two kinds; where a popup holds submenus alone, as 要素編集 does, a braced list is
  // enough. The separators of ツール are lists of their own, items({0}), because a bare 0 cannot
  // stand among finished entries.
  return {
      popup("ﾌｧｲﾙ(&F)", join(items({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0,
                                    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0}),
                             one(popup("作図ﾃﾞｰﾀﾌｧｲﾙ出力", items({ID_FILE_DXFOUT, ID_FILE_ZARNOUT}))), items({0}),
                             one(MenuItem::recent_files()), items({0, ID_APP_EXIT}))),
      popup("表示(&V)", items({ID_HJ_KAKUDAI, ID_HJ_SYUKUSYOU, ID_HJ_ZENTAI, ID_HJ_SAIHYOUJI, ID_HJ_KIJYUN,
                               ID_HJ_KAITEN, 0, ID_DSP_HANSYA, ID_DSP_SUISIN, 0, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})),
      popup("設定(&S)", items({ID_KEISAN_SET, ID_SYS_ZUMEN, ID_SYS_SEN})),
      popup("図面枠(&Z)", items({ID_WAKU_HAITI})),
      popup(
          "要素入力(&I)",
          join(std::vector<MenuItem>{popup("マウス", items({ID_TEN_TUIKA, ID_SEN_TUIKA})),
                                     popup("ファイル", items({ID_DXF_OPEN, ID_CSV_OPEN, ID_OLDFILE_OPEN})),
                                     popup("デジタイザ", items({ID_TAB_JIKU, ID_TAB_TEN, ID_TAB_SEN, 0, ID_TAB_SET}))},
               items({0, ID_TEN_ZAHYOU, ID_TEN_KOUTEN, ID_TEN_SINSYUKU, ID_TEN_SUIASI, ID_TEN_KAKUHANA}))),
      popup("要素編集(&Y)", {popup("線分編集", items({ID_SEN_KESSEN, ID_SEN_BUNKATU, ID_SEN_GOUSEI, ID_SEN_TANTEN,
                                                      ID_SEN_SAKUJYO, ID_SEN_TK_SAKUJYO})),
                             popup("点編集", items({ID_TEN_SETTEI, ID_TEN_IDOU, ID_TEN_SAKUJYO, ID_TEN_TK_SAKUJYO}))}),
      popup(
          "ツール(&O)",
          join(std::vector<MenuItem>{popup("水深線", items({ID_SEN_ZOKUSEI_REN, ID_SEN_ZOKUSEI_TAN})),
                                     popup("水域閉線", items({ID_BLOCK_TOJI_SET, ID_BLOCK_TOJI_RSET}))},
               items({0}),
               std::vector<MenuItem>{
                   popup("地形ブロック認識", items({ID_TOOL_BLOCK_K, ID_TOOL_BLOCK_R})),
                   popup("水域ブロック認識", items({ID_TOOL_BLOCK_S, ID_TOOL_BLOCK_H, ID_TOOL_BLOCK_MR}))},
               items({0}),
               std::vector<MenuItem>{popup("反射率", items({ID_TOOL_HANSYA1, ID_TOOL_HANSYA2})),
                                     popup("計算領域", items({ID_TOOL_KEISAN})),
                                     popup("平均領域", items({ID_HEIKIN_SETTEI, ID_HEIKIN_KAIJYO})),
                                     popup("磁北", items({ID_JIHOKU_SETTEI, ID_JIHOKU_SYOUKYO})),
                                     popup("入射方向", items({ID_NYUSYA_SETTEI, ID_NYUSYA_IDOU, ID_NYUSYA_SYOUKYO}))})),
      popup("計算(&C)", items({ID_KEISAN_KEISAN, 0, ID_KEISAN_CALDATA})),
      popup("コンター編集(&K)", items({ID_KONTA_HASSEI, ID_KONTA_MAUSU, ID_KONTA_KINYU, ID_KONTA_SAKUJYO,
                                       ID_KONTA_SAKUJYO2, ID_KONTA_KAKUNIN})),
      popup("デジタルマップ編集(&D)", join(one(popup("全記入", items({ID_DGMAP_ZENKINYUM, ID_DGMAP_ZENKINYUZ}))),
                                           items({ID_DGMAP_KINYU, ID_DGMAP_SAKUJYO2}))),
      popup("ｳｨﾝﾄﾞｳ(&W)", items({ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})),
      help_menu(),
  };
}

// The tooltips are texts of their own, not taken from the command table: the save button says 保存
// where the menu says 上書き保存 with its access key and shortcut. A changed menu text therefore does
// not reach the toolbar.
std::vector<std::pair<int, std::string>> toolbar_buttons() {
  // The pairs with id 0 divide the buttons into file commands, display commands and help; their
  // tooltip stays empty.
  return {{ID_FILE_NEW, "新規ﾌｧｲﾙ"},
          {ID_FILE_OPEN, "開く"},
          {ID_FILE_SAVE, "保存"},
          {ID_FILE_PRINT, "印刷"},
          {0, ""},
          {ID_HJ_KAKUDAI, "拡大表示"},
          {ID_HJ_SYUKUSYOU, "縮小表示"},
          {ID_HJ_ZENTAI, "全表示"},
          {ID_HJ_SAIHYOUJI, "再表示"},
          {ID_HJ_KIJYUN, "基準画面"},
          {0, ""},
          {ID_HELP_FINDER, "操作説明書を表示"}};
}
