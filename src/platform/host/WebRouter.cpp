/*
 * Sends each request either to the real web or to the sandbox. Offline, the sandbox answers
 * everything; online, it answers just its own domain, unless a server is named, which then
 * receives all requests.
 */
#include "platform/host/WebRouter.h"

#include "platform/sandbox/Sandbox.h"

WebRouter::WebRouter(Sandbox& standIns, std::string serverAddress)
    : sandbox(standIns), server(std::move(serverAddress)) {
  if (server.ends_with('/')) server.pop_back();
}

WebRouter::~WebRouter() {
  constexpr float kSecondsAtQuit = 1;
  if (curl) curl->Drain(kSecondsAtQuit);
}

bool WebRouter::IsReal(const HttpRequest& request) const {
  return sandbox.online && (!server.empty() || !request.host().ends_with(Sandbox::kDomain));
}

HttpRequest WebRouter::Redirected(HttpRequest request) const {
  if (!server.empty())
    request.url = server + request.url.substr(request.url.find(request.host()) + request.host().size());
  return request;
}

// libcurl is set up at the first real request.
CurlHttp& WebRouter::web() { return curl ? *curl : curl.emplace(); }

Http::Transfer WebRouter::Start(const HttpRequest& request) {
  return IsReal(request) ? web().Start(Redirected(request)) : sandbox.Start(request);
}

HttpResponse WebRouter::Fetch(const HttpRequest& request) {
  if (IsReal(request)) return web().Fetch(Redirected(request));
  HttpResponse response = sandbox.Answer(request);
  // Fetch cannot wait for later ticks, so a reply still open counts as timed out.
  if (!response.done) response.Fail(Sandbox::kTimedOut);
  return response;
}

void WebRouter::Poll() {
  if (curl) curl->Drain(waitPerPoll);
  sandbox.Tick();
}
