kv_model(CirclePartMath.cpp ObjectDialogMath.cpp)
