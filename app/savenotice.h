// The line that tells the player a file could not be saved: shown on the page where it happened, once a run.
#pragma once

class savenotice {
 public:
  // A save made on the page: a failure raises the line, unless it was shown
  // before in this run; a success while it shows puts it away for good.
  void saved(bool ok);
  // Whether the page shows the line now.
  bool showing() const { return now == phase::showing; }
  // The player left the page: a line shown there is not shown again.
  void left();

 private:
  enum class phase { waiting, showing, done };
  phase now = phase::waiting;
};
