#pragma once

#include <string>
#include <string_view>

struct Form;

// The "sig" of a request to the game server, as both sides work it out: the MD5 of the other fields, each written
// "name=value", sorted, joined, and followed by the key.
std::string FormSignature(const Form& form, std::string_view key);
