/*
 * Stands in for the phone's device functions, location and reminders, and serves the small web
 * addresses that go with them. What the phone is like comes from the setting "device", read again
 * at each question, while the network facts follow the sandbox's online switch. Actions are mostly
 * just noted in the journal; reminders and offer wall balances are also kept through LoadState and
 * SaveState, and shared files lie in the data folder. ProvideDeviceStandIns registers the three
 * services and the web handlers, which look up Environment only when they are called.
 */
#include "platform/sandbox/SandboxDevice.h"

#include "base/Files.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "platform/Location.h"
#include "platform/Notifier.h"
#include "platform/sandbox/Sandbox.h"

namespace {

const Json& Phone() { return Service<Environment>().Setting("device"); }

// Its shared files lie under device/ in the data folder.
class SandboxDevice : public Device {
public:
  explicit SandboxDevice(Sandbox& frame) : sandbox(frame) {}

  // Both network fields change with sandbox.online, so a test that cuts the network sees it here
  // at the next call, whatever the setting "device" says.
  DeviceFacts facts() const override {
    const Json& phone = Phone();
    return {.model = phone["model"].AsText(),
            .operatingSystem = phone["os"].AsText(),
            .macAddress = phone["macAddress"].AsText(),
            .name = phone["name"].AsText(),
            .type = phone["type"].AsText(),
            .uniqueIdentifier = phone["uniqueIdentifier"].AsText(),
            .apiLevel = phone["apiLevel"].AsInt(),
            .memoryMegabytes = phone["memory"].AsInt(),
            .usedMemoryMegabytes = phone["usedMemory"].AsInt(),
            .dpi = phone["dpi"].AsFloat(),
            .networkType = sandbox.online ? 1 : 0,
            .onWifi = sandbox.online};
  }

  bool IsInstalled(const std::string& package) const override {
    // The whole package name has to match an entry of the list; a part of it does not count.
    return Contains(Phone()["installedPackages"].items(), Json(package));
  }

  void KeepAwake() override { sandbox.Record("device", "keepAwake"); }

  // The game asks again after every touch, which would flood the journal.
  void SetSystemUiVisibility(int flags) override {
    // The exchange stores the new flags and compares the old ones with them. As uiFlags starts at
    // 0, the calls 0, 6, 6, 0 leave two lines, for 6 and for the last 0.
    if (std::exchange(uiFlags, flags) == flags) return;
    sandbox.Record("device", "setSystemUiVisibility", Json::Object({{"flags", flags}}));
  }

  void SetClipboard(const std::string& label, const std::string& text) override {
    sandbox.Record("device", "setClipboard", Json::Object({{"label", label}, {"text", text}}));
  }

  void CreateShortcut(const std::string& package, const std::string& iconFilter,
                      std::function<void(const std::string&)> answer) override {
    sandbox.Record("device", "createShortcut", Json::Object({{"package", package}, {"iconFilter", iconFilter}}));
    // The answer is "OK" for any package, and comes on the next tick like other answers, never
    // inside this call.
    sandbox.Later([answer] { answer("OK"); });
  }

  std::string ReadSharedFile(const std::string& path) const override {
    // A missing file reads the same as an empty one, so the caller cannot tell them apart.
    return Files::TryRead(SharedFile(path)).value_or("");
  }

  void SaveSharedFile(const std::string& directory, const std::string& name, const std::string& text) override {
    // ReadSharedFile finds the text again under the joined path: directory "notes" and name
    // "a.txt" are read back as "notes/a.txt".
    Files::Write(SharedFile(directory + "/" + name), text);
  }

private:
  static Files::Path SharedFile(const std::string& path) {
    return Files::Inside(Service<Environment>().dataFolder / "device", path);
  }

  Sandbox& sandbox;
  int uiFlags = 0;
};

class SandboxLocation : public Location {
public:
  explicit SandboxLocation(Sandbox& frame) : sandbox(frame) {}

  bool IsEnabledByUser() const override { return Phone().Path("location/enabled").AsBool(); }

  void Start() override {
    sandbox.Record("location", "start");
    state = Status::Initializing;
    sandbox.Later([this] {
      // Stop may have been called within the tick of waiting. Without this check the late answer
      // would set a stopped location running again.
      if (state == Status::Initializing) state = Status::Running;
    });
  }

  void Stop() override { state = Status::Stopped; }
  Status status() const override { return state; }

  // The place comes straight from the setting, whatever the status is, so it is there before Start
  // as well.
  Place lastPlace() const override {
    return {Phone().Path("location/latitude").AsFloat(), Phone().Path("location/longitude").AsFloat()};
  }

private:
  Sandbox& sandbox;
  Status state = Status::Stopped;
};

// What is scheduled is in notifications.json, by id.
class SandboxNotifier : public Notifier {
public:
  explicit SandboxNotifier(Sandbox& frame) : sandbox(frame) {}

  void Schedule(const Reminder& reminder) override {
    const Json entry = Json::Object({{"id", reminder.id},
                                     {"statusBar", reminder.statusBar},
                                     {"title", reminder.title},
                                     {"description", reminder.description},
                                     {"seconds", reminder.seconds}});
    sandbox.Record(kName, "schedule", entry);
    // The id is the key, so scheduling the same id again replaces the earlier reminder. Nothing
    // here counts the seconds down; they are only stored.
    sandbox.SaveState(kName, sandbox.LoadState(kName).Set(std::to_string(reminder.id), entry));
  }

  void Cancel(int id) override {
    sandbox.Record(kName, "cancel", Json::Object({{"id", id}}));
    // Reads, changes and writes the whole file, so the other reminders stay as they were.
    Json scheduled = sandbox.LoadState(kName);
    scheduled.Erase(std::to_string(id));
    sandbox.SaveState(kName, scheduled);
  }

  void CancelAll() override {
    sandbox.Record(kName, "cancelAll");
    // The call is always noted, but the file is written only if there is something to clear.
    if (sandbox.LoadState(kName).size() > 0) sandbox.SaveState(kName, Json::Object());
  }

private:
  static constexpr const char* kName = "notifications";

  Sandbox& sandbox;
};

// Each user's unclaimed coins are in offerwall.json. A request that names the balance claims it.
void AnswerOfferWall(Sandbox& sandbox, const Form& query, HttpResponse& response) {
  Json balances = sandbox.LoadState("offerwall");
  const std::string user = query.Get("sid");
  // Someone without an entry has 0 coins. Reading through a const view cannot add an entry for
  // them.
  const int balance = std::as_const(balances)[user].IntOr(0);
  const bool claims = query.Has("balance");
  sandbox.Record("offerwall", claims ? "checkout" : "balance", Json::Object({{"sid", user}}));
  if (!claims) {
    // Asking leaves the balance as it is; only a matching claim empties it.
    response.Finish(200, Json::Object({{"balance", balance}, {"last_transaction_id", "sandbox"}}).Compact());
  } else if (query.Get("balance") == std::to_string(balance)) {
    // The claim has to name the exact balance, as text. With 50 coins, balance=50 is answered "1"
    // and leaves 0, so the same request sent again gets "0". Saving comes before the answer, so if
    // it throws, Sandbox::Answer replies 500 and no claim is confirmed.
    sandbox.SaveState("offerwall", balances.Set(user, 0));
    response.Finish(200, "1");
  } else {
    response.Finish(200, "0");
  }
}

void ServeWebServices(Sandbox& sandbox) {
  sandbox.Serve("/ping.txt", [](const HttpRequest&, HttpResponse& response) { response.Finish(200, "OK"); });

  sandbox.Serve("/elastic.php", [&sandbox](const HttpRequest& request, HttpResponse& response) {
    // The report has to come as a form. Without one value() throws, and Sandbox::Answer turns that
    // into a 500.
    sandbox.Record("reports", "post", Json::Parse(request.form.value().Get("data")));
    response.Finish(200, "");
  });

  sandbox.Serve("/maps/api/geocode/xml", [&sandbox](const HttpRequest& request, HttpResponse& response) {
    sandbox.Record("geocode", "reverse", Json::Object({{"latlng", request.query().Get("latlng")}}));
    // The country is the one in the setting, whatever coordinates were sent; those only reach the
    // journal.
    response.Finish(200, fmt::format("<GeocodeResponse><status>OK</status><result><address_component>"
                                     "<short_name>{}</short_name><type>country</type>"
                                     "</address_component></result></GeocodeResponse>",
                                     Phone().Path("location/country").AsText()));
  });

  sandbox.Serve("/api/balance/", [&sandbox](const HttpRequest& request, HttpResponse& response) {
    AnswerOfferWall(sandbox, request.query(), response);
  });

  sandbox.Serve("/site/support.index/", [](const HttpRequest&, HttpResponse& response) {
    response.Finish(200, "<!doctype html><title>Sandbox</title><h1>The support desk</h1>");
  });

  sandbox.Serve("/bundles/", [](const HttpRequest& request, HttpResponse& response) {
    // Only the last part of the path counts: "/bundles/a/b.zip" is looked for as server/b.zip in
    // the packaged folder. A file that is not there gives a 404 with an empty body.
    const std::string name = Files::Path(request.path()).filename();
    const auto bytes = Files::TryRead(Files::Inside(Service<Environment>().packagedFolder / "server", name));
    response.Finish(bytes ? 200 : 404, bytes.value_or(""));
  });
}

}  // namespace

// The handlers hold the sandbox by reference, which lasts as long as they do, since its own routes
// keep them.
void ProvideDeviceStandIns(Services& services, Sandbox& sandbox) {
  services.Provide<Device, SandboxDevice>(sandbox);
  services.Provide<Location, SandboxLocation>(sandbox);
  services.Provide<Notifier, SandboxNotifier>(sandbox);
  ServeWebServices(sandbox);
}
