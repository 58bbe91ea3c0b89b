# The widget-free game models.
kv_model(Unit342Hanoi.cpp Unit343Board.cpp)
