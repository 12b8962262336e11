#include "app/core/dialog_exchange.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/dialog_model.h"

namespace {

bool Report(const platform::DialogModel& dialog, platform::Prompt& prompt, const ExchangeRange& range,
            const char* what) {
  std::string text = what;
  if (range.checked) text = Printed("%g", range.low) + " から " + Printed("%g", range.high) + " の" + text;
  prompt.tell(text, dialog.caption(), platform::Icon::Exclamation);
  return false;
}

bool Outside(const ExchangeRange& range, double value) {
  return range.checked && (value < range.low || value > range.high);
}

}  // namespace

std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool ExchangeDouble(const platform::DialogModel& dialog, platform::Prompt& prompt, int id, double& member,
                    ExchangeRange range) {
  constexpr char kWhat[] = "数値を入力してください。";
  const std::optional<double> value = dialog.number(id);
  if (!value) return Report(dialog, prompt, range, kWhat);
  member = *value;
  return Outside(range, member) ? Report(dialog, prompt, range, kWhat) : true;
}

bool ExchangeInt(const platform::DialogModel& dialog, platform::Prompt& prompt, int id, int& member,
                 ExchangeRange range) {
  constexpr char kWhat[] = "整数を入力してください。";
  const std::optional<double> value = dialog.number(id);
  if (!value || *value != std::trunc(*value) || std::fabs(*value) > 2147483647.0)
    return Report(dialog, prompt, range, kWhat);
  member = static_cast<int>(*value);
  return Outside(range, member) ? Report(dialog, prompt, range, kWhat) : true;
}
