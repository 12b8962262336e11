#pragma once

// The values of the computation conditions dialog that a computation can
// use: a wave height, a period and a mesh pitch above zero, node counts
// from 1 to the solvers' limit of evaluation points, and division ratios
// of at least 1 for the wave type in force. The angles take any number.

namespace platform {
class Prompt;
}
class CSys_Keisan;

// Checks the values last taken from the fields, in the order of the
// fields: at the first one outside its range, the framework's range
// message, the focus on that field, and false.
bool check_usable_keisan_values(CSys_Keisan& dialog, platform::Prompt& prompt);
