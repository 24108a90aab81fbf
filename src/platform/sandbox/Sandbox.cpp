/*
 * Answers calls and web requests in process, through a queue of actions keyed by the tick at which
 * they fall due. Ask and Start put their answers there with Later, and Tick runs what is due, so
 * callers hear back on a later tick and not inside their own call. A scripted outcome or reply is
 * taken first; without one, a card appears or a route's handler runs. Slow work goes to one server
 * thread through Machine's locked queue, and comes back as a future.
 */
#include "platform/sandbox/Sandbox.h"

#include "base/Event.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"

void Sandbox::Record(std::string_view service, std::string_view call, Json args) {
  const Json line = Json::Object({{"service", service}, {"call", call}, {"args", std::move(args)}});
  try {
    Files::Append(folder / "journal.jsonl", line.Compact() + "\n");
  } catch (const Error& error) {
    Log::Warning("{}", error.what());
  }
}

Json Sandbox::LoadState(std::string_view name) const {
  const Json state = Json::TryParse(Files::TryRead(Files::Inside(folder, fmt::format("{}.json", name))).value_or(""));
  // Valid JSON that is not an object, such as a list, also counts as damaged.
  return state.IsObject() ? state : Json::Object();
}

void Sandbox::SaveState(std::string_view name, const Json& state) const {
  Files::Write(Files::Inside(folder, fmt::format("{}.json", name)), state.Indented());
}

Sandbox::Machine::Machine() : thread([this] { Run(); }) {}

Sandbox::Machine::~Machine() {
  {
    const std::scoped_lock hold(lock);
    closing = true;
  }
  changed.notify_all();
  // Run heeds closing only once the queue is empty, so this waits for all the work still queued.
  thread.join();
}

void Sandbox::Machine::Hand(std::function<void()> work) {
  {
    const std::scoped_lock hold(lock);
    waiting.push_back(std::move(work));
  }
  // Run and Settle wait on the same condition, so waking just one could wake the wrong one.
  changed.notify_all();
}

void Sandbox::Machine::Settle() {
  std::unique_lock hold(lock);
  // Run takes a piece off the queue before doing it, so an empty queue alone does not mean that
  // the work is done.
  changed.wait(hold, [this] { return waiting.empty() && !working; });
}

// What is handed over before the sandbox goes is still done.
void Sandbox::Machine::Run() {
  std::unique_lock hold(lock);
  while (true) {
    changed.wait(hold, [this] { return !waiting.empty() || closing; });
    if (waiting.empty()) return;
    const std::function<void()> work = std::move(waiting.front());
    waiting.pop_front();
    working = true;
    // Unlocked, so that more can be handed over meanwhile. What OnServer hands over keeps its
    // exceptions in its future, so they do not end this thread.
    hold.unlock();
    work();
    hold.lock();
    working = false;
    changed.notify_all();
  }
}

// At least one tick ahead, so an answer that calls Later during Tick waits for the next one: at
// tick 5, 0 ticks means tick 6. Answers due together run in the order they were added.
void Sandbox::Later(Action answer, int ticks) { answers.emplace(tick + std::max(ticks, 1), std::move(answer)); }

void Sandbox::Tick() {
  ++tick;
  while (!answers.empty() && answers.begin()->first <= tick) Guarded(answers.extract(answers.begin()).mapped());
}

void Sandbox::ScriptOutcome(std::string_view service, Outcome outcome) {
  scripted.Edit(service).Push(static_cast<int>(outcome));
}

void Sandbox::ScriptReply(std::string_view request, int status, std::string body) {
  scripted.Edit(request).Push(Json::Object({{"status", status}, {"body", std::move(body)}}));
}

Json Sandbox::TakeNext(std::string_view queue) {
  if (std::as_const(scripted)[queue].size() == 0) return {};
  Json::Items& items = scripted.Edit(queue).items();
  Json next = std::move(items.front());
  items.erase(items.begin());
  return next;
}

std::optional<Outcome> Sandbox::TakeScripted(std::string_view service) {
  const Json next = TakeNext(service);
  return next.exists() ? std::optional(static_cast<Outcome>(next.AsInt())) : std::nullopt;
}

void Sandbox::Ask(std::string_view service, Card card, std::function<void(Outcome)> answer) {
  if (const auto outcome = TakeScripted(service)) {
    Later([answer, outcome] { answer(*outcome); });
    return;
  }
  // With three choices last is 2: 0 gives Success, 1 Failure and 2 Cancel. With one choice last is
  // 0, and the test for Cancel comes first.
  card.onAnswer = [this, answer, last = Count(card.choices) - 1](int choice) {
    Later([=] { answer(choice == last ? Outcome::Cancel : choice <= 0 ? Outcome::Success : Outcome::Failure); });
  };
  Service<Cards>().waiting.push_back(std::move(card));
}

HttpResponse Sandbox::Answer(const HttpRequest& request) {
  HttpResponse response;
  if (!online) {
    response.Fail("No network");
    return response;
  }
  const std::string path = request.path();
  const bool named = request.form && request.form->Has("method");
  if (const Json reply = TakeNext(named ? request.form->Get("method") + "/" + request.form->Get("action") : path);
      reply.exists()) {
    if (reply["status"] != 0) response.Finish(reply["status"].AsInt(), reply["body"].AsText());
    return response;
  }
  // The map is sorted, so a longer start comes after its own prefixes, and the backward search
  // meets it first: "/api/balance/" before "/api/".
  const auto route =
      std::find_if(routes.rbegin(), routes.rend(), [&](const auto& entry) { return path.starts_with(entry.first); });
  try {
    route == routes.rend() ? response.Finish(404, "") : route->second(request, response);
    // Only a direct caller waits here. Start sets startingTransfer, and picks up beside itself to
    // deliver it later.
    if (beside && !startingTransfer) {
      const std::shared_future<HttpResponse> work = beside->response;
      beside.reset();
      response = work.get();
    }
  } catch (const std::exception& error) {
    beside.reset();
    Log::Warning("The sandbox could not answer {}: {}", path, error.what());
    response.Finish(500, "");
  }
  return response;
}

void Sandbox::AnswerBeside(std::shared_future<HttpResponse> response, int ticks) {
  beside = Beside{std::move(response), ticks};
}

Http::Transfer Sandbox::Start(const HttpRequest& request) {
  constexpr float kTicksPerSecond = 60;
  const auto transfer = std::make_shared<HttpResponse>();
  startingTransfer = true;
  HttpResponse response = Answer(request);
  startingTransfer = false;
  if (beside) {
    const Beside later = *beside;
    beside.reset();
    Later(
        [transfer, path = request.path(), work = later.response] {
          try {
            *transfer = work.get();
          } catch (const std::exception& error) {
            Log::Warning("The sandbox could not answer {}: {}", path, error.what());
            transfer->Finish(500, "");
          }
        },
        later.ticks);
    return transfer;
  }
  // Silence lasts for the request's whole timeout: 10 seconds are 600 ticks.
  const int ticks = response.done ? 1 : static_cast<int>(request.timeoutSeconds * kTicksPerSecond);
  if (!response.done) response.Fail(kTimedOut);
  Later([transfer, response] { *transfer = response; }, ticks);
  return transfer;
}
