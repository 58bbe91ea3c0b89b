kv_model(ObjectDialogMath.cpp)
