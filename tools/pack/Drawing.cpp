/*
 * Loads an SVG file in one gem colour, together with the SVG files that it links to, and renders
 * the whole to pixels. The constructor recolours the text, loads each linked file as a Drawing of
 * its own and folds their fingerprints into its own, by which Pack::BakeArt names the baked PNG.
 * Render works through the same tree from the inside out: linked drawings become PNG data within
 * the parent's text, which librsvg then draws through cairo.
 */
#include "pack/Drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"

namespace {

// A row for each gem colour, its tones from dark to light. The first row holds the tones that are
// looked for in a file; the constructor swaps each for the one in the same column of another row.
constexpr const char* kRamps[Drawing::kColors][6] = {
    {"#4d0418", "#850622", "#c00a26", "#f01830", "#ff5652", "#ffb0a4"},
    {"#06381c", "#0a6b2c", "#12993a", "#35cc3f", "#8cf060", "#e0ffb8"},
    {"#08205e", "#0f3fb0", "#1666e8", "#2a9bff", "#74d2ff", "#d6f6ff"},
    {"#6b3a03", "#d98e04", "#f7b90c", "#ffe02e", "#fff480", "#fffee0"},
    {"#2c0858", "#5712a3", "#8222d6", "#b043f5", "#d67cff", "#f6dcff"},
    {"#5c1c02", "#b53f04", "#ec6406", "#ff8c0f", "#ffb43c", "#ffe2a8"},
};
constexpr int kDeepestPlacing = 8;

std::string WithColor(const std::string& name, int color) { return Text::Replace(name, "@", std::to_string(color)); }

void CollectLinks(const Xml& element, std::set<std::string>& links) {
  if (const std::string link = element.Get("href", element.Get("xlink:href")); link.ends_with(".svg"))
    links.insert(link);
  for (const Xml& child : element.children) CollectLinks(child, links);
}

std::string DataAddress(const Image& image) {
  const std::string png = image.EncodePng();
  const std::unique_ptr<char, decltype(&g_free)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return fmt::format("data:image/png;base64,{}", encoded.get());
}

// Cairo keeps colours multiplied by alpha; this divides it out again, rounding to the nearest: 64
// at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 gives 0, as there is nothing to divide
// by.
Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(alpha ? std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u) : 0);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Drawing::Drawing(const Files::Path& source, int color, int depth)
    : file(source),
      name(WithColor(source.stem(), color)),
      text(Files::Read(source)),
      root(Xml::Parse(text, source)),
      gemColor(color) {
  if (depth > kDeepestPlacing) root.Fail("the drawing places itself");
  const std::vector<float> viewBox = Numbers("viewBox", 4);
  if (viewBox.empty() || viewBox[2] <= 0 || viewBox[3] <= 0) root.Fail("<svg> needs a viewBox");
  size = {viewBox[2], viewBox[3]};
  // The name differs from the stem only where the stem holds "@". Colour 1 needs no change, being
  // the first row itself.
  if (name != source.stem() && color > 1) {
    for (int tone = 0; tone < 6; ++tone) text = Text::Replace(text, kRamps[0][tone], kRamps[color - 1][tone]);
  }

  fingerprint = text;
  std::set<std::string> links;
  CollectLinks(root, links);
  for (const std::string& link : links) {
    // For a link to "gem@.svg" in colour 3, a file gem3.svg is preferred if it exists; otherwise
    // gem@.svg is loaded and recoloured.
    const Files::Path colored = source.parent_path() / WithColor(link, color);
    fingerprint +=
        placed.emplace_back(link, Drawing(exists(colored) ? colored : source.parent_path() / link, color, depth + 1))
            .second.fingerprint;
  }
  fingerprint = Md5(fingerprint);
  // From here on only the attributes of the root are read, and Render works from the text.
  root.children.clear();
}

std::vector<float> Drawing::Numbers(std::string_view attribute, std::size_t count) const {
  std::vector<float> numbers;
  const std::vector<std::string> words = Text::Words(root.Get(attribute));
  for (const std::string& word : words) {
    if (const auto number = Text::Parse<float>(word)) numbers.push_back(*number);
  }
  // Words that are not numbers were left out above, so the second comparison catches them: "0 0 x
  // 9" has four words but yields three numbers.
  if (!words.empty() && (words.size() != count || numbers.size() != count))
    root.Fail(fmt::format("{} needs {} numbers", attribute, count));
  return numbers;
}

std::vector<std::string> Drawing::aliases() const {
  std::vector<std::string> names;
  for (const std::string& alias : Text::Split(root.Get("data-alias"), ",")) {
    if (!alias.empty()) names.push_back(WithColor(std::string(Text::Trim(alias)), gemColor));
  }
  return names;
}

Image Drawing::Render(float scale) const {
  // The renderer would draw a placed file at its nominal size and blur it up, so it gets finished pixels instead.
  std::string document = text;
  for (const auto& [link, drawing] : placed) {
    // The pattern also fits the end of an xlink:href. The scale grows with each level of placing:
    // 2, then 3, then 4.5.
    document = Text::Replace(document, fmt::format("href=\"{}\"", link),
                             fmt::format("href=\"{}\"", DataAddress(drawing.Render(scale * 1.5f))));
  }

  Image image(static_cast<int>(std::lround(size.x * scale)), static_cast<int>(std::lround(size.y * scale)));
  // The surface draws into this buffer without owning it, so the buffer is declared first and
  // outlives it.
  std::vector<std::uint32_t> argb(image.pixels.size());
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  GError* failure = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure),
      g_object_unref);
  const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &failure)) {
    const std::string reason = failure->message;
    g_error_free(failure);
    root.Fail(reason);
  }
  // Pending drawing has to reach argb before it is read directly.
  cairo_surface_flush(surface.get());
  std::ranges::transform(argb, image.pixels.begin(), Unpremultiplied);
  return image;
}
