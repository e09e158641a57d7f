// The list of pictures the game loads and the painter of each.
#include "pictures.h"

#include "background.h"
#include "blobs.h"
#include "fonts.h"
#include "hud.h"
#include "sprites.h"
#include "tgafile.h"
#include "title.h"

namespace pictures {

// Every picture lands in root + "/tex/" under the name given here; the sprite names already carry
// their ".tga" ending, so they are appended as they stand.
void write_all(const std::string& root) {
  const std::string tex = root + "/tex/";
  // The three colours are each written twice: as a plain sheet, then as a sheet with the second
  // argument true, under the "symbol" name.
  tgafile::write(tex + "redblob.tga", blobs::sheet(blobs::colour::red), true);
  tgafile::write(tex + "yellowblob.tga", blobs::sheet(blobs::colour::yellow), true);
  tgafile::write(tex + "blueblob.tga", blobs::sheet(blobs::colour::blue), true);
  tgafile::write(tex + "redblobsymbol.tga", blobs::sheet(blobs::colour::red, true), true);
  tgafile::write(tex + "yellowblobsymbol.tga", blobs::sheet(blobs::colour::yellow, true), true);
  tgafile::write(tex + "blueblobsymbol.tga", blobs::sheet(blobs::colour::blue, true), true);
  tgafile::write(tex + "uniblob.tga", blobs::uniblob(), true);
  tgafile::write(tex + "zombieblob.tga", blobs::zombieblob(), true);
  tgafile::write(tex + "kxm.tga", hud::speeddial(), true);
  tgafile::write(tex + "panik.tga", hud::panik(), true);
  tgafile::write(tex + "sweapon.tga", hud::sweapon(), true);
  // The background is the only picture that passes false as the last argument to tgafile::write;
  // every other picture passes true.
  tgafile::write(tex + "bg.tga", background::picture(), false);
  tgafile::write(tex + "title.tga", title::picture(), true);
  tgafile::write(tex + "font.tga", fonts::small(), true);
  for (const auto& p : sprites::all()) tgafile::write(tex + p.name, p.picture, true);
  tgafile::write(tex + "fontbig.tga", fonts::big(), true);
}

}  // namespace pictures
