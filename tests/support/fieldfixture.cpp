// Making fields' rules for tests.
#include "support/fieldfixture.h"

#include "services/kx_random.h"

void FieldFixture::TearDown() {
  // The view refers to the field, so it goes before the field.
  f.reset();
  field.reset();
}

void FieldFixture::fresh() {
  f.reset();
  // Seeded before each field is built, so every fresh field starts the rules' stream from the same
  // point.
  kx_random::rules().seed(1);
  field = std::make_unique<fieldrules>();
  f = std::make_unique<fieldaccess>(*field);
}
