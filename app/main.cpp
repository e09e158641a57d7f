// Program entry: read the options, find the data tree and the player's folders, run the application.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "app/gamedefs.h"
#include "app/gamepaths.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "particles/kx_2d_presetfiles.h"
#include "platform/memory.h"
#include "platform/sdlwindowsystem.h"
#include "platform/virtualpad.h"

int main(int argc, char** argv) {
  platform::keepfreedmemory();
  const commandline line = commandline::parse(argc, argv);
  switch (line.what) {
    case commandline::action::help: std::fputs(commandline::usage(), stdout); return 0;
    case commandline::action::version: std::printf("%s\n", VERSIONTITLE); return 0;
    case commandline::action::wrong:
      std::fprintf(stderr, "wobblix: unknown option '%s'\n%s", line.wrongargument.c_str(), commandline::usage());
      return 2;
    case commandline::action::play: break;
  }

  std::vector<std::string> looked;
  const std::optional<gamepaths> paths = gamepaths::find(gamepaths::fromprocess(), looked);
  if (!paths) {
    std::string folders;
    for (const std::string& folder : looked) folders += (folders.empty() ? "" : ", ") + folder;
    std::fprintf(stderr, "wobblix: the game's data (tex/, gfx/, snd/, mus/) is missing; looked in %s\n",
                 folders.c_str());
    return 1;
  }
  // An installed game never writes into its data folder, whoever owns it.
  kx_2d_presetfiles::setdefaulttidying(paths->portable() ? kx_2d_presetfiles::Tidying::rewrite
                                                         : kx_2d_presetfiles::Tidying::leave);

  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  wobbmain app(*paths, line.fullscreen);
#ifdef WOBBLIX_TESTHOOKS
  // Only wobblix_testhooks, the tests' copy that is never installed, reads these: each acts
  // on whatever path it is given.
  if (const char* path = std::getenv("WOBBLIX_TESTPAD")) platform::virtualpad::setpipe(path);
  if (const char* path = std::getenv("WOBBLIX_FRAMELOG")) app.logframes(path);
  if (const char* path = std::getenv("WOBBLIX_MOVELOG")) app.logmoves(path);
#endif
  if (!app.init()) return 1;
  while (app.mainloop()) {
  }
  return app.getwparam();
}
