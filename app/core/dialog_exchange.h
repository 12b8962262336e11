#pragma once

// The framework's data exchange of one dialog field into its value member:
// a field that is no number (or no whole number) leaves the member and
// shows the standard message; a value outside the field's range is stored
// first and then reported.

#include <string>

namespace platform {
class DialogModel;
class Prompt;
}  // namespace platform

struct ExchangeRange {
  bool checked = false;
  double low = 0.0, high = 0.0;
};

inline ExchangeRange range_between(double low, double high) { return {true, low, high}; }

bool exchange_double(platform::DialogModel& dialog, platform::Prompt& prompt, int id, double& member,
                    ExchangeRange range = {});
bool exchange_int(platform::DialogModel& dialog, platform::Prompt& prompt, int id, int& member,
                 ExchangeRange range = {});

// A value already taken checked against a range on OK: outside it, the
// framework's range message for a number or a whole number, the focus on
// the field, and false.
bool check_range(platform::DialogModel& dialog, platform::Prompt& prompt, int id, double value, ExchangeRange range,
                bool whole);

// printf of one number.
std::string printed_value(const char* format, double value);
