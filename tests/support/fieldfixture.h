// A test fixture with a field's rules alone: no window, no sound, no data files.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/fieldrules.h"
#include "support/fieldaccess.h"

// The rules' stream is seeded before each field is made. No host: no effect
// runs unless a test gives the field one.
class FieldFixture : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override;

  // A new field, for tables of cases.
  void fresh();

  std::unique_ptr<fieldrules> field;
  std::unique_ptr<fieldaccess> f;
};
