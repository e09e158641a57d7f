// The window's logic without a display: creation and release, failure texts, input, scaling, headless loads.
#include "engine/kx_2d_opengl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/kx_2d_contextlink.h"
#include "platform/windowsystem.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

using platform::BoxAnswer;
using platform::Message;
using platform::MessageKind;

// Records every call; the step named in failing answers false.
class FakeWindowSystem : public platform::WindowSystem {
 public:
  // Every step in order, with openwindow extended by its title, size and mode; tests compare this
  // list to check call order and what gets released.
  std::vector<std::string> calls;
  std::vector<std::string> boxes;  // "caption: text"
  // Name of the step that reports failure; an empty string makes every step succeed.
  std::string failing;
  // What fullscreenavailable reports; false makes the window object ask whether to use a window
  // instead.
  bool canfullscreen = true;
  // Answer to question boxes; boxes whose fallback is ok get ok no matter what this is.
  BoxAnswer answer = BoxAnswer::yes;
  std::deque<Message> queue;
  int clientwidth = 800;
  int clientheight = 600;

  // Records the call before judging it, so a failing step still shows in calls and the failure
  // test can find it and look at what came after it.
  bool step(const std::string& name) {
    calls.push_back(name);
    return name != failing;
  }
  bool startvideo() override { return step("startvideo"); }
  bool stopvideo() override { return step("stopvideo"); }
  bool fullscreenavailable() override { return canfullscreen; }
  // The name is pushed first by step and then extended in place, so the recorded entry starts with
  // "openwindow" and a prefix search can still find it.
  bool openwindow(const char* title, int width, int height, int, bool fullscreen) override {
    const bool ok = step("openwindow");
    calls.back() += std::string(" ") + title + " " + std::to_string(width) + "x" + std::to_string(height) +
                    (fullscreen ? " fullscreen" : " window");
    return ok;
  }
  bool closewindow() override { return step("closewindow"); }
  bool createcontext() override { return step("createcontext"); }
  bool makecurrent() override { return step("makecurrent"); }
  bool releasecurrent() override { return step("releasecurrent"); }
  bool deletecontext() override { return step("deletecontext"); }
  void showwindow() override { step("showwindow"); }
  void showcursor(bool on) override { step(on ? "showcursor" : "hidecursor"); }
  void swap() override { step("swap"); }
  // Reports the fixed client size held in clientwidth and clientheight.
  void clientsize(int& width, int& height) override {
    width = clientwidth;
    height = clientheight;
  }
  void resizewindow(int, int) override {}
  std::vector<unsigned char> icon;  // as last given: R, G, B, A, top row first
  int iconwidth = 0;
  int iconheight = 0;
  // Copies width × height × 4 bytes, so the test can compare the exact RGBA data the window object
  // handed over.
  void setwindowicon(const unsigned char* rgba, int width, int height) override {
    step("setwindowicon");
    icon.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    iconwidth = width;
    iconheight = height;
  }
  // Hands out queued messages first in, first out, and returns false once the queue is empty.
  bool peekmessage(Message& message) override {
    if (queue.empty()) return false;
    message = queue.front();
    queue.pop_front();
    return true;
  }
  void waitmessage(int) override {}
  // Appends the quit after anything already queued, so messages queued before the quit are still
  // handed out ahead of it.
  void postquit(int code) override {
    Message quit;
    quit.kind = MessageKind::quit;
    quit.code = code;
    queue.push_back(quit);
  }
  // Logs every box as "caption: text" so a test can compare which boxes appeared and in what
  // order.
  BoxAnswer messagebox(const char* text, const char* caption, platform::BoxButtons, platform::BoxIcon,
                       BoxAnswer fallback) override {
    boxes.push_back(std::string(caption) + ": " + text);
    return fallback == BoxAnswer::ok ? BoxAnswer::ok : answer;
  }
};

// The window object under test talks to the fake from construction to destruction.
struct UseWindowSystem {
  // Installs the fake as the window system for as long as this object lives, and removes it on
  // destruction.
  explicit UseWindowSystem(platform::WindowSystem* system) { kx_2d_opengl::setwindowsystem(system); }
  ~UseWindowSystem() { kx_2d_opengl::setwindowsystem(nullptr); }
};

// Members are destroyed in reverse order: gl goes first, while use still has the fake installed
// and before the fake itself goes, so the object's final calls still reach the fake.
class Window : public ::testing::Test {
 protected:
  // Runs before any member is destroyed, so every test ends with the window released even if an
  // assertion stopped it early.
  ~Window() override { gl.KillGLWindow(); }
  bool create() { return gl.CreateGLWindow("Wobblix 1.1.2", 800, 600, 16); }

  FakeWindowSystem fake;
  UseWindowSystem use{&fake};
  kx_2d_opengl gl;
};

using Calls = std::vector<std::string>;

// A successful open makes five calls in this order. Closing undoes the context before the window,
// and a second close makes no calls and shows no box.
TEST_F(Window, OpensInOrderAndClosesInReverse) {
  gl.setfullscreen(false);
  ASSERT_TRUE(create());
  EXPECT_TRUE(kx_2d_opengl::hascontext());
  EXPECT_EQ(fake.calls, (Calls{"startvideo", "openwindow Wobblix 1.1.2 800x600 window", "createcontext", "makecurrent",
                               "showwindow"}));
  EXPECT_EQ(gl.getWWidth(), 800);
  EXPECT_EQ(gl.getWHeight(), 600);
  fake.calls.clear();
  gl.KillGLWindow();
  EXPECT_FALSE(kx_2d_opengl::hascontext());
  EXPECT_EQ(fake.calls, (Calls{"releasecurrent", "deletecontext", "closewindow"}));
  // A second call has nothing left to release.
  fake.calls.clear();
  gl.KillGLWindow();
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_TRUE(fake.boxes.empty());
}

// Three open and close cycles start video only once. Video is stopped only when the object is
// destroyed, and a stop failure there still shows a shutdown box.
TEST(WindowObject, VideoIsStartedOnceAndStoppedWithTheObject) {
  FakeWindowSystem fake;
  UseWindowSystem use(&fake);
  {
    kx_2d_opengl gl;
    gl.setfullscreen(false);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(gl.CreateGLWindow("Wobblix 1.1.2", 800, 600, 16));
      gl.KillGLWindow();
    }
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "startvideo"), 1);
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "stopvideo"), 0);
    fake.failing = "stopvideo";
  }
  EXPECT_EQ(fake.calls.back(), "stopvideo");
  EXPECT_EQ(fake.boxes, Calls{"SHUTDOWN ERROR: Could not unregister Class"});
}

struct CreateFailure {
  const char* step;
  const char* box;
  Calls released;
};

class WindowCreateFailure : public Window, public ::testing::WithParamInterface<CreateFailure> {};

// Makes one step fail and checks that only the calls after it are undo steps, and that exactly one
// error box names the failure.
TEST_P(WindowCreateFailure, ReleasesWhatWasMadeAndSaysWhy) {
  const CreateFailure& c = GetParam();
  gl.setfullscreen(false);
  fake.failing = c.step;
  EXPECT_FALSE(create());
  EXPECT_FALSE(kx_2d_opengl::hascontext());
  // Matches by prefix, because the openwindow entry carries its title, size and mode after the
  // step name.
  const auto failed = std::find_if(fake.calls.begin(), fake.calls.end(),
                                   [&](const std::string& call) { return call.rfind(c.step, 0) == 0; });
  ASSERT_NE(failed, fake.calls.end());
  EXPECT_EQ(Calls(failed + 1, fake.calls.end()), c.released);
  EXPECT_EQ(fake.boxes, Calls{std::string("ERROR: ") + c.box});
}

// A failure before the window exists leaves nothing to undo. A context failure closes only the
// window. A makecurrent failure undoes all three steps in reverse. Each case is named after its
// step.
INSTANTIATE_TEST_SUITE_P(Steps, WindowCreateFailure,
                         ::testing::Values(CreateFailure{"startvideo", "No display could be opened: no display.", {}},
                                           CreateFailure{"openwindow", "Window Creation error", {}},
                                           CreateFailure{
                                               "createcontext", "Cant get rendering context", {"closewindow"}},
                                           CreateFailure{"makecurrent",
                                                         "Cant activate rendering context",
                                                         {"releasecurrent", "deletecontext", "closewindow"}}),
                         [](const auto& info) { return std::string(info.param.step); });

// A failing release step gets a shutdown box, and the remaining steps still run.
TEST_F(Window, ReleaseFailuresAreReportedAndSkipped) {
  gl.setfullscreen(false);
  ASSERT_TRUE(create());
  fake.failing = "deletecontext";
  fake.calls.clear();
  gl.KillGLWindow();
  EXPECT_EQ(fake.calls, (Calls{"releasecurrent", "deletecontext", "closewindow"}));
  EXPECT_EQ(fake.boxes, Calls{"SHUTDOWN ERROR: Release Rendering Context failed!"});
}

// In fullscreen the cursor is hidden right after the window opens, and it is shown again as the
// very first release step.
TEST_F(Window, FullScreenHidesTheCursorUntilReleased) {
  gl.setfullscreen(true);
  ASSERT_TRUE(create());
  EXPECT_EQ(fake.calls[1], "openwindow Wobblix 1.1.2 800x600 fullscreen");
  EXPECT_EQ(fake.calls[2], "hidecursor");
  fake.calls.clear();
  gl.KillGLWindow();
  EXPECT_EQ(fake.calls.front(), "showcursor");
}

// The yes answer turns fullscreen off for good, and the window opens in a window instead.
TEST_F(Window, RefusedFullScreenAnsweredYesOpensAWindow) {
  gl.setfullscreen(true);
  fake.canfullscreen = false;
  fake.answer = BoxAnswer::yes;
  ASSERT_TRUE(create());
  EXPECT_EQ(fake.boxes, Calls{"Question: The Fullscreen doesnt work. Window instead?"});
  EXPECT_FALSE(kx_2d_opengl::getfullscreen());
  EXPECT_EQ(fake.calls[1], "openwindow Wobblix 1.1.2 800x600 window");
  fake.calls.clear();
  gl.KillGLWindow();
  EXPECT_EQ(fake.calls.front(), "releasecurrent");  // the cursor was never hidden
}

// Answering no shows a second box, and start-up stops after starting video, before any window is
// opened.
TEST_F(Window, RefusedFullScreenAnsweredNoEndsStartUp) {
  gl.setfullscreen(true);
  fake.canfullscreen = false;
  fake.answer = BoxAnswer::no;
  EXPECT_FALSE(create());
  EXPECT_EQ(fake.boxes, (Calls{"Question: The Fullscreen doesnt work. Window instead?", "failed: Programm will exit"}));
  // Only startvideo ran, so no window or context was made and there is nothing to release.
  EXPECT_EQ(fake.calls, Calls{"startvideo"});
  EXPECT_FALSE(kx_2d_opengl::hascontext());
}

// The switch changes only the flag, and the next create uses it. That create's first call is
// openwindow, because video was already started by this object.
TEST_F(Window, SwitchingFullScreenTakesEffectAtTheNextWindow) {
  gl.setfullscreen(false);
  ASSERT_TRUE(create());
  gl.KillGLWindow();
  kx_2d_opengl::switchfullscreen();
  fake.calls.clear();
  ASSERT_TRUE(create());
  EXPECT_EQ(fake.calls[0], "openwindow Wobblix 1.1.2 800x600 fullscreen");
}

// Builds a key message. The repeat flag marks an auto-repeat keydown.
Message keymessage(MessageKind kind, int key, bool repeat = false) {
  Message m;
  m.kind = kind;
  m.key = key;
  m.repeat = repeat;
  return m;
}

// getkey is an edge that reading clears, and a repeat keydown sets it again. getkeyhold follows
// the key's level until the keyup.
TEST_F(Window, HeldKeyReadsOncePerPressAndRepeat) {
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 37));
  EXPECT_TRUE(gl.getkey(37));
  EXPECT_FALSE(gl.getkey(37));
  EXPECT_TRUE(gl.getkeyhold(37));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 37, true));
  EXPECT_TRUE(gl.getkey(37));
  EXPECT_FALSE(gl.getkey(37));
  EXPECT_TRUE(gl.getkeyhold(37));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keyup, 37));
  EXPECT_FALSE(gl.getkeyhold(37));
  EXPECT_FALSE(gl.getkey(37));
}

TEST_F(Window, QuickTapLastsUntilTheEndOfTheNextFrame) {
  // Let go before the frame: the frame still reads it once.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 80));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keyup, 80));
  EXPECT_FALSE(gl.getkeyhold(80));
  EXPECT_TRUE(gl.getkey(80));
  EXPECT_FALSE(gl.getkey(80));
  kx_2d_opengl::endkeyframe();

  // Nobody read it during that frame: it is gone after it, and cannot act later.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 65));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keyup, 65));
  kx_2d_opengl::endkeyframe();
  EXPECT_FALSE(gl.getkey(65));

  // Pressed again before the frame ends: a held key, kept.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 66));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keyup, 66));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 66));
  kx_2d_opengl::endkeyframe();
  EXPECT_TRUE(gl.getkey(66));
}

// Events come out in the order received, including the keyup and the repeat.
TEST_F(Window, KeyEventsComeInTheOrderMadeAndOnlyOnce) {
  // Left then Up within one frame: read in that order, whatever their codes' order.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 38));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 37));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keyup, 38));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 37, true));
  // Code 300 is out of range, so it is not queued; that is why four events come back and not five.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 300));
  const auto events = kx_2d_opengl::takekeyevents();
  ASSERT_EQ(events.size(), 4U);
  const int keys[] = {38, 37, 38, 37};
  const bool downs[] = {true, true, false, true};
  const bool repeats[] = {false, false, false, true};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].key, keys[i]) << i;
    EXPECT_EQ(events[i].down, downs[i]) << i;
    EXPECT_EQ(events[i].repeat, repeats[i]) << i;
  }
  // Taking events empties the queue, so no event is handed out twice.
  EXPECT_TRUE(kx_2d_opengl::takekeyevents().empty());
  // Events nobody took during a frame are gone after it.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 65));
  kx_2d_opengl::endkeyframe();
  EXPECT_TRUE(kx_2d_opengl::takekeyevents().empty());
}

// The frame end clears an unread press only for a key that is already up; a held key keeps its
// pending press.
TEST_F(Window, KeyStillHeldAtTheEndOfAFrameStaysPending) {
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 13));
  kx_2d_opengl::endkeyframe();
  EXPECT_TRUE(gl.getkey(13));
}

// Codes outside 0 to 255 neither set any state nor read true.
TEST_F(Window, CodesOutOfRangeReadFalseAndChangeNothing) {
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 256));
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, -1));
  // 255 is the top valid code, so this press is kept and read below.
  kx_2d_opengl::WndProc(keymessage(MessageKind::keydown, 255));
  for (int key : {-1, 256, 1000, -1000}) {
    EXPECT_FALSE(gl.getkey(key)) << key;
    EXPECT_FALSE(gl.getkeyhold(key)) << key;
  }
  for (int key = 0; key < 255; ++key) EXPECT_FALSE(gl.getkeyhold(key)) << key;
  EXPECT_TRUE(gl.getkey(255));
  Message press;
  press.kind = MessageKind::buttondown;
  press.button = 2;
  // Button 2 is ignored here: it sets no state, and neither button 0 nor button 1 becomes held.
  kx_2d_opengl::WndProc(press);
  for (int button : {-1, 2}) {
    EXPECT_FALSE(gl.getmbutton(button));
    EXPECT_FALSE(gl.getmbuttonhold(button));
  }
  EXPECT_FALSE(gl.getmbuttonhold(0));
  EXPECT_FALSE(gl.getmbuttonhold(1));
}

TEST_F(Window, MouseButtonsHaveEdgeAndLevelReadings) {
  Message m;
  m.kind = MessageKind::buttondown;
  m.button = 1;
  kx_2d_opengl::WndProc(m);
  EXPECT_TRUE(gl.getmbutton(1));
  EXPECT_FALSE(gl.getmbutton(1));
  EXPECT_TRUE(gl.getmbuttonhold(1));
  EXPECT_FALSE(gl.getmbuttonhold(0));
  m.kind = MessageKind::buttonup;
  kx_2d_opengl::WndProc(m);
  EXPECT_FALSE(gl.getmbuttonhold(1));
}

// Only the minimised flag of an activate message sets the active state: true stops it and false
// restores it.
TEST_F(Window, MinimisingStopsTheGameAndLosingFocusDoesNot) {
  Message m;
  m.kind = MessageKind::activate;
  m.minimised = true;
  kx_2d_opengl::WndProc(m);
  EXPECT_FALSE(gl.getactive());
  m.minimised = false;
  kx_2d_opengl::WndProc(m);
  EXPECT_TRUE(gl.getactive());
}

// The close message is handed back to the caller and posts a quit with code 0. The quit goes
// behind the key already queued, so the key is dispatched first and the quit comes third.
TEST_F(Window, ClosingQueuesQuitWithCodeZeroWhichIsHandedBack) {
  Message close;
  close.kind = MessageKind::close;
  Message key = keymessage(MessageKind::keydown, 13);
  fake.queue = {close, key};
  Message taken;
  ASSERT_TRUE(kx_2d_opengl::peekmessage(taken));
  EXPECT_EQ(taken.kind, MessageKind::close);
  ASSERT_TRUE(kx_2d_opengl::peekmessage(taken));
  EXPECT_TRUE(gl.getkey(13));  // dispatched to the window procedure
  ASSERT_TRUE(kx_2d_opengl::peekmessage(taken));
  EXPECT_EQ(taken.kind, MessageKind::quit);
  EXPECT_EQ(taken.code, 0);
  // With the queue empty the call returns false and leaves the message's kind as none.
  EXPECT_FALSE(kx_2d_opengl::peekmessage(taken));
  EXPECT_EQ(taken.kind, MessageKind::none);
}

// Client size first, then the expected viewport, whose y is measured up from the client's bottom
// edge.
struct Scaling {
  int width, height;
  int x, y, w, h;  // the game picture's viewport, from the bottom-left
};

class PictureScaling : public Window, public ::testing::WithParamInterface<Scaling> {};

TEST_P(PictureScaling, KeepsTheAspectCentredWithBars) {
  const Scaling& c = GetParam();
  Message size;
  size.kind = MessageKind::size;
  size.width = c.width;
  size.height = c.height;
  kx_2d_opengl::WndProc(size);
  EXPECT_EQ(gl.getWWidth(), c.width);
  // A height of 0 is stored as 1. The test stops after this check, since there is no picture to
  // aim the mouse at.
  EXPECT_EQ(gl.getWHeight(), c.height == 0 ? 1 : c.height);
  EXPECT_EQ(kx_2d_opengl::viewportx(), c.x);
  EXPECT_EQ(kx_2d_opengl::viewporty(), c.y);
  // Mouse positions come back in game coordinates: the picture's corners.
  if (c.height == 0) return;
  Message move;
  move.kind = MessageKind::other;
  move.mousex = c.x;
  // Mouse y is measured down from the top, so the picture's top edge is at height − y − h. For
  // 400×400 that is 400 − 50 − 300 = 50, which maps to game y 0.
  move.mousey = c.height - c.y - c.h;
  kx_2d_opengl::WndProc(move);
  EXPECT_EQ(gl.getmousex(), 0);
  EXPECT_EQ(gl.getmousey(), 0);
  move.mousex = c.x + c.w;
  move.mousey = c.height - c.y;
  kx_2d_opengl::WndProc(move);
  EXPECT_EQ(gl.getmousex(), 800);
  EXPECT_EQ(gl.getmousey(), 600);
}

// For 1920×1080 the picture is 1080 × 4/3 = 1440 wide, centred at (1920 − 1440)/2 = 240. For
// 1280×1024 it is 1280 × 3/4 = 960 tall, at (1024 − 960)/2 = 32 from the bottom.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureScaling,
                         ::testing::Values(Scaling{800, 600, 0, 0, 800, 600}, Scaling{1920, 1080, 240, 0, 1440, 1080},
                                           Scaling{400, 400, 0, 50, 400, 300}, Scaling{1024, 768, 0, 0, 1024, 768},
                                           Scaling{1280, 1024, 0, 32, 1280, 960}, Scaling{800, 0, 399, 0, 1, 1}));

// The window's icon: read from a picture once, handed over top row first to every window made.
struct IconFile {
  // Bits per pixel of the written picture, and whether it is run-length encoded.
  int bits;
  bool rle;
};

class WindowIcon : public Window, public ::testing::WithParamInterface<IconFile> {};

TEST_P(WindowIcon, GoesToEveryNewWindowTopRowFirst) {
  TempDir dir;
  // Rows and columns all differ, so a flipped or mirrored picture shows.
  Picture picture(3, 2);
  picture.at(0, 0) = {255, 0, 0, 255};
  picture.at(1, 0) = {0, 255, 0, 128};
  picture.at(2, 0) = {0, 0, 255, 0};
  picture.at(0, 1) = {10, 20, 30, 255};
  picture.at(1, 1) = {40, 50, 60, 64};
  picture.at(2, 1) = {70, 80, 90, 255};
  // The icon is read here, before any window exists; creating the window then hands over the
  // stored pixels.
  writetga(dir.file("icon.tga"), picture, GetParam().bits, GetParam().rle);
  ASSERT_TRUE(gl.seticon(dir.file("icon.tga").c_str()));

  gl.setfullscreen(false);
  ASSERT_TRUE(create());
  // The icon belongs to the window before the player sees it.
  const auto at = [&](const char* call) { return std::find(fake.calls.begin(), fake.calls.end(), call); };
  ASSERT_NE(at("setwindowicon"), fake.calls.end());
  EXPECT_LT(at("setwindowicon"), at("showwindow"));
  EXPECT_EQ(fake.iconwidth, 3);
  EXPECT_EQ(fake.iconheight, 2);
  std::vector<unsigned char> expected;
  for (const Picture::Pixel& p : picture.pixels) {
    // A 24-bit file has no alpha channel, so every pixel is expected to arrive with alpha 255.
    expected.insert(expected.end(), {p[0], p[1], p[2], GetParam().bits == 32 ? p[3] : std::uint8_t{255}});
  }
  EXPECT_EQ(fake.icon, expected);

  // A display switch makes a new window, which gets the icon again.
  gl.KillGLWindow();
  fake.calls.clear();
  fake.icon.clear();
  ASSERT_TRUE(create());
  // The second window gets the icon exactly once, from the pixels kept earlier, and the data is
  // unchanged.
  EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "setwindowicon"), 1);
  EXPECT_EQ(fake.icon, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowIcon,
                         ::testing::Values(IconFile{32, false}, IconFile{32, true}, IconFile{24, false},
                                           IconFile{24, true}));

// No picture, or one the decoder refuses: the window opens with the desktop's default icon,
// and an icon read before is not kept.
TEST_F(Window, NoIconFromAMissingOrRefusedPicture) {
  // A good icon is loaded first, so the checks below show that a failed load also discards the
  // icon read before.
  TempDir dir;
  writetga(dir.file("icon.tga"), Picture(4, 4), 32);
  ASSERT_TRUE(gl.seticon(dir.file("icon.tga").c_str()));
  // A colour-mapped picture (type 1) is not one the game reads.
  writefile(dir.file("mapped.tga"), tgaheader(1, 4, 4, 8) + std::string(16, '\0'));
  for (const std::string& path : {dir.file("missing.tga"), dir.file("mapped.tga")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(gl.seticon(path.c_str()));
    gl.setfullscreen(false);
    fake.calls.clear();
    ASSERT_TRUE(create());
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "setwindowicon"), 0);
    gl.KillGLWindow();
  }
}

// A part made without a context draws through the window object alive at each use, and
// through the headless context once it is gone: the application's screens outlive the window.
TEST(ContextLink, FollowsTheLiveWindowAndFallsBackWithoutOne) {
  FakeWindowSystem fake;
  UseWindowSystem use(&fake);
  // A link made without a context follows whichever window object is alive at each get(), and
  // falls back to the headless context when none is.
  const kx_2d_contextlink unbound;
  kx_2d_context& headless = unbound.get();
  EXPECT_FALSE(headless.hascontext());
  {
    kx_2d_opengl gl;
    gl.setfullscreen(false);
    // The link already points at the new object's context before any window is created.
    EXPECT_EQ(&unbound.get(), &gl.context());
    ASSERT_TRUE(gl.CreateGLWindow("Wobblix 1.1.2", 800, 600, 16));
    EXPECT_TRUE(unbound.get().hascontext());
    // Only the window object's context is told that a GL context now exists; the headless context
    // still has none.
    EXPECT_FALSE(headless.hascontext());
    gl.KillGLWindow();
  }
  // Once the window object is destroyed, the link returns the same headless context as before.
  EXPECT_EQ(&unbound.get(), &headless);
  kx_2d_context own;
  // A link bound to a context always returns that context.
  EXPECT_EQ(&kx_2d_contextlink(own).get(), &own);
}

// Every GL context gets a number never given before, also by another window object, so that a
// texture record from a gone context cannot pass for one of the next.
TEST(ContextLink, EveryGLContextHasANewNumber) {
  // Two window objects with two windows each give four numbers.
  FakeWindowSystem fake;
  UseWindowSystem use(&fake);
  std::vector<unsigned> numbers;
  for (int window = 0; window < 2; ++window) {
    kx_2d_opengl gl;
    gl.setfullscreen(false);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(gl.CreateGLWindow("Wobblix 1.1.2", 800, 600, 16));
      numbers.push_back(gl.context().contextid());
      gl.KillGLWindow();
      // Closing the window resets the number to 0, so 0 means there is no GL context.
      EXPECT_EQ(gl.context().contextid(), 0u);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  // After sorting, any duplicate would sit next to its twin, so no equal neighbours means all four
  // numbers differ.
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0u), 0);
}

// Without a window: pictures are decoded for their sizes, no GL texture is made.
TEST(Headless, TextureLoadsKnowTheSizeButMakeNoTexture) {
  // Decoding gives the picture's size, while no texture name is made and no pixels are kept.
  ASSERT_FALSE(kx_2d_opengl::hascontext());
  TempDir dir;
  writetga(dir.file("sheet.tga"), Picture(128, 64), 24, true);
  Texture texture;
  ASSERT_TRUE(kx_2d_opengl::loadlineartexture(&texture, dir.file("sheet.tga").c_str()));
  EXPECT_EQ(texture.width, 128);
  EXPECT_EQ(texture.height, 64);
  EXPECT_EQ(texture.texname, 0u);
  EXPECT_EQ(texture.pixels, nullptr);
  EXPECT_EQ(kx_2d_opengl::livetextures(), 0);
  // A missing file still counts as success, and loads the placeholder picture, which is 2 pixels
  // wide.
  ASSERT_TRUE(kx_2d_opengl::loadnearesttexture(&texture, dir.file("missing.tga").c_str()));
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(texture.pixels, nullptr);
  kx_2d_opengl::releasetexture(&texture);
  // Releasing keeps the recorded size, but the record can no longer be drawn.
  EXPECT_EQ(texture.width, 2);
  EXPECT_FALSE(kx_2d_opengl::drawable(texture));
}

}  // namespace
