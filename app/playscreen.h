// Play: every player's field with its glow, the score beside it, and the play keys.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"

class kx_2d_effects;

class playscreen : public screen {
 public:
  // The effect level that draws the glow; versus draws it the same way.
  static constexpr int GLOWLEVEL = 2;
  // The glow fades by this part of a nominal frame's time step.
  static constexpr float GLOWFADE = 30.0f;
  // The glow's second, fainter layer is this part of the first.
  static constexpr float GLOWSECOND = 10.0f;

  // players, effects and altcontrols are the application's, read at every frame.
  playscreen(screencontext context, std::vector<player>& players, const std::unique_ptr<kx_2d_effects>& effects,
             const bool& altcontrols)
      : ctx(std::move(context)), players(players), effects(effects), altcontrols(altcontrols) {}

  // Escape pauses the game.
  static screenmove::outcome escape(const screenmove::position& at);
  // A play key as the player bound it (keys); nothing for a key bound to no action.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key, bool altcontrols,
                                                const controlbindings& keys);
  // A controller's press as the key it stands for, or 0: the player's buttons (buttons)
  // stand for the player's keys (keys), the stick steers, and Back is Escape.
  static int padkey(int padcode, bool altcontrols, const controlbindings& keys, const controlbindings& buttons);

  int state() const override { return RUNNING; }
  void draw(const screenmove::position& at, float sf) override;

 private:
  // With the most effects: the field's glowing picture, drawn aside before the background.
  void drawglowpass(player& p, float sf);
  // The field over the background, with what the glowing pass made.
  void drawfield(player& p, float sf);

  screencontext ctx;
  std::vector<player>& players;
  const std::unique_ptr<kx_2d_effects>& effects;
  const bool& altcontrols;
};
