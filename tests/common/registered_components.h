#pragma once
// Registers the component types once before the tests of an executable run, as the app's wiring does
// before any command:
//   const auto* const kTypes = testing::AddGlobalTestEnvironment(new RegisteredComponents<&Register>);

#include <gtest/gtest.h>

template <void (*Register)()>
class RegisteredComponents final : public testing::Environment {
 public:
  void SetUp() override { Register(); }
};
