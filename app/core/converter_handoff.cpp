#include "app/core/converter_handoff.h"

#include <cstdio>
#include <exception>

#include "app/core/kestrow_app.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace {

std::string with_six_decimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

}  // namespace

const ConverterKind& dxf_converter() {
  static const ConverterKind kind{"dxf_conv.tmp", kOstrel, "DXF_CONV", "dxf_conv.tmp作成に失敗しました。",
                                  "DXFﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"};
  return kind;
}

const ConverterKind& zarn_converter() {
  static const ConverterKind kind{"zarn_conv.tmp", kTovrane, "ZARN_CONV", "zarn_conv.tmp作成に失敗しました。",
                                  "Zarnﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"};
  return kind;
}

std::string handoff_text(const HandoffRequest& request) {
  const char* const kLineEnd = "\r\n";
  return platform::utf8_to_cp932(request.plot_file.string()) + kLineEnd +
         platform::utf8_to_cp932(request.output_path) + kLineEnd + with_six_decimals(request.offset_x) + kLineEnd +
         with_six_decimals(request.offset_y) + kLineEnd;
}

int put_converter_handoff(const ConverterKind& kind, const std::filesystem::path& start_folder,
                          const HandoffRequest& request, platform::Processes& processes, platform::Prompt& prompt) {
  try {
    platform::write_file_atomically(start_folder / kind.handoff_file, handoff_text(request));
  } catch (const std::exception&) {
    prompt.tell(kind.not_written, kind.caption, platform::Icon::Exclamation);
    return -1;
  }
  const platform::ProcessOutcome outcome =
      processes.run_and_wait((start_folder / kind.program).string(), {}, start_folder.string());
  if (!outcome.started) prompt.tell(kind.not_started, kind.caption, platform::Icon::Exclamation);
  return 0;
}
