// The Controls page's waiting for a key or button: cancelling, ignoring, binding and refusing.
#include "app/keycapture.h"

#include <utility>

#include "app/keycodes.h"

keycapture::keycapture(controlbindings& keys, controlbindings& buttons, std::function<std::string(int)> keylabel)
    : keys(keys), buttons(buttons), keylabel(std::move(keylabel)) {}

void keycapture::start(bool forpad) {
  asking = true;
  padasked = forpad;
  clearnote();
}

keycapture::answer keycapture::offer(const keypress& p, controlbindings::control marked) {
  if (!asking) return {verdict::ignored, marked};
  if (p.code == KEY_ESCAPE || p.code == KEY_PAD_BACK) return {verdict::cancelled, marked};
  // A key is asked for with the keyboard, a button with the controller; a held key repeating
  // is not a new choice.
  if (p.from != keypress::origin::press || p.pad != padasked) return {verdict::ignored, marked};
  controlbindings& column = padasked ? buttons : keys;
  controlbindings::control holder = marked;
  const controlbindings::result result = column.bind(marked, p.code, &holder);
  const std::string name = padasked ? controlbindings::padlabel(p.code) : keylabel(p.code);
  said = controlbindings::note(marked, name, result, holder);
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
