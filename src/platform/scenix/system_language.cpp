#include "scenix/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

namespace scenix {
namespace {

constexpr const char* kNames[kSystemLanguageCount] = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",     "Catalan",  "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",      "Faroese",  "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

struct CodeLanguage {
  std::string_view code;  // ISO 639-1 (and the old codes some systems still use)
  SystemLanguage language;
};

constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},      {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},    {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},      {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},      {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},   {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},     {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},   {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},  {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},     {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},     {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// "zh_TW.UTF-8@euro" -> language "zh", territory "TW", modifier stripped; "zh-Hant-TW" reads the same.
struct LocaleParts {
  std::string language, script, territory;
};

LocaleParts Split(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  LocaleParts parts;
  std::size_t at = locale.find_first_of("_-");
  parts.language = Lower(locale.substr(0, at));
  while (at != std::string_view::npos) {
    locale.remove_prefix(at + 1);
    at = locale.find_first_of("_-");
    std::string_view piece = locale.substr(0, at);
    if (piece.size() == 4) {
      parts.script = Lower(piece);
    } else if (!piece.empty() && parts.territory.empty()) {
      parts.territory = std::string(piece);
      std::transform(parts.territory.begin(), parts.territory.end(), parts.territory.begin(),
                     [](unsigned char c) { return std::toupper(c); });
    }
  }
  return parts;
}

SystemLanguage ChineseOf(const LocaleParts& parts) {
  if (parts.script == "hant") return SystemLanguage::ChineseTraditional;
  if (parts.script == "hans") return SystemLanguage::ChineseSimplified;
  if (parts.territory == "TW" || parts.territory == "HK" || parts.territory == "MO") {
    return SystemLanguage::ChineseTraditional;
  }
  if (parts.territory == "CN" || parts.territory == "SG") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  const int value = static_cast<int>(language);
  return value >= 0 && value < kSystemLanguageCount ? kNames[value] : "";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  const std::string wanted = Lower(name);
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    if (Lower(kNames[i]) == wanted) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  const LocaleParts parts = Split(locale);
  if (parts.language == "zh") return ChineseOf(parts);
  auto it = std::find_if(std::begin(kCodes), std::end(kCodes),
                         [&](const CodeLanguage& entry) { return entry.code == parts.language; });
  return it == std::end(kCodes) ? SystemLanguage::Unknown : it->language;
}

std::string CountryFromLocale(std::string_view locale) { return Split(locale).territory; }

std::string MachineLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace scenix
