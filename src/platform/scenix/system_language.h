#pragma once
// The engine's system-language enumeration (values are the engine's own) and how a machine's locale
// maps onto it.

#include <optional>
#include <string>
#include <string_view>

namespace scenix {

enum class SystemLanguage {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

inline constexpr int kSystemLanguageCount = 43;

// "ChineseSimplified"; "" for a value outside the enumeration.
const char* SystemLanguageName(SystemLanguage language);
// By name, ignoring case ("hungarian"); none for an unknown name.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// A POSIX locale such as "zh_TW.UTF-8" or "hu_HU": the language of its code (Chinese by territory or
// script), Unknown for "C", "POSIX", "" and codes the enumeration lacks.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The territory of a locale ("TW"), or "" when it names none.
std::string CountryFromLocale(std::string_view locale);
// The machine's message locale: LC_ALL, LC_MESSAGES, then LANG (the first that is set); "" without one.
std::string MachineLocale();

}  // namespace scenix
