/*
 * Keeps a games account on disk: scores, achievements and the descriptions of saved games in one
 * state document, and the bytes of each save in a file of its own. Scores and saves need a
 * successful Authenticate first, and saves also need Activate with saved games switched on.
 * Whether a call succeeds is settled when it is made, Authenticate excepted, while its answer
 * follows on a later tick. The lists and the picker are shown as cards through Sandbox::Ask.
 */
#include "platform/sandbox/SandboxGames.h"

#include "base/Files.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Environment.h"

namespace {

constexpr const char* kState = "games";

// A save that nothing is known about yet gets no description and 0 seconds, so opening a new name
// works like opening an old one.
GamesService::SavedGame Described(const std::string& filename, const Json& state) {
  const Json& known = state.Path("savedGames/" + filename);
  return {filename, known.Path("description").TextOr(""), known.Path("playedSeconds").IntOr(0)};
}

}  // namespace

void SandboxGames::Activate(bool withSavedGames) { savedGames = withSavedGames; }

void SandboxGames::Authenticate(OnDone answer) {
  sandbox.Record("games", "authenticate");
  sandbox.Later([this, answer] {
    // Once signed in, the account stays so, even if the network goes or the setting is turned off.
    // Both are looked at when the answer falls due.
    signedIn = signedIn || (sandbox.online && Service<Environment>().Setting("gamesAccount").AsBool());
    Call(answer, signedIn);
  });
}

void SandboxGames::ReportScore(std::int64_t score, const std::string& leaderboardId, OnDone answer) {
  sandbox.Record("games", "reportScore", Json::Object({{"leaderboard", leaderboardId}, {"score", score}}));
  Report("scores", leaderboardId, static_cast<double>(score), answer);
}

void SandboxGames::ReportProgress(const std::string& achievementId, double percent, OnDone answer) {
  sandbox.Record("games", "reportProgress", Json::Object({{"achievement", achievementId}, {"percent", percent}}));
  Report("achievements", achievementId, percent, answer);
}

void SandboxGames::Report(const char* list, const std::string& id, double value, OnDone answer) {
  // Settled now, so a network that goes before the answer arrives does not change it. A refused
  // report stores nothing, but is still answered, with false.
  const bool accepted = signedIn && sandbox.online;
  if (accepted) {
    Json state = sandbox.LoadState(kState);
    Json& best = state.Edit(list).Edit(id);
    // Fractions are dropped and a lower value changes nothing: after 80, a report of 62.5 counts
    // as 62 and 80 stays. best refers into state, so the save has to come after this.
    best = std::max(best.IntOr(0), static_cast<int>(value));
    sandbox.SaveState(kState, state);
  }
  sandbox.Later([answer = std::move(answer), accepted] { Call(answer, accepted); });
}

void SandboxGames::ShowLeaderboard() {
  sandbox.Record("games", "showLeaderboard");
  ShowList("scores", "Leaderboard", "");
}

void SandboxGames::ShowAchievements() {
  sandbox.Record("games", "showAchievements");
  ShowList("achievements", "Achievements", "%");
}

void SandboxGames::ShowList(const char* list, const std::string& title, const char* unit) {
  std::vector<std::string> lines;
  // Before the first report there is no such list, and the card says so.
  if (const Json entries = sandbox.LoadState(kState).Path(list); entries.IsObject()) {
    for (const auto& [id, value] : entries.members())
      lines.push_back(fmt::format("{}: {}{}", id, value.AsText(), unit));
  }
  const Card card{
      .title = title, .text = lines.empty() ? "Nothing yet." : Text::Join(lines, "\n"), .choices = {"Close"}};
  // Closing the card has no effect. A scripted outcome for "games" is used up here, and then no
  // card appears.
  sandbox.Ask("games", card, [](Outcome) {});
}

// The first obstacle decides: not signed in, then a bad name, then no network or saved games
// switched off. The name has to survive URL encoding unchanged, so "a/b" is refused, and the ban
// on a leading dot rules out "..".
GamesService::Status SandboxGames::StatusOf(const std::string& filename) const {
  if (!signedIn) return Status::AuthenticationError;
  // The name holds an id that came from outside, and becomes a file's.
  if (filename.empty() || filename.starts_with('.') || Text::UrlEncode(filename) != filename)
    return Status::BadInputError;
  return savedGames && sandbox.online ? Status::Success : Status::InternalError;
}

void SandboxGames::OpenSavedGame(const std::string& filename, OnSavedGame answer) {
  sandbox.Record("cloud", "open", Json::Object({{"name", filename}}));
  // The scripted outcome is taken even if StatusOf would refuse anyway. Cancel and Failure both
  // end as InternalError.
  const bool fails = sandbox.TakeScripted("cloud").value_or(Outcome::Success) != Outcome::Success;
  const Status status = fails ? Status::InternalError : StatusOf(filename);
  const SavedGame game = Described(filename, sandbox.LoadState(kState));
  sandbox.Later([=] { Call(answer, status, game); });
}

void SandboxGames::ReadSavedGame(const SavedGame& game, OnBytes answer) {
  sandbox.Record("cloud", "read", Json::Object({{"name", game.filename}}));
  const Status status = StatusOf(game.filename);
  // A save that was never committed reads as Success with no bytes, which is how a new game looks.
  const std::string bytes = status == Status::Success ? Files::TryRead(FileOf(game.filename)).value_or("") : "";
  sandbox.Later([=] { Call(answer, status, bytes); });
}

void SandboxGames::CommitSavedGame(const SavedGame& game, const std::string& bytes, OnSavedGame answer) {
  const Json about = Json::Object({{"description", game.description}, {"playedSeconds", game.playedSeconds}});
  // Works on a copy, so that the name goes into the journal but not into the stored description.
  sandbox.Record("cloud", "commit", Json(about).Set("name", game.filename));
  Status status = StatusOf(game.filename);
  try {
    if (status == Status::Success) {
      // The bytes go first: if writing them throws, games.json still describes the earlier save,
      // and the caller gets InternalError.
      Files::Write(FileOf(game.filename), bytes);
      Json state = sandbox.LoadState(kState);
      state.Edit("savedGames").Set(game.filename, about);
      sandbox.SaveState(kState, state);
    }
  } catch (const Error&) {
    status = Status::InternalError;
  }
  sandbox.Later([=] { Call(answer, status, game); });
}

// A card has room for the first save only.
void SandboxGames::PickSavedGame(const Picker& picker, OnSavedGame answer) {
  sandbox.Record("cloud", "pick", Json::Object({{"title", picker.title}}));
  const auto files = Files::List(sandbox.folder / "cloud");
  const SavedGame game = files.empty() ? SavedGame() : Described(files.front().filename(), sandbox.LoadState(kState));
  Card card{.title = picker.title, .text = game.description, .choices = {"Cancel"}};
  // With a save the choices are its name and Cancel, so 0 picks it and 1 cancels. Without one
  // Cancel stands alone, as choice 0, and still counts as the last.
  if (!files.empty()) card.choices.insert(card.choices.begin(), game.filename);
  sandbox.Ask("cloud", card, [=](Outcome outcome) {
    Call(answer, outcome == Outcome::Success ? Status::Success : Status::UserClosedUI, game);
  });
}
