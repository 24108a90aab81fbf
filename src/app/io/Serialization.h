#pragma once

#include <string>
#include <string_view>

// A text as one string record of the published format MS-NRBF, which is how the cloud copy is stored.
namespace Quorvel::Extension::IO {

std::string ToByteArray(std::string_view obj);
// Throws if the bytes are anything else.
std::string FromByteArray(std::string_view byteArray);

}  // namespace Quorvel::Extension::IO
