// Every registered spheroid beside the registry that PROJ ships (proj.db):
// the code must name a spheroid of that registry with the same name, and
// the axis texts that choosing the entry writes must give that spheroid's
// axes in metres within 0.1 mm. A mistyped code, a digit dropped from a or
// 1/f, a unit factor missed (Clarke's feet, German legal metres) or b taken
// as a (1 - f) with f for 1/f shows up here as metres or kilometres.

#include <gtest/gtest.h>
#include <proj.h>

#include <memory>
#include <string>

#include "core/number_text.hpp"
#include "core/registered_spheroids.hpp"

namespace quorvane {
namespace {

constexpr double kToleranceMetres = 1e-4;

struct ContextDeleter {
  void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct ObjectDeleter {
  void operator()(PJ* object) const { proj_destroy(object); }
};

TEST(RegisteredSpheroids, AxesAreThoseOfTheRegistry) {
  const std::unique_ptr<PJ_CONTEXT, ContextDeleter> context(proj_context_create());
  for (const RegisteredSpheroid& spheroid : RegisteredSpheroids()) {
    SCOPED_TRACE(std::string(spheroid.name) + " " + RegistryReference(spheroid));
    const std::string registry(spheroid.registry);
    const std::string code(spheroid.code);
    const std::unique_ptr<PJ, ObjectDeleter> ellipsoid(proj_create_from_database(
        context.get(), registry.c_str(), code.c_str(), PJ_CATEGORY_ELLIPSOID, false, nullptr));
    ASSERT_NE(ellipsoid, nullptr);
    EXPECT_EQ(proj_get_name(ellipsoid.get()), std::string(spheroid.registry_name));

    double a = 0, b = 0, inverse_flattening = 0;
    int b_is_computed = 0;
    ASSERT_TRUE(proj_ellipsoid_get_parameters(context.get(), ellipsoid.get(), &a, &b,
                                              &b_is_computed, &inverse_flattening));
    const std::optional<double> our_a = ReadStrict(SemiMajorAxisText(spheroid));
    const std::optional<double> our_b = ReadStrict(SemiMinorAxisText(spheroid));
    ASSERT_TRUE(our_a && our_b);
    EXPECT_NEAR(*our_a, a, kToleranceMetres);
    EXPECT_NEAR(*our_b, b, kToleranceMetres);
    // The registry defines the spheroid by the same pair of numbers.
    EXPECT_EQ(spheroid.second_kind == SecondParameter::InverseFlattening, b_is_computed != 0);
  }
}

}  // namespace
}  // namespace quorvane
