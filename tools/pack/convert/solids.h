#pragma once

#include <vector>

#include "base/maths.h"

namespace tarnwick {

/// The corners of a flat, convex face, in order around it in either direction.
using Face = std::vector<Vector3>;

/// A convex body that fills the cube from -0.5 to 0.5.
using Solid = std::vector<Face>;

// Round bodies stand along y. A cylinder of four sides is a box, and such a cone a pyramid.
Solid MakeCylinder(int sides);
Solid MakeCone(int sides);
Solid MakeSphere(int sides);

/// A gabled roof whose ridge runs along x.
Solid MakeRoof();

} // namespace tarnwick
