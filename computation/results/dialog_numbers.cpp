/*
 * Keeps the numbers in dialog fields in one rounded, fixed-decimal form.
 */
#include "computation/results/dialog_numbers.h"

#include <cstdio>

#include "model/numbers/rounding.h"
#include "platform/dialog_model.h"

std::string shown_number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, ymarume(value, decimals));
  return text;
}

platform::Field number_field_of(int id, int decimals) {
  platform::Field f = platform::Field::of(id, platform::FieldKind::Number, "");
  f.decimals = decimals;
  return f;
}

std::optional<double> reshow_number(platform::DialogModel& dialog, int id, int decimals) {
  const std::optional<double> value = dialog.number(id);
  if (value) dialog.field(id).text = shown_number(*value, decimals);
  // Returns the value as typed, not as rounded: 1.239 shows as 1.24 but comes back as 1.239.
  return value;
}
