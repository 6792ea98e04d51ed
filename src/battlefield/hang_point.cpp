/*
 * Registers the three concrete hang point types under their names while the program's static
 * objects are initialised, without a call from elsewhere.
 */
#include "battlefield/hang_point.h"

#include "scenix/component_registry.h"

namespace GF {
namespace {

// The comma operator runs the three registrations from left to right, and the final true gives the
// constant its value.
const bool hang_point_registered =
    (scenix::ComponentRegistry::Register<HangPointActor>("HangPointActor"),
     scenix::ComponentRegistry::Register<HangPointBullet>("HangPointBullet"),
     scenix::ComponentRegistry::Register<HangPointMap>("HangPointMap"), true);

}  // namespace
}  // namespace GF
