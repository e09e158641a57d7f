// Versus: both players' wells side by side in the wide view, with each side's name, rounds, score and waiting zombies.
#pragma once

#include <memory>
#include <vector>

#include "app/gamedefs.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"
#include "app/versusshown.h"

class kx_2d_effects;
class kx_2d_sprite;
class versuslayout;

class versusscreen : public screen {
 public:
  // players (the left side's first), effects and shown are the application's, read at every frame.
  versusscreen(screencontext context, std::vector<player>& players, const std::unique_ptr<kx_2d_effects>& effects,
               const versusshown& shown);
  ~versusscreen() override;

  // Escape pauses the match. The play keys are the application's, two sets of them.
  static screenmove::outcome escape(const screenmove::position& at);

  int state() const override { return VERSUS; }
  bool wide() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;

  // The match as it stands: sf 0 draws it frozen (the pause and a round's result over it).
  void drawmatch(float sf);
  // A darker veil over the whole picture, for the texts of the screens drawn over the match.
  void veil() const;
  // Text in the big or the small font, centred across the picture.
  void centred(bool big, int y, const char* text, textcolour c) const;
  const versusshown& getshown() const { return shown; }

 private:
  void drawbackdrop(const versuslayout& layout) const;
  void drawmarks(const versuslayout& layout, int side) const;
  void drawtexts(const versuslayout& layout);
  void drawwells(const versuslayout& layout, float sf);
  // A square's outline, size pixels a side.
  void outline(int x, int y, int size, textcolour c) const;

  screencontext ctx;
  std::vector<player>& players;
  const std::unique_ptr<kx_2d_effects>& effects;
  const versusshown& shown;
  std::unique_ptr<kx_2d_sprite> zombie;  // the waiting zombies' small blobs
};
