#include "app/downloads/UrlRequest.h"

#include "app/Main.h"
#include "app/downloads/Web.h"

namespace {

HttpRequest Get(const std::string& url) { return {.url = url, .timeoutSeconds = UrlRequest::responseTimeout / 1000.f}; }

Task Await(HttpRequest request, UrlRequest::Callback successCallback, UrlRequest::Callback failCallback) {
  HttpResponse response;
  co_await Web::Fetch(request, response);
  if (response.error.empty()) co_return successCallback(response.body);
  failCallback(fmt::format("{}\n{}", response.error, response.status == 0 ? "ConnectFailure" : "ProtocolError"));
}

}  // namespace

std::string UrlRequest::GetResponse(const std::string& url) {
  const HttpResponse response = Service<Http>().Fetch(Get(url));
  if (!response.error.empty()) throw Error("{}: {}", url, response.error);
  return response.body;
}

void UrlRequest::GetResponse(const std::string& url, Callback successCallback, Callback failCallback) {
  ValidateRequestCallbacks(successCallback, failCallback);
  Main::instance->Run(Await(Get(url), std::move(successCallback), std::move(failCallback)));
}

void UrlRequest::ValidateRequestCallbacks(const Callback& successCallback, const Callback& failCallback) {
  if (!successCallback || !failCallback) throw Error("A request needs both of its callbacks");
}
