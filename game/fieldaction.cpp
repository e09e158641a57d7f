// The field calls behind each player input.
#include "game/fieldaction.h"

#include "game/fieldrules.h"

void apply(fieldrules& field, fieldaction action) {
  switch (action) {
    // fieldrules::move reads 2 as left, 1 as right and 0 as one step down; any other number does
    // nothing.
    case fieldaction::left: field.move(2); break;
    case fieldaction::right: field.move(1); break;
    case fieldaction::down: field.move(0); break;
    case fieldaction::rotate: field.rotate(); break;
    case fieldaction::rotateback: field.rotateback(); break;
    // The pair lands at once on its columns' stacks.
    case fieldaction::drop: field.down(); break;
    case fieldaction::panic: field.activatepanik(); break;
  }
}
