#pragma once
// A test on a fresh company folder made by kivhost init in a temporary folder.
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

namespace hosttest {

class CompanyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto init = kivtest::runKivhost({"init", company});
    ASSERT_EQ(init.status, 0) << init.err;
  }
  kivtest::TempDir temp;
  std::string company = temp / "firma";
};

}  // namespace hosttest
