/*
 * Answers the game's web requests on this computer. For /game.php the form, the time and the keys
 * are gathered on the game's side, and the rest runs as a job on the server's side: the saved
 * state is loaded, a GameServer is built on it, a table picks the method, and a changed state is
 * saved. A GameServer lives for one request, so what one request leaves for the next is the saved
 * state, while the catalog is shared by them all.
 */
#include "platform/sandbox/server/GameServer.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/FormSignature.h"

namespace {

constexpr const char* kState = "server";
// How long the catalog's download takes, about what a bundle of its size would take from a real server.
constexpr int kDownloadTicks = 15;

void Note(Sandbox& sandbox, const std::string& call, const HttpRequest& request, const Form& form) {
  Json args = Json::Object({{"host", request.host()}});
  for (const auto& [name, value] : form.fields) args.Set(name, value);
  // Replaces the raw text set by the loop with parsed JSON, so that the journal shows the log's
  // structure instead of one escaped string.
  if (call == "mobile_log/send") args.Set("data", Json::TryParse(form.Get("data")));
  sandbox.Record("server", call, args);
}

HttpResponse Finished(int status, std::string body) {
  HttpResponse response;
  response.Finish(status, std::move(body));
  return response;
}

}  // namespace

void GameServer::Serve(Sandbox& sandbox) {
  // The server's machine alone reads and writes its state and its catalogs, each request in the order it was sent.
  const auto catalog = std::make_shared<ServedCatalog>(Service<Environment>().packagedFolder);
  // The state is loaded anew at each call, so a request sees what the one before it saved. The
  // shared pointer keeps the catalog alive as long as a handler holds it.
  const auto open = [&sandbox, catalog](Sent sent) {
    return GameServer(*catalog, FromJson<ServerState>(sandbox.LoadState(kState)), std::move(sent));
  };
  // RunningEvents needs just the state and the time, so the form and keys stay empty. If it moves
  // the events' first day, that change is lost with this temporary server; a sync saves it.
  const auto dates = [open](std::int64_t now) { return open({.now = now}).RunningEvents(); };

  // A real server has its catalogs read and its downloads ready before anyone asks. Both start at the first tick,
  // before the first picture: a thread made while the game draws can wait many milliseconds for the memory that the
  // pages are decoded into.
  sandbox.Later([&sandbox, catalog, dates] {
    // The time is read here, on the game's side, and travels with the job.
    sandbox.OnServer([catalog, dates, now = Sent::Now().now] {
      try {
        catalog->Prepare(dates(now));
      } catch (const std::exception& error) {
        // A failure costs only the head start, because /game.php prepares the catalog again before
        // it answers.
        Log::Warning("The sandbox's server cannot read its state: {}", error.what());
      }
    });
  });
  sandbox.Serve("/game.php", [&sandbox, open, catalog, dates](const HttpRequest& request, HttpResponse& response) {
    if (!request.form) return response.Finish(405, "");
    Note(sandbox, request.form->Get("method") + "/" + request.form->Get("action"), request, *request.form);
    const auto work = [&sandbox, open, catalog, dates, sent = Sent::Now(*request.form)] {
      // A sync will soon name the catalog's download; the dates may have moved on since the first tick.
      catalog->Prepare(dates(sent.now));
      GameServer server = open(sent);
      // The order of the three matters: Answer changes the state, so the copies must be taken on
      // either side of it.
      const Json before = ToJson(server.state), answer = server.Answer(), after = ToJson(server.state);
      // A refused request may have changed part of the state before it threw; skipping the save
      // drops those changes together.
      if (after != before && !answer.Has("error")) sandbox.SaveState(kState, after);
      // A refusal also goes out with status 200, and the game finds the "error" in the body.
      return Finished(200, Json::Object({{"response", answer}}).Compact());
    };
    sandbox.AnswerBeside(sandbox.OnServer(work), 1);
  });

  sandbox.Serve("/catalog/", [&sandbox, catalog, dates](const HttpRequest& request, HttpResponse&) {
    // The download of the dates that the server names now, or none.
    const auto lookUp = [catalog, dates, path = request.path(), now = Sent::Now().now] {
      const auto running = dates(now);
      // The name is compared with that of the running dates, so a link to an earlier bundle gets a
      // 404 and not other contents under the old name.
      return path == "/catalog/" + catalog->FileName(running) ? std::optional(catalog->Packed(running)) : std::nullopt;
    };
    const auto found = sandbox.OnServer(lookUp);
    // The game downloads the bundle meanwhile, as it would from a real server; it is packed already, or being packed.
    sandbox.AnswerBeside(std::async(std::launch::deferred,
                                    [found] {
                                      // Deferred work runs on the thread that first asks for its
                                      // result. There it waits twice: for the lookup, and then for
                                      // the packing.
                                      const auto& download = found.get();
                                      return download ? Finished(200, download->get()) : Finished(404, "");
                                    })
                             .share(),
                         kDownloadTicks);
  });

  sandbox.Serve("/avatars/", [&sandbox, pictures = Service<Environment>().packagedFolder / "server"](
                                 const HttpRequest& request, HttpResponse&) {
    const auto read = [pictures, path = request.path()] {
      const auto picture = Files::TryRead(Files::Inside(pictures, path));
      return Finished(picture ? 200 : 404, picture.value_or(""));
    };
    sandbox.AnswerBeside(sandbox.OnServer(read), 1);
  });

  sandbox.Serve("/mobile_billing_offer.php", [&sandbox](const HttpRequest& request, HttpResponse& response) {
    if (!request.form) return response.Finish(405, "");
    Note(sandbox, "mobile_billing_offer", request, *request.form);
    response.Finish(200, "1");
  });

  sandbox.Serve("/privacy_policy", [](const HttpRequest&, HttpResponse& response) {
    response.Finish(200, "<!doctype html><title>Sandbox</title><h1>Privacy</h1><p>Nothing leaves this computer.");
  });
}

// Reads the services, so it is called before the work is handed to the server. Fractions of a
// second are cut off.
GameServer::Sent GameServer::Sent::Now(Form form) {
  const Environment& environment = Service<Environment>();
  return {.form = std::move(form),
          .now = static_cast<std::int64_t>(Service<Clock>().UtcSeconds()),
          .signingKeys = environment.Setting("signingKeys"),
          .version = environment.Setting("version")};
}

GameServer::GameServer(ServedCatalog& served, ServerState stored, Sent request)
    : catalog(served),
      state(std::move(stored)),
      form(std::move(request.form)),
      now(request.now),
      signingKeys(std::move(request.signingKeys)),
      version(std::move(request.version)) {}

Json GameServer::Answer() {
  static const std::map<std::string, Json (GameServer::*)()> kRequests = {
      {"mobile_sync/default", &GameServer::Sync},
      {"mobile_settings/get_app_version", &GameServer::AppVersion},
      {"mobile_daily_bonus/get", &GameServer::Quests},
      {"mobile_daily_bonus/set", &GameServer::ReportQuest},
      {"mobile_daily_bonus/top", &GameServer::QuestRatings},
      {"mobile_contacts/get", &GameServer::Contacts},
      {"mobile_contacts/top", &GameServer::LevelTop},
      {"mobile_contacts/previous_score", &GameServer::PreviousScore},
      {"mobile_market/weekly_bonus", &GameServer::WeeklyBonus},
      {"mobile_market/daily_bonus", &GameServer::Acknowledge},
      {"mobile_virality/get", &GameServer::Mailbox},
      {"mobile_virality/accept", &GameServer::AcceptOrCancel},
      {"mobile_virality/cancel", &GameServer::AcceptOrCancel},
      {"mobile_virality/ask_life", &GameServer::AskOrGiveLife},
      {"mobile_virality/give_life", &GameServer::AskOrGiveLife},
      {"mobile_virality/ask_unlock", &GameServer::Acknowledge},
      {"mobile_virality/set_filter", &GameServer::Acknowledge},
      {"mobile_virality/get_filter", &GameServer::Filter},
      {"mobile_log/send", &GameServer::Acknowledge},
  };
  try {
    // The key joins the two fields: "mobile_sync" and "default" give "mobile_sync/default", which
    // leads to Sync.
    const auto request = kRequests.find(form.Get("method") + "/" + form.Get("action"));
    if (request == kRequests.end()) throw Refusal("Unknown method or action");
    // Comes before the handler because it sets the network, by which AccountByPid tells apart
    // accounts with the same pid.
    if (form.Get("method") != "mobile_log") CheckSignature();
    Json response = Json::Object({{"data", (this->*request->second)()}, {"system", Json::Object({{"time", now}})}});
    // Present in a merged sync, whose user carries statistics; they are repeated beside "data" in
    // the reply.
    if (const Json statistics = response.Path("data/user/statistics"); statistics.exists())
      response.Set("statistics", statistics);
    return response;
  } catch (const Refusal& refusal) {
    // Catches what the handlers and their helpers refuse. Other exceptions pass on to the caller.
    return Json::Object({{"error", refusal.what()}});
  }
}

// Signs the form with one key after another until the result equals "sig"; the name of that key
// becomes the network.
void GameServer::CheckSignature() {
  for (const auto& [name, key] : signingKeys.members()) {
    if (FormSignature(form, key.AsText()) != form.Get("sig")) continue;
    network = name;
    return;
  }
  throw Refusal("Wrong signature");
}

std::string GameServer::DeviceId() const {
  const std::string known = form.Get("device_id");
  // The derived id is "dev" and the first 12 characters of the digest, so the same old id leads to
  // the same account at each request.
  return known.empty() ? "dev" + Md5(form.Get("old_device_id")).substr(0, 12) : known;
}

// Finds the account or creates it, without a uid until Sync registers it. A missing or "0" pid
// means a player without a social network, who is known by the device instead.
GameServer::Account& GameServer::AccountByPid() {
  const std::string pid = form.Get("pid");
  const bool local = form.Get("local") == "1" || pid.empty() || pid == "0";
  const Account wanted{.network = local ? "local" : network, .pid = local ? DeviceId() : pid};
  for (Account& account : state.accounts) {
    if (account.network == wanted.network && account.pid == wanted.pid) return account;
  }
  // The reference points into the vector and holds until another account is added.
  return state.accounts.emplace_back(wanted);
}

GameServer::Account& GameServer::AccountByUid() {
  for (Account& account : state.accounts) {
    // An account that is not registered yet has an empty uid, and would otherwise match a request
    // whose uid is empty.
    if (account.uid.empty() || account.uid != form.Get("uid")) continue;
    // The game knows the uid only from a merged reply, which it saves before it asks anything more.
    Welcomed(account);
    return account;
  }
  throw Refusal("Unknown uid");
}

int GameServer::Number(const char* field) const {
  const auto number = Text::Parse<int>(form.Get(field));
  // An absent field ends up here too, unlike in List, where absence means an empty list.
  if (!number) throw Refusal("\"{}\" is not a number", field);
  return *number;
}

Json::Items GameServer::List(const char* field) const {
  if (!form.Has(field)) return {};
  const Json list = Json::TryParse(form.Get(field));
  if (!list.IsArray()) throw Refusal("\"{}\" is not a list", field);
  return list.items();
}

int GameServer::Pick(const std::string& who, int what, int limit) {
  // Raising the limit to 1 avoids a division by zero: with a limit of 0 the answer is 0, and with
  // 10 it lies between 0 and 9.
  return static_cast<int>(Crc32(Md5(fmt::format("{}/{}", who, what))) % std::max(limit, 1));
}
