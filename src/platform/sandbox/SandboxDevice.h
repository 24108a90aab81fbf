#pragma once

class Sandbox;
class Services;

// A made-up phone, described by the setting "device", and the small web services that the application frame talks to:
// the ping file, error reports, geocoding, the offer wall and the downloads of zone bundles.
void ProvideDeviceStandIns(Services& services, Sandbox& sandbox);
