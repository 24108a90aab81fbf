#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "base/Json.h"
#include "base/Ref.h"
#include "platform/Cards.h"
#include "platform/Http.h"

class Services;

enum class Outcome { Success, Cancel, Failure };

// What all stand-ins share: a folder for their state, the journal, answers on a later frame, the cards that they
// show, the web addresses that they serve, and the outcomes that a test has scripted.
class Sandbox {
public:
  // Hosts that end so are served in process. The ending is reserved, so such a request can never reach the web.
  static constexpr const char* kDomain = "sandbox.invalid";
  static constexpr const char* kTimedOut = "Timeout was reached";

  // Leaving the response undone is silence.
  using Handler = std::function<void(const HttpRequest& request, HttpResponse& response)>;

  explicit Sandbox(std::filesystem::path stateFolder) : folder(std::move(stateFolder)) {}

  // Appends a line to journal.jsonl. Never hand it a token or a key.
  void Record(std::string_view service, std::string_view call, Json args = Json::Object());
  // NAME.json in the folder; an empty object if it is missing or damaged.
  Json LoadState(std::string_view name) const;
  void SaveState(std::string_view name, const Json& state) const;

  // Runs the answer after this many ticks.
  void Later(Action answer, int ticks = 1);
  // Takes the outcome that was scripted for the service, if there is one.
  std::optional<Outcome> TakeScripted(std::string_view service);
  // Answers with the scripted outcome, or else with what the player chooses on a card. Its first choice, or its time
  // running out, is success, and its last is cancel; a card with one choice can only be cancelled.
  void Ask(std::string_view service, Card card, std::function<void(Outcome)> answer);

  // The longest matching start of the path wins.
  void Serve(std::string pathStart, Handler handler) { routes[std::move(pathStart)] = std::move(handler); }
  // For a handler whose answer takes a real server a while, which a real server works out on a machine of its own:
  // the response is worked out beside the game, and arrives after that many ticks, as a download would, or once it is
  // ready if that is later; a request answered at once waits for it.
  void AnswerBeside(std::shared_future<HttpResponse> response, int ticks);
  // The server's own machine, where the server's work runs off the game's frames: one piece at a time, in the order
  // handed over, on what it was handed. It touches nothing of the game's but the state and files of the sandbox's
  // folder that only it writes.
  template <class Work>
  auto OnServer(Work work) -> std::shared_future<std::invoke_result_t<Work&>>;
  // Waits until the server has done all that it was handed, as it would whatever became of the game.
  void Settle() { server.Settle(); }
  HttpResponse Answer(const HttpRequest& request);
  Http::Transfer Start(const HttpRequest& request);
  void Tick();

  // For the driver. A reply is named by its form's "method/action" or by its path, and status 0 is silence.
  void ScriptOutcome(std::string_view service, Outcome outcome);
  void ScriptReply(std::string_view request, int status, std::string body);
  Json scripted = Json::Object();

  const std::filesystem::path folder;
  bool online = true;

private:
  // One thread, and what waits for it.
  class Machine {
  public:
    Machine();
    ~Machine();
    void Hand(std::function<void()> work);
    void Settle();

  private:
    void Run();

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    bool working = false, closing = false;
    std::thread thread;
  };

  Json TakeNext(std::string_view queue);

  struct Beside {
    std::shared_future<HttpResponse> response;
    int ticks = 1;
  };

  std::map<std::string, Handler> routes;
  std::optional<Beside> beside;  // What the handler that runs now has left to work out.
  bool startingTransfer = false;
  std::multimap<long, Action> answers;
  long tick = 0;
  // Last, so that it is done before anything that its work reads goes.
  Machine server;
};

template <class Work>
auto Sandbox::OnServer(Work work) -> std::shared_future<std::invoke_result_t<Work&>> {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
  auto result = task->get_future().share();
  server.Hand([task] { (*task)(); });
  return result;
}

// Puts a stand-in behind every service that a phone would have.
void ProvideStandIns(Services& services, Sandbox& sandbox);
