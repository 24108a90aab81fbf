#pragma once

#include "platform/host/CurlHttp.h"

class Sandbox;

// Sends each request to the sandbox, if its host is one of the sandbox's, or else to the real web. With a server
// address, everything goes there instead. Without a network, everything fails.
class WebRouter : public Http {
public:
  WebRouter(Sandbox& standIns, std::string serverAddress);
  // Gives what was sent at quit a moment to arrive.
  ~WebRouter() override;

  Transfer Start(const HttpRequest& request) override;
  HttpResponse Fetch(const HttpRequest& request) override;
  void Poll() override;

  // A stepped clock sets this, so that the real web gets as much real time as the game thinks has passed.
  float waitPerPoll = 0;

private:
  bool IsReal(const HttpRequest& request) const;
  HttpRequest Redirected(HttpRequest request) const;
  CurlHttp& web();

  Sandbox& sandbox;
  std::string server;
  std::optional<CurlHttp> curl;  // Started on first use.
};
