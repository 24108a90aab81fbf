#include "app/util/QVExtension.h"
#include "support/Fixtures.h"

namespace {

// An exact half goes to the even neighbour, on either side of zero; anything else to the nearer one.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(QVExtension::Round({0.5f, 1.5f, 2.5f}), Vec3(0, 2, 2));
  EXPECT_EQ(QVExtension::Round({-0.5f, -1.5f, -2.5f}), Vec3(0, -2, -2));
  EXPECT_EQ(QVExtension::Round({2.4999f, 2.5001f, -7.6f}), Vec3(2, 3, -8));
}

}  // namespace
