// Shearing dialog "Shearing x-axis" (ShearingDialog.h).
#pragma once
#include "objects2d/transform/ShearingDialog.h"
