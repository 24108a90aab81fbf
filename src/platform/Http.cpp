/*
 * Converts forms to and from their encoded text, takes addresses apart, and records how a transfer
 * ended. Send also keeps the transfers that no caller holds.
 */
#include "platform/Http.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"

namespace {

std::string_view WithoutScheme(std::string_view url) {
  const auto end = url.find("://");
  return end == url.npos ? url : url.substr(end + 3);
}

}  // namespace

Form Form::Decode(std::string_view text) {
  Form form;
  // Splitting comes before decoding, so an encoded "&" or "=" inside a value survives. "a=1&&b"
  // gives a as "1" and b as empty.
  for (const std::string& field : Text::Split(text, "&")) {
    if (field.empty()) continue;
    const auto equals = field.find('=');
    form.fields.emplace_back(Text::UrlDecode(field.substr(0, equals)),
                             equals == field.npos ? "" : Text::UrlDecode(field.substr(equals + 1)));
  }
  return form;
}

std::string Form::Encode() const {
  std::vector<std::string> pairs;
  pairs.reserve(fields.size());
  for (const auto& [name, value] : fields) pairs.push_back(Text::UrlEncode(name) + "=" + Text::UrlEncode(value));
  return Text::Join(pairs, "&");
}

bool Form::Has(std::string_view name) const {
  return std::ranges::any_of(fields, [&](const auto& field) { return field.first == name; });
}

std::string Form::Get(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "";
}

std::string HttpRequest::host() const {
  const std::string_view rest = WithoutScheme(url);
  // With neither "/" nor "?" the search gives `npos`, and the whole rest is the host.
  return std::string(rest.substr(0, rest.find_first_of("/?")));
}

std::string HttpRequest::path() const {
  const std::string_view rest = WithoutScheme(url).substr(host().size());
  return std::string(rest.substr(0, rest.find('?')));
}

Form HttpRequest::query() const {
  const auto mark = url.find('?');
  return mark == url.npos ? Form() : Form::Decode(url.substr(mark + 1));
}

void HttpResponse::Finish(int replyStatus, std::string replyBody) {
  constexpr int kFirstErrorStatus = 400;
  done = true;
  status = replyStatus;
  body = std::move(replyBody);
  // The body is kept beside the error, so a caller can still read what a 404 said.
  if (status >= kFirstErrorStatus) error = fmt::format("HTTP {}", status);
}

void HttpResponse::Fail(std::string reason) {
  done = true;
  body.clear();
  error = std::move(reason);
}

void Http::Send(const HttpRequest& request) {
  // Dropping a transfer would abort it, so each is held here until it is done. Finished ones are
  // let go at the next Send.
  std::erase_if(unattended, [](const Transfer& transfer) { return transfer->done; });
  unattended.push_back(Start(request));
}
