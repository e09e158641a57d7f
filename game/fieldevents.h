// What happens in a field, in the field's own terms: cells and colours, never pixels or pictures.
#pragma once

// What became of one cell.
enum class cellchange {
  burst,   // a blob of a group burst; color is its colour
  dyed,    // a uni took a colour; color is the new one
  zombie,  // a zombie beside a burst was destroyed
  burnt,   // a fireball cleared a blob; color is its colour
};

struct cellevent {
  cellchange what;
  int x;  // the cell; row 0 is the bottom row
  int y;
  int color;
};

enum class specialkind { fireball, zombiekill, icing };

// A special combo fired at its level (1 or 2) from the cell of the combo
// that set it off; a fireball's cell is where it burns, kept inside the grid.
struct specialevent {
  specialkind kind;
  int level;
  int x;
  int y;
};

// A clearing scored points, counted from the cell of the group it started at.
struct pointsevent {
  int x;
  int y;
  int points;
};

// A message for the whole field: a new level (value: the level), panic, or a speed switch.
enum class fieldmessage { level, panic, speedswitch };

struct messageevent {
  fieldmessage kind;
  int value;
};
