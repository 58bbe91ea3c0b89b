include(GoogleTest)

# Headers that almost every translation unit includes; compiled once per library.
set(KV_PCH_CORE <QString> <QStringList> <QList> <QHash> <QByteArray> <cstdint> <memory> <vector> <string> <functional>)
# The graphics layer and the model code draw and measure with the value
# types of QtGui.
set(KV_PCH_GUI ${KV_PCH_CORE} <QColor> <QPoint> <QRect> <QImage> <QFont>)
# Besides the painting types, the controls and events that the form and
# control headers of the platform layer bring into most window files (each
# one into more than two thirds of them). A larger set, the whole of
# QtWidgets say, costs more to load in every file than it saves.
set(KV_PCH_WIDGETS ${KV_PCH_CORE} <QWidget> <QPainter> <QImage> <QColor> <QFont>
    <QPointer> <QMouseEvent> <QKeyEvent> <QAction> <QTimer> <QFrame> <QCheckBox> <QComboBox>
    <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QPlainTextEdit>
    <QProgressBar> <QPushButton> <QRadioButton> <QScrollBar> <QSlider> <QSpinBox> <QStatusBar>
    <QTableWidget> <QTabWidget> <QToolButton>)
# Test files: GoogleTest and GoogleMock, QtTest and the Qt classes the tests
# use most, and the test support headers that most tests include. Built once
# in kv_test_support; every test target that links it reuses it.
set(KV_PCH_TESTS ${KV_PCH_WIDGETS} <algorithm> <cmath> <deque> <QApplication> <QDir> <QFile>
    <QTemporaryDir> <QTest> <gtest/gtest.h> <gmock/gmock.h>
    [["support/TestHooks.h"]] [["support/ModalScript.h"]] [["support/FormDriver.h"]])
# A test target that does not link the test support library (the model tests).
set(KV_PCH_TESTS_CORE ${KV_PCH_CORE} <cmath> <gtest/gtest.h> <gmock/gmock.h>)

# Collects the .cpp and .h files directly inside the given directories. The
# headers are listed too: AUTOMOC only looks at the headers a target lists or
# finds beside a listed source when CMake runs, so a header added later (or a
# Q_OBJECT class in a header of its own) would otherwise never be moc'ed, and
# the glob makes a new header re-run CMake.
function(kv_glob_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

set(KV_TEST_ENV
  "KV_UNDER_CTEST=1"
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C.UTF-8"
  "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime"
  "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config"
  "KV_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
if(KV_SANITIZE)
  # Any report ends the test's process with an error, so a passing run is a
  # clean run; leaks inside the system libraries are suppressed.
  list(APPEND KV_TEST_ENV
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/runtime ${CMAKE_BINARY_DIR}/test-config)
file(CHMOD ${CMAKE_BINARY_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# A test executable whose every test case runs in its own process under CTest.
#   kv_add_test(<name> SOURCES <files...> LIBS <targets...> [TEST_FILTER <gtest filter>])
# TEST_FILTER keeps the cases it leaves out for registrations of their own.
function(kv_add_test name)
  cmake_parse_arguments(T "" "TEST_FILTER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # The test files compile with the same flags as the support library, so
  # they share its precompiled header.
  if("kv_test_support" IN_LIST T_LIBS)
    target_precompile_headers(${name} REUSE_FROM kv_test_support)
  else()
    target_precompile_headers(${name} PRIVATE ${KV_PCH_TESTS_CORE})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Test files compile several to a translation unit: each one spends most
  # of its time on the headers of the windows it drives, which a batch
  # reads once.
  if(KV_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KV_UNITY_TESTS_BATCH})
  endif()
  # Discovered tests cannot take a list-valued ENVIRONMENT property (the
  # separators are lost on the way), so every run goes through env(1).
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${KV_TEST_ENV}")
  set(filter)
  if(T_TEST_FILTER)
    set(filter TEST_FILTER "${T_TEST_FILTER}")
  endif()
  gtest_discover_tests(${name}
    ${filter}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()

# A fuzz target: with libFuzzer when KV_FUZZ is on, otherwise a replay of its
# seed corpus (tests/fuzz/corpus/<name>/) run as an ordinary test. Every
# target gets the application object Qt needs (FuzzApplication.cpp, compiled
# once as the object library kv_fuzz_application, so that every target links
# it whole) and the precompiled header of that library.
function(kv_add_fuzz name source)
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN} kv_fuzz_application Qt6::Widgets)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_precompile_headers(fuzz_${name} REUSE_FROM kv_fuzz_application)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(KV_FUZZ)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(fuzz_${name} PRIVATE kv_fuzz_replay)
    add_test(NAME fuzz_replay.${name}
             COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${KV_TEST_ENV}")
  endif()
endfunction()
