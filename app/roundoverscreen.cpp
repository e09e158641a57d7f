// A round's result: its lines, where they stand, and Enter that goes on to the next round or the title.
#include "app/roundoverscreen.h"

#include "app/versusscreen.h"

namespace {

using action = screenmove::action;

constexpr int FIRSTY = 170;  // the first line; the big ones take BIGLINE, the small ones SMALLLINE
constexpr int BIGLINE = 44;
constexpr int SMALLLINE = 28;
constexpr int BIGLINES = 2;  // the winners' lines are big, the rest small

// Only sides 0 and 1 index names; any other side, as in a drawn round, gives an empty name instead
// of reading past the array.
std::string nameof(const versusshown& shown, int side) {
  return side == 0 || side == 1 ? shown.names[static_cast<std::size_t>(side)] : std::string();
}

}  // namespace

// After the deciding round, Enter goes to the title with totitle's resets; otherwise it returns to
// VERSUS with nextround, keeping the rest of the position.
screenmove::outcome roundoverscreen::enter(const screenmove::position& at, bool matchover) {
  if (matchover) return screenmove::totitle(at);
  return screenmove::to(at, VERSUS, {action::nextround});
}

screenmove::outcome roundoverscreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

std::vector<std::string> roundoverscreen::lines(const versusshown& shown, int leftscore, int rightscore) {
  std::vector<std::string> out;
  // A round counts as drawn when roundwinner names neither side.
  const bool draw = shown.roundwinner != 0 && shown.roundwinner != 1;
  out.push_back(draw ? "A drawn round" : nameof(shown, shown.roundwinner) + " wins the round");
  // This line stays in the list even when blank, so every later line keeps its place and colour
  // index.
  out.push_back(shown.matchover && !draw ? nameof(shown, shown.roundwinner) + " wins the match !" : std::string());
  out.push_back("Rounds  " + std::to_string(shown.roundswon[0]) + " : " + std::to_string(shown.roundswon[1]) + "   (" +
                std::to_string(shown.roundstowin) + " to win)");
  out.push_back("Scores  " + std::to_string(leftscore) + " : " + std::to_string(rightscore));
  // The braces are filled when drawn through ctx.prompt, so a controller player sees its button
  // instead of Enter.
  out.emplace_back(shown.matchover ? "Press {enter:Enter} to return to the title"
                                   : "Press {enter:Enter} for the next round");
  return out;
}

void roundoverscreen::draw(const screenmove::position& /*at*/, float /*sf*/) {
  match.drawmatch(0.0f);
  match.veil();
  const versusshown& shown = match.getshown();
  // A missing player counts as a score of 0.
  const int left = players.empty() ? 0 : players[0].score.getpoints();
  const int right = players.size() < 2 ? 0 : players[1].score.getpoints();
  int y = FIRSTY;
  int index = 0;
  for (const std::string& line : lines(shown, left, right)) {
    const bool big = index < BIGLINES;
    if (!line.empty()) {
      const std::string shownline = ctx.prompt(line.c_str());
      // Index 1 is the match-winner line, picked out in yellow.
      match.centred(big, y, shownline.c_str(), index == 1 ? YELLOWTEXT : WHITETEXT);
    }
    // y advances even past an empty line, so rows always sit at 170, 214, 258, 286 and 314.
    y += big ? BIGLINE : SMALLLINE;
    ++index;
  }
}
