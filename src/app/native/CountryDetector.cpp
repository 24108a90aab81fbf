/*
 * Answers with a country code from one of three sources: the stored preference, an empty string
 * when location is switched off, or a lookup that runs as a coroutine. The lookup waits for a
 * position, sends it to the geocoder and reads the country out of the XML reply. Its failure
 * checks log a reason and answer with an empty code, so the caller sees one kind of failure. A
 * code that was found goes into the preferences, and later calls then skip both location and
 * network.
 */
#include "app/native/CountryDetector.h"

#include "app/Main.h"
#include "app/downloads/Web.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "platform/Location.h"
#include "platform/Preferences.h"

namespace {

// Indexed by the number of a Location::Status, so the order here must stay that of the enum.
constexpr const char* kStatusNames[] = {"Stopped", "Initializing", "Running", "Failed"};

// The short name last seen when the first component of the address that is a country ends. A country component
// without a short name of its own keeps the one before it.
std::string CountryOf(const Xml& result) {
  std::string code;
  for (const Xml& component : result.children) {
    if (component.name != "address_component") continue;
    // The return waits for the end of the component, so the short name may stand before or after
    // the type. With "DE" as short name and "country" among the types, the result is "DE" in
    // either order.
    bool isCountry = false;
    for (const Xml& part : component.children) {
      if (part.name == "short_name") code = part.text;
      if (part.name == "type" && part.text == "country") isCountry = true;
    }
    if (isCountry) return code;
  }
  return "";
}

}  // namespace

// The callback is stored first because both ways on need it: Identify calls it, and Locate gets a
// copy of the whole detector. A stored code is answered before this method returns, even if
// location is switched off by now.
void CountryDetector::GetCountryCode(Answer onCountryIdentify) {
  _onCountryIdentify = std::move(onCountryIdentify);
  if (const std::string known = Service<Preferences>().Get(PLAYER_PREFS_KEY); !known.empty()) {
    Identify(known);
  } else if (!Service<Location>().IsEnabledByUser()) {
    Log::Info("CountryDetector: Input.location.isEnabledByUser is FALSE");
    Identify("");
  } else {
    Main::instance->Run(Locate(*this));
  }
}

// Static, with the detector taken by value: the coroutine keeps its own copy of the callback
// across the waits. With `this` or a reference it would be left dangling if the caller dropped the
// detector.
Task CountryDetector::Locate(CountryDetector detector) {
  Location& location = Service<Location>();
  location.Start();
  // Looks once a second for at most 20 seconds, and stops early when the status is no longer
  // Initializing. A service still initializing after the last wait fails the Running test below.
  for (int attempt = 0; attempt < CHECK_ATTEMPTS && location.status() == Location::Status::Initializing; ++attempt) {
    co_await Seconds(1);
  }
  // Status and place are read before Stop, so that they describe the service while it was still
  // on.
  const Location::Status status = location.status();
  const auto [latitude, longitude] = location.lastPlace();
  location.Stop();
  Log::Info("CountryDetector: Input.location.status = {}", kStatusNames[static_cast<int>(status)]);
  if (status != Location::Status::Running) {
    Log::Info("CountryDetector: LocationService is not running!");
    co_return detector.Identify("");
  }
  Log::Info("CountryDetector: latitude = {}; longitude = {}", latitude, longitude);
  // Both must be zero to count as no position. A place on the equator, such as latitude 0 and
  // longitude 30, goes on to the geocoder.
  if (latitude == 0 && longitude == 0) {
    Log::Info("CountryDetector: latitude and longitude are both zero!");
    co_return detector.Identify("");
  }

  HttpResponse reply;
  const std::string path = fmt::format("/maps/api/geocode/xml?latlng={},{}&sensor=true", latitude, longitude);
  co_await Web::Fetch({Web::Url("geocode", path)}, reply);
  if (!reply.error.empty()) {
    Log::Info("CountryDetector: www error! {}", reply.error);
    co_return detector.Identify("");
  }
  const std::string code = ParseCountry(reply.body);
  // An empty code is not stored, so a failed lookup is tried again at the next request.
  if (!code.empty()) Service<Preferences>().Set(PLAYER_PREFS_KEY, code);
  detector.Identify(code);
}

// The try block spans the whole function: an Error raised in it, such as the one for a missing
// status, is logged and becomes an empty code. The coroutine above can therefore treat a bad reply
// like an unknown country.
std::string CountryDetector::ParseCountry(const std::string& data) try {
  if (data.empty()) {
    Log::Info("CountryDetector: data is empty!");
    return "";
  }
  const Xml document = Xml::Parse(data, "the geocoder's reply");
  const auto statuses = document.FindAll("status"), results = document.FindAll("result");
  if (statuses.empty()) throw Error("the reply has no status");
  if (statuses.front()->text != "OK") {
    Log::Info("CountryDetector: status = {}", statuses.front()->text);
    return "";
  }
  // Just the first result is searched. A reply may say OK and still hold no result, hence the test
  // before front().
  const std::string code = results.empty() ? "" : CountryOf(*results.front());
  if (code.empty()) Log::Info("CountryDetector: country not found!");
  return code;
} catch (const Error& error) {
  Log::Error("CountryDetector: {}", error.what());
  return "";
}

void CountryDetector::Identify(const std::string& countryCode) const {
  if (!_onCountryIdentify) Log::Info("CountryDetector: _onCountryIdentify callback is null!");
  Call(_onCountryIdentify, countryCode);
}
