/*
 * Carries the cloud copy to and from a named saved game of the games service. An operation first
 * opens a save, or lets the player pick one, and goes on in the callback. Whatever is read ends in
 * HandleReceivedSave, which keeps the copy in _tempGameData and has it compared with the profile;
 * SetLocalData later applies that same copy. A load that fails raises the finish event with Error,
 * while a failed save or deletion is only logged.
 */
#include "player/cloud/AndroidCloud.h"

#include "app/io/Serialization.h"
#include "app/util/DateTime.h"
#include "base/Log.h"
#include "base/Service.h"
#include "player/cloud/CloudCopy.h"
#include "player/cloud/CloudDelegate.h"

namespace Quorvel::Native::Crossplatform::Cloud {

namespace {

using Status = GamesService::Status;
using SavedGame = GamesService::SavedGame;

// The status indexes the array, so the names must keep the order of its enumerators, counted from
// zero.
const char* NameOf(Status status) {
  constexpr const char* kNames[] = {"Success", "AuthenticationError", "InternalError", "BadInputError", "UserClosedUI"};
  return kNames[static_cast<int>(status)];
}

void FailLoad() { CloudDelegate::InvokeOnFinish(ECloudStatusCode::Error); }

bool IsOpen(Status status) {
  if (status == Status::Success) {
    Log::Info("=== Ready to reading or writing saved game");
  } else {
    Log::Error("Android on save game opened exception : {}", NameOf(status));
  }
  return status == Status::Success;
}

// Takes the game by value, because its details are changed before the commit. An empty copy is
// allowed here, and DeleteSaveFromCloud relies on that.
void Commit(SavedGame game, const std::string& copy) {
  game.playedSeconds = 0;
  game.description = "Save game at " + DateTime::Now().ToString();
  Log::Info("Save game");
  Service<GamesService>().CommitSavedGame(game, Extension::IO::ToByteArray(copy),
                                          [](Status status, const SavedGame& written) {
                                            if (status == Status::Success) {
                                              Log::Info("{} successfully written", written.filename);
                                            } else {
                                              Log::Error("Android on save game written exception : {}", NameOf(status));
                                            }
                                          });
}

}  // namespace

std::unique_ptr<ICloud> CloudFactory::GetBehaviour() { return std::make_unique<AndroidCloud>(); }

void AndroidCloud::SaveToCloud(const std::string& gameName) {
  // The copy is made now: by the time the save has opened, the profile may be another account's.
  const std::string copy = CloudCopy::Make(CloudCopy::Parts::All);
  // The callback owns the copy and uses nothing of this object, so the write does not depend on
  // how long the object lives.
  Service<GamesService>().OpenSavedGame(gameName, [copy](Status status, const SavedGame& game) {
    if (!IsOpen(status)) return;
    Log::Info("=== Writing cloud game {}", game.filename);
    // The copy is empty for a local player who has no save. Nothing is committed then, and the
    // cloud keeps what it has.
    copy.empty() ? Log::Error("Save Data is null") : Commit(game, copy);
  });
}

void AndroidCloud::LoadFromCloud(const std::string& gameName, const std::string&) {
  Log::Info("=== Load from cloud");
  Service<GamesService>().OpenSavedGame(
      gameName, Bind(this, [this](Status status, const SavedGame& game) { IsOpen(status) ? Read(game) : FailLoad(); }));
}

void AndroidCloud::Read(const SavedGame& game) {
  Log::Info("=== Reading cloud game {}", game.filename);
  // The name is copied, since `game` is a reference that may be gone by the time the bytes arrive.
  const auto onBytes = [this, name = game.filename](Status status, const std::string& bytes) {
    if (status != Status::Success) {
      Log::Error("Can't load saved data {}", NameOf(status));
      return FailLoad();
    }
    // Noted before the check for emptiness: an empty save has been seen too, so WasRead must
    // answer true for it.
    if (CloudDelegate::instance) CloudDelegate::instance->NoteRead(name);
    if (bytes.empty()) {
      Log::Warning("Can't load saved data, length = 0");
      return FailLoad();
    }
    Log::Info("Load saved data completed ");
    // The callback may run after CloudDelegate's Attempt has returned, so a copy that cannot be
    // decoded is caught here. Uncaught, it would leave the load without a finish.
    try {
      HandleReceivedSave(Extension::IO::FromByteArray(bytes));
    } catch (const std::exception& error) {
      Log::Error("Can't load saved data {}", error.what());
      FailLoad();
    }
  };
  Service<GamesService>().ReadSavedGame(game, Bind(this, onBytes));
}

void AndroidCloud::DeleteSaveFromCloud(const std::string& gameName) {
  Log::Info("=== Starting to save an empty data to cloud");
  Service<GamesService>().OpenSavedGame(gameName, [](Status status, const SavedGame& game) {
    if (status != Status::Success) {
      Log::Warning("=== Android on save game opened exception : {}", NameOf(status));
      return;
    }
    Log::Info("=== Writing cloud game {}", game.filename);
    Log::Info("=== Trying to save an empty data to cloud");
    // Calls Commit directly, since SaveToCloud refuses an empty copy. A later load of this save
    // finds nothing in it and finishes with Error.
    Commit(game, "");
  });
}

void AndroidCloud::DisplaySavedGames() {
  const GamesService::Picker picker{.title = "Select saved game", .maxShown = 5, .canCreate = false, .canDelete = true};
  Service<GamesService>().PickSavedGame(
      picker, Bind(this, [this](Status status, const SavedGame& game) {
        // A picked save takes the same way as a loaded one. If the picker fails or is closed, that
        // is only logged and no finish is raised.
        status == Status::Success ? Read(game)
                                  : Log::Error("Android on save game selected exception : {}", NameOf(status));
      }));
}

void AndroidCloud::HandleReceivedSave(const std::string& byteString) {
  if (byteString.empty()) {
    Log::Error("Handle received save is EMPTY");
    return FailLoad();
  }
  // Stored before the comparison, because Compare may open the window where the player chooses,
  // and SetLocalData then needs this string.
  _tempGameData = byteString;
  CloudCopy::Compare(_tempGameData);
}

void AndroidCloud::SetLocalData() { CloudCopy::Apply(_tempGameData, CloudCopy::Parts::All); }

}  // namespace Quorvel::Native::Crossplatform::Cloud
