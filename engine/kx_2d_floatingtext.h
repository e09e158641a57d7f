// Up to 32 short-lived texts that move, grow and expire, drawn each frame with a writer.
#pragma once

class kx_2d_writer;

class kx_2d_floatingtext {
 public:
  static constexpr int SLOTS = 32;
  static constexpr int TEXTLENGTH = 128;  // with the terminator

  kx_2d_floatingtext();
  ~kx_2d_floatingtext();

  // Adds a text (its first 127 characters); ignored when all 32 slots are in use.
  void loadtext(const char* text, float scale, float life, float x, float y, float vx, float vy, float grow, float r,
                float g, float b, float a);
  // Ages, moves and prints every live text in the order added; a text whose life runs out is
  // printed once more, then dropped with the later ones moving down.
  void draw(const float& speedfactor, kx_2d_writer& writer);
  void unloadall() { count = 0; }

  int getcount() const { return count; }
  const char* gettext(int slot) const { return texts[slot]; }
  float getx(int slot) const { return motion[slot][0]; }
  float gety(int slot) const { return motion[slot][1]; }
  float getscale(int slot) const { return scale[slot]; }
  float getlife(int slot) const { return life[slot]; }

 private:
  void removeslot(int slot);

  char texts[SLOTS][TEXTLENGTH];
  float scale[SLOTS];
  float grow[SLOTS];
  float color[SLOTS][4];
  float life[SLOTS];
  float motion[SLOTS][4];  // x, y, vx, vy
  int count = 0;
};
