#pragma once

#include "platform/Browser.h"
#include "platform/sandbox/Sandbox.h"

// Notes each address in the journal, and opens nothing.
class SandboxBrowser : public Browser {
public:
  explicit SandboxBrowser(Sandbox& frame) : sandbox(frame) {}

  void Open(const std::string& url) override { sandbox.Record("browser", "open", Json::Object({{"url", url}})); }

private:
  Sandbox& sandbox;
};
