// How a drawing part reaches its render context: the one it was given, or the current window's.
#pragma once

class kx_2d_context;

// Parts made with a render context keep it; the game makes every part so. Tools and tests may
// make theirs without one, and for them the current window's context (kx_2d_opengl::current()) is
// looked up at each use, so that a part outliving the window object draws nothing.
class kx_2d_contextlink {
 public:
  // The current window's, at each use.
  kx_2d_contextlink() = default;
  // That one, always; it must outlive the part. Implicit, so a part is handed its context as is.
  kx_2d_contextlink(kx_2d_context& context) : given(&context) {}  // NOLINT(google-explicit-constructor)

  kx_2d_context& get() const;

 private:
  kx_2d_context* given = nullptr;
};
