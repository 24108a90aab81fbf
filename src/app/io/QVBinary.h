#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

using Vec4 = glm::vec4;

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  bool operator==(const Quaternion&) const = default;
};

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T>;

// Writes values one after another, little-endian. A text is its length in groups of seven bits and then its UTF-8
// bytes; an array is its count and then its elements.
class QVBinaryWriter {
public:
  template <BinaryNumber T>
  void Write(T number) {
    const auto image = std::bit_cast<std::array<char, sizeof(T)>>(number);
    bytes.append(image.data(), image.size());
  }
  template <class Enum>
    requires std::is_enum_v<Enum>
  void Write(Enum enm) {
    Write(static_cast<int>(enm));
  }
  void Write(std::string_view text);

  void Write(Vec2 vector) { WriteFloats({vector.x, vector.y}); }
  void Write(Vec3 vector) { WriteFloats({vector.x, vector.y, vector.z}); }
  void Write(Vec4 vector) { WriteFloats({vector.x, vector.y, vector.z, vector.w}); }
  void Write(Quaternion quaternion) { WriteFloats({quaternion.x, quaternion.y, quaternion.z, quaternion.w}); }
  void Write(Color color) { WriteFloats({color.r, color.g, color.b, color.a}); }

  template <class T>
  void Write(const std::vector<T>& array) {
    if (!is_need_write_elems(array)) return;
    for (const T& element : array) Write(element);
  }
  // The count alone, and whether any elements are to follow it.
  template <class T>
  bool is_need_write_elems(const std::vector<T>& array) {
    Write(static_cast<int>(array.size()));
    return !array.empty();
  }
  // The count and then the elements' images as they lie in memory, one after another.
  template <BinaryNumber T>
  void WriteNumericArray(const std::vector<T>& array) {
    if (!is_need_write_elems(array)) return;
    bytes.append(reinterpret_cast<const char*>(array.data()), array.size() * sizeof(T));
  }

  std::string bytes;

private:
  void WriteFloats(std::initializer_list<float> numbers);
};

// Reads what QVBinaryWriter writes. It trusts no length or count: reading past the end throws.
class QVBinaryReader {
public:
  explicit QVBinaryReader(std::string_view bytes) : rest(bytes) {}

  template <BinaryNumber T>
  T Read() {
    std::array<char, sizeof(T)> image;
    std::ranges::copy(ReadBytes(sizeof(T)), image.begin());
    return std::bit_cast<T>(image);
  }
  std::string_view ReadBytes(std::size_t count);
  std::string ReadString();

  // What stands in braces is evaluated from left to right.
  Vec2 ReadVector2() { return {Read<float>(), Read<float>()}; }
  Vec3 ReadVector3() { return {Read<float>(), Read<float>(), Read<float>()}; }
  Vec4 ReadVector4() { return ReadFour<Vec4>(); }
  Quaternion ReadQuaternion() { return ReadFour<Quaternion>(); }
  Color ReadColor() { return ReadFour<Color>(); }

  template <BinaryNumber T>
  std::vector<T> ReadNumericArray() {
    std::vector<T> array(ReadCount(sizeof(T)));
    for (T& element : array) element = Read<T>();
    return array;
  }
  std::vector<int> ReadIntArray() { return ReadNumericArray<int>(); }
  std::vector<float> ReadFloatArray() { return ReadNumericArray<float>(); }
  std::vector<std::string> ReadStringArray();

private:
  template <class T>
  T ReadFour() {
    return {Read<float>(), Read<float>(), Read<float>(), Read<float>()};
  }
  std::size_t ReadCount(std::size_t leastElementSize);

  std::string_view rest;
};
