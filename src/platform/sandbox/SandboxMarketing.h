/*
 * Turns the setup calls and events of the marketing interface into journal entries under the
 * service name "marketing", by way of one private helper that wraps the arguments in a JSON
 * object.
 */
#pragma once

#include "platform/MarketingSdk.h"
#include "platform/sandbox/Sandbox.h"

// Notes each marketing event in the journal, and sends nothing.
class SandboxMarketing : public MarketingSdk {
public:
  explicit SandboxMarketing(Sandbox& frame) : sandbox(frame) {}

  void SetIsDebug(bool debug) override { Record("setIsDebug", {{"debug", debug}}); }
  void SetCustomerUserId(const std::string& id) override { Record("setCustomerUserId", {{"id", id}}); }
  std::string InstallId() const override { return "sandbox-install"; }
  // The key is dropped, so the journal shows that Init was called but not with what.
  void Init(const std::string& /*developerKey*/) override { Record("init", {}); }
  void SetAppId(const std::string& id) override { Record("setAppId", {{"id", id}}); }
  void SendEvent(const std::string& name, const Json& parameters) override {
    Record("event", {{"name", name}, {"parameters", parameters}});
  }

private:
  void Record(std::string_view call, Json::Members args) {
    sandbox.Record("marketing", call, Json::Object(std::move(args)));
  }

  // Held by reference, so the sandbox must outlive this object.
  Sandbox& sandbox;
};
