#pragma once

#include <list>

#include "platform/Http.h"

// The real web, through libcurl. Certificates are verified and the size of a reply is bounded.
class CurlHttp : public Http {
public:
  CurlHttp();
  ~CurlHttp() override;

  Transfer Start(const HttpRequest& request) override;
  HttpResponse Fetch(const HttpRequest& request) override;
  void Poll() override;

  // Blocks until nothing is under way, or for that long.
  void Drain(float seconds);

private:
  struct Exchange;

  void* multi;
  std::list<Exchange> exchanges;
};
