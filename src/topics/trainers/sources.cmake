# The widget-free calculations of the arithmetic trainers and games.
kv_model(WrittenTrainerMath.cpp Unit352Math.cpp Unit353Math.cpp Unit354Math.cpp Unit355Math.cpp Unit356Math.cpp
         Unit357Math.cpp)
