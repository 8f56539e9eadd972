#pragma once

#include <cstdint>
#include <string>

namespace velbrook::engine {

// The key/value preference store: each key holds one int, float or string. The store lives in
// memory; only Save writes it, atomically, to the file given to Open. Main thread only.
//
// File format: a JSON object that maps each key, in sorted order, to a one-member object naming
// the value's type, one key per line:
//   {
//     "game_language": {"string": "Unknown"},
//     "levelReached": {"int": 3},
//     "volume": {"float": 0.5}
//   }
// An int is a JSON integer within 32 bits. A float is any JSON number, written with enough digits
// to read back the same float; infinities and NaN, which JSON cannot hold, are written as the
// strings "Infinity", "-Infinity" and "NaN". Bytes of a string that are not UTF-8 are written as
// U+FFFD.
//
// A file that cannot be read or does not have this shape is renamed to NAME.corrupt (replacing an
// older one) and reported, and the store starts empty, so a later Save never overwrites what the
// player had without a trace. A missing file is simply an empty store.
class Prefs {
 public:
  static void Open(std::string filePath);
  // Forgets the file and every value without saving.
  static void Close();

  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  // Setting a key replaces both its value and its type.
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // False, with an error line, when no file is open or the file could not be written. A save
  // with nothing changed since the last one writes nothing (the quit path saves more than once).
  static bool Save();
};

}  // namespace velbrook::engine
