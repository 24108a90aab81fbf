#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fields of a form or a query, in order.
struct Form {
  static Form Decode(std::string_view text);
  std::string Encode() const;

  bool Has(std::string_view name) const;
  // The first value of that name; empty when absent.
  std::string Get(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> fields;
};

struct HttpRequest {
  // "/game.php" of "https://host/game.php?a=1".
  std::string path() const;
  std::string host() const;
  Form query() const;

  std::string url;
  std::optional<Form> form;  // With a form the request is a POST.
  float timeoutSeconds = 60;
};

struct HttpResponse {
  // Sets the status and the body, and for a status of 400 or more the error too.
  void Finish(int replyStatus, std::string replyBody);
  void Fail(std::string reason);

  bool done = false;
  int status = 0;  // 0 when no reply came.
  std::string body;
  std::string error;  // Empty on success.
};

// The web client. It speaks http and https only, so an address from outside can never open a local file.
class Http {
public:
  using Transfer = std::shared_ptr<const HttpResponse>;

  virtual ~Http() = default;

  // The response becomes done on a later frame. Dropping it aborts the transfer.
  virtual Transfer Start(const HttpRequest& request) = 0;
  // Blocks until the response is done.
  virtual HttpResponse Fetch(const HttpRequest& request) = 0;
  // Moves the transfers on; the back end calls it once a tick.
  virtual void Poll() = 0;

  // Sends a request whose reply nobody waits for.
  void Send(const HttpRequest& request);

private:
  std::vector<Transfer> unattended;
};
