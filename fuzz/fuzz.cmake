# Included by the top CMakeLists.txt before any target is defined: with
# TESSALINE_FUZZ on and clang as the compiler, everything is compiled with
# libFuzzer's coverage and the address and undefined-behaviour sanitizers,
# and the targets of fuzz/ are added. scripts/fuzz.sh configures it so.
option(TESSALINE_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)
if(TESSALINE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSALINE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt)
  add_link_options(-fsanitize=address,undefined)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/fuzz)
endif()
