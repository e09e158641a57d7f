// Counting a driven field's specials.
#include "specialcounter.h"

void specialcounter::sound(fieldsound s) {
  if (s == fieldsound::fireball) ++summary.fireballs;
  if (s == fieldsound::zombiekill) ++summary.zombiekills;
  if (s == fieldsound::icing) ++summary.icings;
}
