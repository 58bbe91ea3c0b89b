# Geometry tests once more on offscreen screens of 1600 x 1000 pixels, the
# size on which windows were seen running off the screen, and of 1024 x 768
# pixels, the smallest the program is used on; the usual runs have the
# offscreen default of 800 x 800.
set(kv_wide_screen_env ${KV_TEST_ENV})
list(FILTER kv_wide_screen_env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
set(kv_small_screen_env ${kv_wide_screen_env})
list(APPEND kv_wide_screen_env
     "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/Screen1600x1000.json")
list(APPEND kv_small_screen_env
     "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/Screen1024x768.json")

#   kv_add_wide_screen_test(<test executable> <gtest filter>)
function(kv_add_wide_screen_test target filter)
  if(NOT TARGET ${target})
    return()
  endif()
  add_test(NAME WideScreen.${filter}
           COMMAND /usr/bin/env ${kv_wide_screen_env} $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(WideScreen.${filter} PROPERTIES TIMEOUT 300)
endfunction()

#   kv_add_small_screen_test(<test executable> <gtest filter>)
function(kv_add_small_screen_test target filter)
  if(NOT TARGET ${target})
    return()
  endif()
  add_test(NAME SmallScreen.${filter}
           COMMAND /usr/bin/env ${kv_small_screen_env} $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(SmallScreen.${filter} PROPERTIES TIMEOUT 300)
endfunction()

kv_add_wide_screen_test(graph2d_tests "PanelPlacement*")
kv_add_small_screen_test(graph2d_tests "PanelPlacement*")
kv_add_wide_screen_test(graph2d_tests "GraphWindowFit*")
kv_add_small_screen_test(graph2d_tests "GraphWindowFit*")
kv_add_wide_screen_test(topics_tests "ExplicitSurfaceRoad.ThePanelStandsWhollyOnTheScreen*")
foreach(filter "Forms3DLayout.*" "DetailsSheetsLayout.*" "DiagramWindows.EveryOptionStandsWholeInItsGroup"
               "DiagramWindows.StackedToHundred*" "OdeWindows.ResultHeadings*")
  kv_add_wide_screen_test(topics_tests "${filter}")
  kv_add_small_screen_test(topics_tests "${filter}")
endforeach()
kv_add_wide_screen_test(topics_tests "StochasticsLayout.*")
kv_add_small_screen_test(topics_tests "StochasticsLayout.*")
kv_add_wide_screen_test(topics_tests "SphereWindows/SphereResultsLayout.*")
kv_add_small_screen_test(topics_tests "SphereWindows/SphereResultsLayout.*")
kv_add_wide_screen_test(platform_tests "HelpWindowTest.F1OpensTheHelpBeside*")
kv_add_small_screen_test(platform_tests "HelpWindowTest.F1OpensTheHelpBeside*")
kv_add_wide_screen_test(app_tests "MainMenu/HelpInDialogs.*")
kv_add_small_screen_test(app_tests "MainMenu/HelpInDialogs.*")
