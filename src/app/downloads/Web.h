#pragma once

#include "base/Service.h"
#include "engine/tasks/Task.h"
#include "platform/Environment.h"
#include "platform/Http.h"

namespace Web {

// An address on one of the hosts of the settings, such as Url("support", "/index").
inline std::string Url(const std::string& host, const std::string& path) {
  return Service<Environment>().Setting("hosts/" + host).AsText() + path;
}

// Sends the request and waits until its response is complete. A task that ends early aborts the transfer.
inline Task Fetch(HttpRequest request, HttpResponse& response) {
  const Http::Transfer transfer = Service<Http>().Start(request);
  co_await Until([&] { return transfer->done; });
  response = *transfer;
}

}  // namespace Web
