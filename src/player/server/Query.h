#pragma once

#include <map>
#include <string>

#include "platform/Http.h"

namespace QVSAPI {

using Dict = std::map<std::string, std::string>;

// The fields of one request to the game server, in the order added.
class Query {
public:
  // The server expects values without spaces, line breaks or a bare "&". Of two fields of one name the first stays.
  void Add(const std::string& name, std::string value);

  const Form& GetForm() const { return form; }
  const Dict& GetDict() const { return dict; }
  // "?a=1&b=2", for the log.
  std::string GetString() const;

private:
  Form form;
  Dict dict;
};

namespace Tools {

// Without escaping.
std::string DictionaryToQueryString(const Dict& map);

}  // namespace Tools

}  // namespace QVSAPI
