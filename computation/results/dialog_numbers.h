#pragma once

// Numbers as the result dialogs show them: rounded half away from zero to
// the field's decimals, then written with exactly that many.

#include <optional>
#include <string>

namespace platform {
class DialogModel;
struct Field;
}

std::string shown_number(double value, int decimals);

// A number field without a range of its own (the framework only checks that
// it holds a number), showing `decimals` decimals.
platform::Field number_field_of(int id, int decimals);

// Reads field `id` as a number and shows it again rounded; nothing when the
// text is no number.
std::optional<double> reshow_number(platform::DialogModel& dialog, int id, int decimals);
