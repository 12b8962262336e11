#pragma once

// The processor's vector instructions for the numerics' AVX2 forms:
// SOLVER_X86 where they can be compiled (in functions of target "avx2",
// chosen at run time by has_avx2()), with their intrinsics.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SOLVER_X86 1
#endif
