#include "app/core/dialog_exchange.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/dialog_model.h"

namespace {

constexpr char kNumberWanted[] = "数値を入力してください。";
constexpr char kWholeWanted[] = "整数を入力してください。";

bool report_out_of_range(platform::DialogModel& dialog, platform::Prompt& prompt, int id, const ExchangeRange& range,
            const char* what) {
  std::string text = what;
  if (range.checked) text = printed_value("%g", range.low) + " から " + printed_value("%g", range.high) + " の" + text;
  prompt.tell(text, dialog.caption(), platform::Icon::Exclamation);
  dialog.request_focus(id);
  return false;
}

bool outside_range(const ExchangeRange& range, double value) {
  return range.checked && (value < range.low || value > range.high);
}

}  // namespace

std::string printed_value(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool exchange_double(platform::DialogModel& dialog, platform::Prompt& prompt, int id, double& member,
                    ExchangeRange range) {
  const std::optional<double> value = dialog.number(id);
  if (!value) return report_out_of_range(dialog, prompt, id, range, kNumberWanted);
  member = *value;
  return check_range(dialog, prompt, id, member, range, false);
}

bool exchange_int(platform::DialogModel& dialog, platform::Prompt& prompt, int id, int& member,
                 ExchangeRange range) {
  const std::optional<double> value = dialog.number(id);
  if (!value || !platform::is_whole_number(*value) || std::fabs(*value) > 2147483647.0)
    return report_out_of_range(dialog, prompt, id, range, kWholeWanted);
  member = static_cast<int>(*value);
  return check_range(dialog, prompt, id, member, range, true);
}

bool check_range(platform::DialogModel& dialog, platform::Prompt& prompt, int id, double value, ExchangeRange range,
                bool whole) {
  return outside_range(range, value) ? report_out_of_range(dialog, prompt, id, range, whole ? kWholeWanted : kNumberWanted) : true;
}
