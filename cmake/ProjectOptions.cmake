# Compiler settings shared by every target of the project.

option(KESTROW_WERROR "Treat compiler warnings as errors" OFF)
option(KESTROW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KESTROW_CHECK_COMMITS
       "Stop at once when a plan table or what a document with views saves changes without an open commit (tests, fuzzing)" OFF)
# Only model/plan/commit_check.cpp reads it (model/plan/CMakeLists.txt): switching it
# rebuilds that one file, so the tests (on) and the programs (off) share one
# build folder.

add_compile_options(-Wall -Wextra)
# Results must not depend on the optimiser: no fused multiply-add contraction,
# no fast-math shortcuts.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(KESTROW_WERROR)
  add_compile_options(-Werror)
endif()

option(KESTROW_FUZZ "Build the fuzz targets as libFuzzer binaries (clang), with ASan and UBSan" OFF)
if(KESTROW_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(KESTROW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Tests that the thread sanitizer itself cannot run see
# KESTROW_THREAD_SANITIZER and skip, saying why.
option(KESTROW_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(KESTROW_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(KESTROW_THREAD_SANITIZER=1)
endif()

# kestrow_glob_library(<name> <folder>)
# A static library of every .cpp file directly in <folder>, with the source
# root as include path ("folder/file.h"). While the folder has no sources
# yet, the target is an interface library, so dependants link all the same.
function(kestrow_glob_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# kestrow_link(<name> <targets...>): public link that works for both kinds.
function(kestrow_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
