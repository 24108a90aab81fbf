/*
 * Holds a catalog of texts and the shared pointer through which readers reach it.
 */
#pragma once

#include <memory>

#include "level/records/SerializeDictionary.h"

// The texts of one language.
class LocalizationLibrary : public std::enable_shared_from_this<LocalizationLibrary> {
public:
  static inline std::shared_ptr<LocalizationLibrary> instance;

  // A shared_ptr must already own the object, or shared_from_this throws.
  void Init() { instance = shared_from_this(); }
  static void Clear() { instance = nullptr; }

  void Members(RecordIO& io) { io("version", version)("dict", dict); }

  int version = 0;
  LocalizationDict::StringStringDict dict;
};
