# Instrumented builds.
#
# KV_SANITIZE: every target with AddressSanitizer and UndefinedBehaviorSanitizer.
# The test environment (KV_TEST_ENV in KvHelpers.cmake) makes undefined
# behaviour stop the program like a memory fault does, so a test that passes
# ran without a report.
#
# KV_FUZZ (clang only): every library is compiled with libFuzzer's coverage
# hooks and the same sanitizers, so the fuzzer sees the code it drives, not
# only the harness; the fuzz targets link libFuzzer itself (kv_add_fuzz).
if(KV_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KV_FUZZ needs clang: configure with CXX=clang++")
endif()
if(KV_SANITIZE OR KV_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KV_FUZZ)
  # A report of undefined behaviour is a finding, as a crash is.
  # The check of every bool loaded is left out of fuzzing builds: it finds a
  # bool holding neither 0 nor 1, which no reader fills from file bytes (they
  # convert field by field), and the fuzzer traces its comparison at
  # each load of a flag like the program's own, which slows every run (the
  # Rich Text reader by a twentieth). The sanitizer builds (KV_SANITIZE)
  # keep it.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -fno-sanitize=bool)
endif()
# A shared library must name every symbol it uses, except where clang's
# sanitizer runtimes live in the executable only.
if(NOT ((KV_SANITIZE OR KV_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
  add_link_options(-Wl,--no-undefined)
endif()
