// A test fixture with a game field in a scratch folder whose effect presets make no particles.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/gamefield.h"
#include "support/gamefieldaccess.h"
#include "support/tempdir.h"

// The scratch folder is the working folder while the fixture lives: every
// preset a field loads exists and starts nothing, so no effect freezes a field
// built by hand. The rules' stream is seeded before each field is made.
class FieldFixture : public ::testing::Test {
 protected:
  FieldFixture();
  ~FieldFixture() override;
  void SetUp() override { fresh(); }
  void TearDown() override;

  // A new field in the same folder, for tables of cases.
  void fresh();

  std::unique_ptr<gamefield> field;
  std::unique_ptr<gamefieldaccess> f;

 private:
  TempDir folder;
  std::filesystem::path old;
};
