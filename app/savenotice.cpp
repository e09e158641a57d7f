// Once a run: a player who has seen that saving fails needs no reminder at every change.
#include "app/savenotice.h"

void savenotice::saved(bool ok) {
  if (now == phase::waiting && !ok) {
    now = phase::showing;
  } else if (now == phase::showing && ok) {
    now = phase::done;
  }
}

void savenotice::left() {
  if (now == phase::showing) now = phase::done;
}
