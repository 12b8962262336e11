#include "app/core/menus.h"

#include <map>

#include "app/core/command_ids.h"

using platform::MenuItem;

namespace {

// Texts and status prompts of every command that a menu shows.
const std::vector<CommandText>& all_texts() {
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
    {57607, "印刷(&P)...\tCtrl+P", "作業中のﾌｧｲﾙを印刷"},
    {57609, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷ｲﾒｰｼﾞを表示"},
    {32854, "DXFﾌｧｲﾙ出力(&D)", "DXFﾌｧｲﾙを出力します"},
    {32855, "Zarnﾌｧｲﾙ出力(&B)", "Zarnﾌｧｲﾙを出力します"},
    {32778, "拡大", "クリックされた位置を中心に拡大表示"},
    {32779, "縮小", "クリックされた位置を中心に縮小表示"},
    {32781, "全体", "地形全体を表示"},
    {32782, "再表示", "表示領域を再表示"},
    {32846, "基準画面", "作図枠全体を表示"},
    {32783, "回転", "指定した測点を基準に回転表示"},
    {32829, "反射率確認", "反射率の表示"},
    {32869, "水域設定確認", "水域ブロックの表示"},
    {32777, "計算条件設定", "計算条件の設定ダイアログ"},
    {32772, "図面条件設定", "図面条件の設定ダイアログ"},
    {32773, "使用反射率設定", "使用する反射率の設定ダイアログ"},
    {32784, "配置", "図面枠の中心位置をマウス指定"},
    {32789, "点追加", "指定した位置に測点を追加"},
    {32791, "線追加", "指定した位置に地形線分を追加"},
    {32832, "DXFファイル読込み", "DXFファイルから要素入力"},
    {32833, "CSVファイル読込み", "CSVファイルから要素入力"},
    {32856, "旧データコンバート", "旧システムのデータファイルを読みこむ"},
    {32785, "読取図面設定", "読取図面のスケール、原点位置を設定"},
    {32786, "点読取", "デジタイザにて測点の読取"},
    {32787, "線読取", "デジタイザにて線分の読取"},
    {32850, "シリアルポート設定", "シリアルポートの設定"},
    {32849, "座標指定", "Ｘ・Ｙ座標を指定"},
    {32874, "交点", "２線分の交点計算"},
    {32876, "伸縮点", "指定線分端点の伸縮計算"},
    {32878, "垂直点", "指定点から基準線への垂直点を計算"},
    {32877, "角度・距離指定", "指定線分端点から角度・距離を指定"},
    {32820, "結線", "始点-終点を指定して結線"},
    {32793, "分割", "指定した線分を分割"},
    {32794, "合成", "指定した線分を合成"},
    {32795, "端点変更", "線分の端点を変更"},
    {32822, "削除", "線分要素の削除"},
    {32879, "領域内削除", "指定領域内の線分要素削除"},
    {32824, "座標", "指定した測点の座標編集"},
    {32840, "移動", "指定した測点を移動"},
    {32823, "削除", "測点要素の削除"},
    {32880, "領域内削除", "指定領域内の測点要素削除"},
    {32863, "設定", "線分要素の属性"},
    {32862, "解除", "線分要素の属性"},
    {32867, "設定", "水域ブロック閉じ線"},
    {32868, "解除", "水域ブロック閉じ線"},
    {32826, "設定", "陸側を指定してブロック設定"},
    {32828, "解除", "登録済みの地形ブロックを解除"},
    {32858, "設定", "水深線を指定してブロック設定"},
    {32864, "編集", "登録済みのブロックを編集"},
    {32870, "解除", "登録済みの水域ブロックを解除"},
    {32834, "単設定", "線要素を指定して反射率の設定"},
    {32835, "連設定", "線要素を連続指定して反射率の設定"},
    {32802, "領域設定", "計算領域を矩形指定"},
    {32803, "設定", "KD値/実波高の平均値領域を設定"},
    {32804, "解除", "平均領域の解除"},
    {32805, "設定", "磁北マークを図面上に配置"},
    {32806, "消去", "磁北マークの消去"},
    {32807, "設定", "入射方向マークを図面上に配置"},
    {32841, "移動", "配置している入射方向マークの移動"},
    {32808, "消去", "入射方向マークの消去"},
    {32816, "計算", "波高計算の開始"},
    {32839, "連続計算用データ作成", "連続計算用に計算データを作成して保存"},
    {32810, "コンター発生", "計算結果を基にコンター発生"},
    {32811, "マウス指定", "マウスで指定した位置へコンター挿入（0.1m刻み）"},
    {32812, "数値記入", "指定したコンター線の値を記入"},
    {32813, "連続線削除", "指定したコンター線の削除"},
    {32851, "領域内削除", "指定領域内のコンター線削除"},
    {32853, "高さ確認", ""},
    {32843, "マウス指定", "デジタルマップ配置基準点をマウスで指定"},
    {32844, "座標入力", "デジタルマップの配置基準点を座標指定"},
    {32815, "記入／消去", "表示されたKD値/実波高値の表示/非表示"},
    {32852, "領域内削除", "指定領域内の数値削除"},
  };
  return texts;
}

MenuItem item(int id) {
  const CommandText* t = find_command_text(id);
  return MenuItem::command(id, t ? t->text : "", t ? t->prompt : "");
}

std::vector<MenuItem> items(std::initializer_list<int> ids) {
  std::vector<MenuItem> out;
  for (int id : ids) out.push_back(id == 0 ? MenuItem::separator() : item(id));
  return out;
}

MenuItem help_menu() {
  return MenuItem::popup("ﾍﾙﾌﾟ(&H)", items({ID_HELP_FINDER, ID_OUTLINE_FINDER, ID_APP_FAQ, 0,
                                           ID_APP_ABOUT, 0, ID_APP_UPDATE, ID_APP_REVREC,
                                           ID_APP_NEWEVER}));
}

template <class... Parts>
std::vector<MenuItem> join(Parts&&... parts) {
  std::vector<MenuItem> out;
  (out.insert(out.end(), parts.begin(), parts.end()), ...);
  return out;
}

std::vector<MenuItem> one(MenuItem m) { return {std::move(m)}; }

}  // namespace

const std::vector<CommandText>& command_texts() { return all_texts(); }

const CommandText* find_command_text(int id) {
  static const std::map<int, const CommandText*> by_id = [] {
    std::map<int, const CommandText*> m;
    for (const CommandText& t : all_texts()) m.emplace(t.id, &t);
    return m;
  }();
  const auto it = by_id.find(id);
  return it == by_id.end() ? nullptr : it->second;
}

std::vector<MenuItem> no_document_menu() {
  return {
      MenuItem::popup("ﾌｧｲﾙ(&F)", join(items({ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_PRINT_SETUP, 0}),
                                       one(MenuItem::recent_files()), items({0, ID_APP_EXIT}))),
      MenuItem::popup("表示(&V)", items({ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})),
      help_menu(),
  };
}

std::vector<MenuItem> document_menu() {
  auto popup = [](const char* text, std::vector<MenuItem> children) {
    return MenuItem::popup(text, std::move(children));
  };
  return {
      popup("ﾌｧｲﾙ(&F)",
            join(items({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0,
                        ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0}),
                 one(popup("作図ﾃﾞｰﾀﾌｧｲﾙ出力", items({32854, 32855}))), items({0}),
                 one(MenuItem::recent_files()), items({0, ID_APP_EXIT}))),
      popup("表示(&V)", items({32778, 32779, 32781, 32782, 32846, 32783, 0, 32829, 32869, 0,
                               ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})),
      popup("設定(&S)", items({32777, 32772, 32773})),
      popup("図面枠(&Z)", items({32784})),
      popup("要素入力(&I)",
            join(std::vector<MenuItem>{popup("マウス", items({32789, 32791})),
                                       popup("ファイル", items({32832, 32833, 32856})),
                                       popup("デジタイザ", items({32785, 32786, 32787, 0, 32850}))},
                 items({0, 32849, 32874, 32876, 32878, 32877}))),
      popup("要素編集(&Y)", {popup("線分編集", items({32820, 32793, 32794, 32795, 32822, 32879})),
                             popup("点編集", items({32824, 32840, 32823, 32880}))}),
      popup("ツール(&O)",
            join(std::vector<MenuItem>{popup("水深線", items({32863, 32862})),
                                       popup("水域閉線", items({32867, 32868}))},
                 items({0}),
                 std::vector<MenuItem>{popup("地形ブロック認識", items({32826, 32828})),
                                       popup("水域ブロック認識", items({32858, 32864, 32870}))},
                 items({0}),
                 std::vector<MenuItem>{popup("反射率", items({32834, 32835})),
                                       popup("計算領域", items({32802})),
                                       popup("平均領域", items({32803, 32804})),
                                       popup("磁北", items({32805, 32806})),
                                       popup("入射方向", items({32807, 32841, 32808}))})),
      popup("計算(&C)", items({32816, 0, 32839})),
      popup("コンター編集(&K)", items({32810, 32811, 32812, 32813, 32851, 32853})),
      popup("デジタルマップ編集(&D)",
            join(one(popup("全記入", items({32843, 32844}))), items({32815, 32852}))),
      popup("ｳｨﾝﾄﾞｳ(&W)", items({ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ,
                                   ID_WINDOW_ARRANGE})),
      help_menu(),
  };
}

std::vector<std::pair<int, std::string>> toolbar_buttons() {
  return {{ID_FILE_NEW, "新規ﾌｧｲﾙ"}, {ID_FILE_OPEN, "開く"},       {ID_FILE_SAVE, "保存"},
          {ID_FILE_PRINT, "印刷"},    {0, ""},                     {32778, "拡大表示"},
          {32779, "縮小表示"},        {32781, "全表示"},           {32782, "再表示"},
          {32846, "基準画面"},        {0, ""},                     {ID_HELP_FINDER, "操作説明書を表示"}};
}
