// Serves the sandbox's web addresses over HTTP on this machine, for a game that is started with --server.

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "base/Service.h"
#include "platform/Clock.h"
#include "platform/host/Host.h"
#include "platform/sandbox/Sandbox.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// 4 MiB, or 4194304 bytes.
constexpr std::size_t kLargestBody = 4 << 20;

// The real time, or time that runs on from a given start.
class ServerClock : public Clock {
public:
  // The shift is fixed once, so time runs on from the start: asked for 1000 when the real time is
  // 5000, it is -4000. A start of 0 means the real time.
  explicit ServerClock(double start) : shift(start == 0 ? 0 : start - RealSeconds()) {}

  double UtcSeconds() const override { return RealSeconds() + shift; }
  int UtcOffset(double) const override { return 0; }
  // Not shifted by --time, and counted from the epoch rather than from the start of the server.
  double Uptime() const override { return RealSeconds(); }
  // Counts 1, 2, 3 and so on, so a server that gets the same requests in the same order hands out
  // the same seeds.
  std::uint32_t NextSeed() override { return ++seed; }

private:
  static double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  double shift;
  std::uint32_t seed = 0;
};

void Answer(const httplib::Request& request, std::optional<Form> form, httplib::Response& reply) {
  // The HTTP library calls handlers from several threads, while there is one sandbox with its
  // state; the lock is shared by GET and POST and held until the reply is filled.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);
  const HttpResponse response = Service<Sandbox>().Answer(
      {.url = fmt::format("http://{}{}", kLoopback, request.target), .form = std::move(form)});
  reply.status = response.status;
  // The response names no type here, so it is told from the start of the body, and only this
  // lower-case spelling counts as a page.
  reply.set_content(response.body, response.body.starts_with("<!doctype") ? "text/html" : "application/octet-stream");
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  int port = 8460;
  double time = 0;
  CLI::App app("Lindwood's sandbox server. It listens on this machine only, and prints its address when it is ready.");
  app.add_option("--data-dir", options.dataFolder, "Where the server keeps its state")->required();
  app.add_option("--config", options.configFile, "A JSON file of settings, such as the signing keys");
  app.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  app.add_option("--time", time, "The clock at the start, in UTC seconds");
  CLI11_PARSE(app, argc, argv);

  Services services;
  services.Provide<Clock, ServerClock>(time);
  ProvideHostServices(services, options);

  httplib::Server server;
  server.set_payload_max_length(kLargestBody);
  server.Get(".*",
             [](const httplib::Request& request, httplib::Response& reply) { Answer(request, std::nullopt, reply); });
  // The library's own form reader loses the order of the fields, and refuses long forms.
  server.Post(".*", [](const httplib::Request& request, httplib::Response& reply, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, std::size_t count) {
      // Returning false stops the reading, which makes read() false and leads to status 400. A
      // body of exactly the limit still passes.
      return body.append(bytes, count).size() <= kLargestBody;
    };
    // A multipart request is turned down before its body is read, because only URL-encoded forms
    // are decoded here.
    if (!request.is_multipart_form_data() && read(append)) {
      Answer(request, Form::Decode(body), reply);
    } else {
      reply.status = 400;
    }
  });

  // The two calls answer differently: the first gives the chosen port or a negative number, the
  // second only tells whether it worked. Both end up as a port, or -1 on failure.
  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw Error("Cannot listen on port {}", port);
  // Printed only once the port is bound, and with port 0 it is the way to learn which one was
  // taken. The flush matters when the output is a pipe, where the line would otherwise stay in the
  // buffer while the server runs.
  fmt::print("http://{}:{}\n", kLoopback, bound);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
