# Compiler settings shared by every target of the project.

option(KESTROW_WERROR "Treat compiler warnings as errors" OFF)
option(KESTROW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)
# Results must not depend on the optimiser: no fused multiply-add contraction,
# no fast-math shortcuts.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(KESTROW_WERROR)
  add_compile_options(-Werror)
endif()

if(KESTROW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
