// Program entry: read the options, find the data tree and the player's folders, run the application.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "app/gamedefs.h"
#include "app/gamepaths.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "platform/sdlwindowsystem.h"

int main(int argc, char** argv) {
  // Every frame frees what the GL driver allocated for it, and by default the
  // C library hands that memory back to the system, so the next frame faults
  // it in again: thousands of page faults a second. Keeping it costs a few MB.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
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
  std::string error;
  if (!paths->makefolders(error)) {
    std::fprintf(stderr, "wobblix: settings and scores cannot be saved: %s\n", error.c_str());
  }
  paths->removestale();

  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  wobbmain app(*paths, line.fullscreen);
  if (!app.init()) return 1;
  while (app.mainloop()) {
  }
  return app.getwparam();
}
