// A bundle arrives from the content server or the download cache, and may be cut short, damaged or made to harm. The
// catalog bundle's records are read as the game reads them before it puts them into use.

#include "app/catalogs/LibraryAsset.h"
#include "app/texts/LocalizationLibrary.h"
#include "base/Bundle.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Record.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame();
  try {
    const Bundle bundle = Bundle::Open(TextOf(data, size), "the fuzzed bundle");
    for (const auto& [name, contents] : bundle.assets) {
      if (name == "LibraryAsset") {
        const LibraryAsset catalogs(Json::Parse(contents));
      } else if (name.starts_with("LocalizationLibrary_")) {
        FromJson<std::shared_ptr<LocalizationLibrary>>(Json::Parse(contents));
      }
    }
  } catch (const Error&) {
    return 0;  // A clear refusal is the right answer to a damaged bundle.
  }
  return 0;
}
