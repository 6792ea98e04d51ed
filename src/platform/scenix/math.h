#pragma once
// The engine's value types in one include: vectors, quaternions, colours, rays, bounds and layer masks.

#include "scenix/color.h"
#include "scenix/geometry.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"
