/*
 * Carries requests over libcurl, either blocking in Fetch or side by side through one multi
 * handle. Start queues an exchange and hands out its response, which changes only while Poll or
 * Drain runs, so one of them must be called regularly. An exchange owns its handle and the body
 * being gathered until it is concluded.
 */
#include "platform/host/CurlHttp.h"

#include <curl/curl.h>

#include <chrono>

namespace {

constexpr std::size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 5;

// Taking fewer bytes than offered makes libcurl abort the transfer, so a body over the limit ends
// as a failure, not as a truncated reply.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, std::string* body) {
  if (body->size() + count > kLargestBody) return 0;
  body->append(bytes, count);
  return count;
}

}  // namespace

struct CurlHttp::Exchange {
  explicit Exchange(const HttpRequest& request) {
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began encrypted may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (request.host().starts_with("127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // The encoded form is a temporary that dies with this statement, so libcurl has to copy it.
    if (request.form) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.form->Encode().c_str());
  }

  // Any HTTP status, 404 included, finishes the response; only a failed transfer goes to Fail.
  void Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) {
      response->Finish(static_cast<int>(status), std::move(body));
    } else {
      response->Fail(curl_easy_strerror(result));
    }
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
  std::string body;
};

CurlHttp::CurlHttp() : multi(curl_multi_init()) {}

CurlHttp::~CurlHttp() {
  // The handles leave the multi handle before either is cleaned up, as libcurl requires.
  for (const Exchange& exchange : exchanges) curl_multi_remove_handle(multi, exchange.handle.get());
  curl_multi_cleanup(multi);
}

Http::Transfer CurlHttp::Start(const HttpRequest& request) {
  // libcurl keeps a pointer to the exchange's body, so exchanges live in a list, whose elements
  // stay put as others come and go.
  const Exchange& exchange = exchanges.emplace_back(request);
  curl_multi_add_handle(multi, exchange.handle.get());
  return exchange.response;
}

HttpResponse CurlHttp::Fetch(const HttpRequest& request) {
  Exchange exchange(request);
  exchange.Conclude(curl_easy_perform(exchange.handle.get()));
  return *exchange.response;
}

void CurlHttp::Poll() {
  if (exchanges.empty()) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    for (Exchange& exchange : exchanges) {
      if (exchange.handle.get() == message->easy_handle) exchange.Conclude(message->data.result);
    }
  }
  exchanges.remove_if([this](const Exchange& exchange) {
    // A use count of 1 means that only this list still holds the response: the caller has dropped
    // it, and the transfer is cancelled.
    const bool over = exchange.response->done || exchange.response.use_count() == 1;
    if (over) curl_multi_remove_handle(multi, exchange.handle.get());
    return over;
  });
}

void CurlHttp::Drain(float seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  for (Poll(); !exchanges.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
    // Waits at most a millisecond, so the deadline is checked often. Even Drain(0) polls once.
    curl_multi_poll(multi, nullptr, 0, 1, nullptr);
  }
}
