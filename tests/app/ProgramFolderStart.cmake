# The start of each program from another folder (StartFromAnotherFolderTest.cpp)
# runs the programs of the build's program folder: they and the shipped data
# are built before the test, which is told where that folder is.
if(TARGET app_tests)
  add_dependencies(app_tests Kalvoria KVPaint KVText KVBlockfall kv_data)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/StartFromAnotherFolderTest.cpp
               APPEND PROPERTY COMPILE_DEFINITIONS KV_BUILD_PROGRAM_DIR="${KV_PROGRAM_DIR}")
endif()
