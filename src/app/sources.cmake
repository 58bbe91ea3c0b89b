# The main window enables the commands of the companion programs this build makes.
set_property(SOURCE ${KV_DIR}/Companions.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "KV_HAVE_KVTEXT=$<TARGET_EXISTS:KVText>"
  "KV_HAVE_KVPAINT=$<TARGET_EXISTS:KVPaint>"
  "KV_HAVE_KVBLOCKFALL=$<TARGET_EXISTS:KVBlockfall>")
