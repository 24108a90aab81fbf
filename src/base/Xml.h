#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An XML element that remembers where it was written, so that errors can say so.
struct Xml {
  // The root element. Throws an Error that names the file and the line.
  static Xml Parse(std::string_view document, const std::string& file);

  const std::string* Find(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback = "") const;
  const std::string& Require(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);
  // Fails on any attribute that is not one of these.
  void Allow(std::initializer_list<std::string_view> known) const;

  // The elements of that name, this one and those below it, in document order.
  std::vector<const Xml*> FindAll(std::string_view elementName) const;

  // Throws an Error of the form "file:line: problem".
  [[noreturn]] void Fail(std::string_view problem) const;

  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Xml> children;
  std::string place;
};
