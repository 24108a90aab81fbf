#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Record.h"

template <class K, class V>
struct SerializeKeyAndValue {
  K Key{};
  V Value{};

  void Members(RecordIO& io) { io("Key", Key)("Value", Value); }
  bool operator==(const SerializeKeyAndValue&) const = default;
};

// A map that keeps its pairs in authored order: `for (const auto& [key, value] : map)`.
// It is stored as [{"Key": 1, "Value": 10}, ...].
template <class K, class V>
class SerializeDictionary {
public:
  using Pair = SerializeKeyAndValue<K, V>;

  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }
  std::size_t size() const { return list.size(); }
  bool empty() const { return list.empty(); }

  // The stored pair, or null.
  const Pair* ContainsKey(const K& key) const {
    const auto found = std::ranges::find(list, key, &Pair::Key);
    return found == list.end() ? nullptr : &*found;
  }

  // 0 or the empty text for a missing key.
  V GetValue(const K& key) const {
    const auto found = GetDict().find(key);
    return found == GetDict().end() ? V() : found->second;
  }

  // A key that is already there keeps its place.
  void Set(const K& key, const V& value) {
    if (GetDict().insert_or_assign(key, value).second) {
      list.push_back({key, value});
    } else {
      std::ranges::find(list, key, &Pair::Key)->Value = value;
    }
  }
  void Set(const Pair& pair) { Set(pair.Key, pair.Value); }

  void Remove(const K& key) {
    GetDict().erase(key);
    std::erase_if(list, [&](const Pair& pair) { return pair.Key == key; });
  }

  std::vector<K> Keys() const { return Column(&Pair::Key); }
  std::vector<V> Values() const { return Column(&Pair::Value); }

  friend Json ToJson(const SerializeDictionary& map) { return ToJson(map.list); }

  // Also reads the pairs from an object's "list".
  friend void ReadJson(const Json& json, SerializeDictionary& map) {
    map = {};
    const Json& pairs = json.IsObject() ? json["list"] : json;
    if (pairs.exists()) ReadJson(pairs, map.list);
  }

private:
  using Dict = std::unordered_map<K, V>;

  static Dict ConvertListToDictionary(const std::vector<Pair>& pairs) {
    Dict lookup;
    for (const Pair& pair : pairs) lookup.emplace(pair.Key, pair.Value);
    return lookup;
  }

  // For look-ups only: it has no order.
  Dict& GetDict() const { return dict ? *dict : dict.emplace(ConvertListToDictionary(list)); }

  template <class T>
  std::vector<T> Column(T Pair::* member) const {
    std::vector<T> column;
    column.reserve(list.size());
    for (const Pair& pair : list) column.push_back(pair.*member);
    return column;
  }

  std::vector<Pair> list;
  mutable std::optional<Dict> dict;
};

// A goal's count per gem kind or colour.
namespace ConditionDict {
using IntIntDict = SerializeDictionary<int, int>;
using IntIntPair = IntIntDict::Pair;
}  // namespace ConditionDict

// A price's amount per currency.
namespace PriceDict {
using StringIntDict = SerializeDictionary<std::string, int>;
using StringIntPair = StringIntDict::Pair;
}  // namespace PriceDict

// A language's text per key.
namespace LocalizationDict {
using StringStringDict = SerializeDictionary<std::string, std::string>;
using StringStringPair = StringStringDict::Pair;
}  // namespace LocalizationDict
