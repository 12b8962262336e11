#pragma once

// The processor's vector instructions for the numerics' AVX2 forms:
// SOLVER_X86 where they can be compiled (in functions of target "avx2",
// chosen at run time by has_avx2()), with their intrinsics.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SOLVER_X86 1
#endif

namespace solver {

// Whether the processor runs the AVX2 forms (asked once).
bool has_avx2();

// The function Form (always inlined) compiled twice, for AVX2 and for any
// processor of the family: the same operations in both, so the same values.
// run calls the form this processor takes. Both GCC and clang take this
// (unlike target_clones on functions whose helpers pass vectors).
template <auto Form, typename Signature = decltype(Form)>
struct TwoForms;

template <auto Form, typename... Args>
struct TwoForms<Form, void (*)(Args...)> {
#if defined(SOLVER_X86)
  __attribute__((target("avx2"))) static void avx2(Args... args) { Form(args...); }
#endif
  static void plain(Args... args) { Form(args...); }
  static void run(Args... args) {
#if defined(SOLVER_X86)
    if (has_avx2()) return avx2(args...);
#endif
    plain(args...);
  }
};

}  // namespace solver
