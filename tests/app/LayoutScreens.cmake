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

# The frames a window manager puts around the windows and how it stacks
# them, on X screens of both sizes, each with a window manager of its own
# (support/WithWindowManager.sh), once as it runs on an idle machine and once
# stopped now and then as on a loaded one; the cases run in one process per
# screen and window manager. The toolkit's X11 platform runs without a
# session bus there, as every other test does.
find_program(KV_XVFB Xvfb)
find_program(KV_WINDOW_MANAGER openbox)
if(TARGET app_tests AND KV_XVFB AND KV_WINDOW_MANAGER)
  set(kv_window_manager_env ${KV_TEST_ENV})
  list(FILTER kv_window_manager_env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND kv_window_manager_env "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=disabled:")
  foreach(mode "" "--stalling")
    if(mode STREQUAL "")
      set(prefix WindowManager)
    else()
      set(prefix StallingWindowManager)
    endif()
    foreach(screen 1600x1000 1024x768)
      foreach(suite FramedLayout WindowFamily)
        add_test(NAME ${prefix}${screen}.${suite}
                 COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../support/WithWindowManager.sh ${mode} ${screen} 400
                         $<TARGET_FILE:app_tests> --gtest_filter=${suite}.*)
        set_tests_properties(${prefix}${screen}.${suite} PROPERTIES ENVIRONMENT "${kv_window_manager_env}" TIMEOUT 450)
      endforeach()
    endforeach()
  endforeach()
elseif(TARGET app_tests)
  message(STATUS "No Xvfb or openbox: the layout under a window manager is not tested")
endif()
