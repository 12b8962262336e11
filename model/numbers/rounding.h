#pragma once

// v rounded to d decimals, half away from zero. One unit of the fifteenth or
// sixteenth significant digit is added before the cut, so values whose
// double lies just below a half (2.675, 1.005) round up as written.
double ymarume(double v, double d);
