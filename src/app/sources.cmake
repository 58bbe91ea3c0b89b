# The main window enables the commands of the companion programs this build makes.
set_property(SOURCE ${KV_DIR}/Companions.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "KV_HAVE_KVTEXT=$<TARGET_EXISTS:KVText>"
  "KV_HAVE_KVPAINT=$<TARGET_EXISTS:KVPaint>"
  "KV_HAVE_KVBLOCKFALL=$<TARGET_EXISTS:KVBlockfall>")
# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  MenuCommands.cpp Mylabel.cpp ProgramStart.cpp TopicRegistry.cpp MainWindow.cpp MainWindowCommands.cpp
  MainWindowPrograms.cpp MainWindowStart.cpp
)
