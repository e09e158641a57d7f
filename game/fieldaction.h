// What a player can do to the falling pair, and the field call each one makes.
#pragma once

class fieldrules;

// One input of a player, a person's key or the computer's choice alike: the
// computer opponent and the headless driver act only through these.
enum class fieldaction { left, right, down, rotate, rotateback, drop, panic };

// What the game does on that input while it runs.
void apply(fieldrules& field, fieldaction action);
