#pragma once

// Splits one line of a text file (CP932 bytes, NUL-terminated) into its
// numbers. Blanks and commas separate numbers (runs count as one); CR and LF
// are skipped; a minus sign anywhere in a number makes it negative; a point
// starts the decimals; every other byte is ignored ("1a2" is 12, there is no
// exponent form).
//
// Number k goes to values[k] and, truncated toward zero, to ints[k]; the
// slot after the last number, values[k + 1], is set to 0. Both arrays hold
// `capacity` entries: numbers beyond them are dropped and values[capacity]
// is never written. Returns the number of numbers stored, -1 for an empty
// line.
int Data_Dvt(const char* line, double* values, int* ints, int capacity);
