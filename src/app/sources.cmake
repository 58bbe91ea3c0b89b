# The main window enables the commands of the companion programs this build makes.
set_property(SOURCE ${KV_DIR}/Companions.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "KV_HAVE_KVTEXT=$<TARGET_EXISTS:KVText>"
  "KV_HAVE_KVPAINT=$<TARGET_EXISTS:KVPaint>"
  "KV_HAVE_KVBLOCKFALL=$<TARGET_EXISTS:KVBlockfall>")
# Widget-free files of the main window: the graph settings read at start-up,
# the companions' names and the tool bar pictures drawn in code.
kv_model(Companions.cpp StartupGraphSettings.cpp ToolbarGlyphs.cpp)
