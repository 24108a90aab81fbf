#include "app/downloads/DownloadCache.h"

#include "app/downloads/Web.h"
#include "base/Bundle.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Log.h"

namespace {

Files::Path Folder() { return Service<Environment>().dataFolder / "cache"; }

std::shared_ptr<const Bundle> Open(const DownloadCache::Request& request, const std::string& bytes) {
  if (request.crc && Crc32(bytes) != *request.crc) throw Error("{} has the wrong CRC", request.url);
  auto bundle = std::make_shared<const Bundle>(Bundle::Open(bytes, request.url));
  Call(request.check, *bundle);
  return bundle;
}

}  // namespace

Task DownloadCache::Load(Request request, std::shared_ptr<const Bundle>& bundle) {
  // An address comes from outside, so it is never used as a path.
  const Files::Path file = Folder() / Md5(fmt::format("{} {}", request.url, request.version));
  if (const auto cached = Files::TryRead(file)) {
    try {
      bundle = Open(request, *cached);
      co_return;
    } catch (const Error& error) {
      Log::Warning("A cached bundle is damaged: {}", error.what());
    }
  }

  HttpResponse response;
  co_await Web::Fetch({request.url}, response);
  if (!response.error.empty()) throw Error("{}", response.error);
  bundle = Open(request, response.body);
  try {
    Files::Write(file, response.body);
  } catch (const Error& error) {
    Log::Warning("A bundle cannot be cached: {}", error.what());
  }
}

bool DownloadCache::Clean() {
  std::error_code failure;
  remove_all(Folder(), failure);
  return !failure;
}
