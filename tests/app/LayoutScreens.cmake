# The layout sweep of every window runs on offscreen screens of 1600 x 1000
# and of 1024 x 768 pixels (the usual runs have the offscreen default of
# 800 x 800, smaller than the program is made for): each of its cases once
# per screen, the screen given on the command line.
if(TARGET app_tests)
  foreach(screen 1600x1000 1024x768)
    gtest_discover_tests(app_tests
      TEST_FILTER "*LayoutSweep.*"
      TEST_PREFIX "Screen${screen}."
      EXTRA_ARGS -platform offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/../support/Screen${screen}.json
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120)
  endforeach()
endif()
