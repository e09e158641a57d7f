// The Controls page's waiting for a key or button: cancelling, ignoring, binding and refusing.
#include "app/keycapture.h"

#include <utility>

#include "app/keycodes.h"
#include "app/screenmove.h"

keycapture::keycapture(controlbindings& keys, controlbindings& buttons, controlbindings& player1,
                       controlbindings& player2, std::function<std::string(int)> keylabel)
    : keys(keys), buttons(buttons), player1(player1), player2(player2), keylabel(std::move(keylabel)) {}

void keycapture::start(bool forpad, int column) {
  asking = true;
  padasked = forpad;
  keycolumn = column;
  clearnote();
}

controlbindings& keycapture::keystable(int column) const {
  switch (column) {
    case screenmove::PLAYER1COLUMN: return player1;
    case screenmove::PLAYER2COLUMN: return player2;
    default: return keys;
  }
}

keycapture::answer keycapture::offer(const keypress& p, controlbindings::control marked) {
  if (!asking) return {verdict::ignored, marked};
  if (p.code == KEY_ESCAPE || p.code == KEY_PAD_BACK) return {verdict::cancelled, marked};
  // A key is asked for with the keyboard, a button with the controller; a held key repeating
  // is not a new choice.
  if (p.from != keypress::origin::press || p.pad != padasked) return {verdict::ignored, marked};
  controlbindings& column = padasked ? buttons : keystable(keycolumn);
  controlbindings::control holder = marked;
  // The versus players share the keyboard: neither may take a key of the other's.
  const controlbindings* rival = nullptr;
  if (!padasked && keycolumn == screenmove::PLAYER1COLUMN) rival = &player2;
  if (!padasked && keycolumn == screenmove::PLAYER2COLUMN) rival = &player1;
  const controlbindings::result result =
      rival != nullptr ? column.bind(marked, p.code, *rival, &holder) : column.bind(marked, p.code, &holder);
  const std::string name = padasked ? controlbindings::padlabel(p.code) : keylabel(p.code);
  const controlbindings::device rivalside = rival != nullptr ? rival->kind() : controlbindings::device::keyboard;
  said = controlbindings::note(marked, name, result, holder, rivalside);
  refusal = result != controlbindings::result::bound;
  asking = false;
  return {refusal ? verdict::refused : verdict::bound, holder};
}

void keycapture::tell(std::string text) {
  said = std::move(text);
  refusal = false;
}

void keycapture::clearnote() {
  said.clear();
  refusal = false;
}
