# The widget-free calculations of the arithmetic trainers and the game models.
kv_model(WrittenTrainerMath.cpp Unit352Math.cpp Unit353Math.cpp Unit354Math.cpp Unit355Math.cpp Unit356Math.cpp
         Unit357Math.cpp Unit342Hanoi.cpp Unit343Board.cpp Unit340Tangram.cpp)
