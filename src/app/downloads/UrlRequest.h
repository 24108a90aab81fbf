#pragma once

#include <functional>
#include <string>

// A plain GET whose answer is the body as text.
class UrlRequest {
public:
  using Callback = std::function<void(const std::string&)>;

  static constexpr int responseTimeout = 50000;  // Milliseconds.

  // Blocks, and throws if the request fails.
  static std::string GetResponse(const std::string& url);
  // One of the two runs on a later frame. A failure is the error's message and, on a second line, its kind.
  static void GetResponse(const std::string& url, Callback successCallback, Callback failCallback);

private:
  static void ValidateRequestCallbacks(const Callback& successCallback, const Callback& failCallback);
};
