# -DKORVENA_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (the tests then stop at the first fault either finds); -DKORVENA_FUZZ=ON (clang) adds
# libFuzzer's coverage instrumentation to the same.
option(KORVENA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KORVENA_FUZZ "Build the fuzz targets against libFuzzer (needs clang)" OFF)

if(KORVENA_SANITIZE OR KORVENA_FUZZ)
  set(korvena_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  # GCC leaves a float-to-integer conversion out of range out of "undefined"; clang has it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND korvena_sanitizers -fsanitize=float-cast-overflow)
  endif()
  add_compile_options(${korvena_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
if(KORVENA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
