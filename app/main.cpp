// Program entry: make the application, run its loop, end with the quit message's code.
#include "app/wobbmain.h"

int main() {
  wobbmain app;
  if (!app.init()) return 1;
  while (app.mainloop()) {
  }
  return app.getwparam();
}
