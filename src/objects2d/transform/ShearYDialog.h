// Shearing dialog "Shearing y-axis" (ShearingDialog.h).
#pragma once
#include "objects2d/transform/ShearingDialog.h"
