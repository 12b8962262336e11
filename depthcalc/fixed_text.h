#pragma once

#include <string>

// A number with a fixed count of decimals, as "%.*f" writes it in the C
// locale, whatever locale the program runs in.
std::string fixed_decimals(double value, int decimals);
