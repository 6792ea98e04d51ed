#pragma once
// CoreExtend: helpers over the runtime's own types — number texts, relative paths, array and queue helpers,
// and the null test that treats destroyed engine objects as null.
//
// The script side has null arrays and strings; here an empty text or array stands for both.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <queue>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

// Shared string arrays: Connect's result may be its first argument itself, which callers can observe.
using StringArray = std::shared_ptr<std::vector<std::string>>;
// An XML element's attributes, name to value.
using XmlAttributes = std::map<std::string, std::string, std::less<>>;

class CoreExtend {
 public:
  CoreExtend() = delete;

  // 0 for an empty text; otherwise a decimal number (surrounding white space and a sign allowed). A text
  // that does not parse, or a value out of the type's range, raises GF::FormatError.
  static uint8_t ToByte(std::string_view val);
  static int32_t ToInt32(std::string_view val);
  static int64_t ToInt64(std::string_view val);
  static float ToFloat(std::string_view val);

  // The path of `file` below its nearest ancestor folder named like `relativeDir` ("x/y/name.ext"); from
  // the top of the tree when no ancestor bears that name. "" for an empty argument.
  static std::string GetFileRelativePath(const std::filesystem::path& file,
                                         const std::filesystem::directory_entry& relativeDir);
  static std::string GetFileRelativePath(const std::filesystem::path& file, std::string_view fullName);
  // The folders from the nearest ancestor named like `relativeDir` down to `dir`, each followed by "/";
  // "" when `dir`'s full path does not contain `relativeDir`'s.
  static std::string GetDirRelativePath(const std::filesystem::path& dir,
                                        const std::filesystem::directory_entry& relativeDir);
  static std::string GetDirRelativePath(const std::filesystem::path& dir, std::string_view fullName);
  // The relative URI reference from folder `rootPath` to `fullPath`, with "\" separators
  // ("C:\a\" to "C:\a\b c\d.txt" gives "b%20c\d.txt"). Raises GF::FormatError for a relative path.
  static std::string GetRelativePath(std::string_view fullPath, std::string_view rootPath);

  // The first element that matches, or T{} (null for pointers) when none does.
  template <class T, class Predicate>
  static T Find(const std::vector<T>& array, Predicate&& match) {
    for (const T& element : array) {
      if (match(element)) return element;
    }
    return T{};
  }

  template <class T, class Predicate>
  static std::vector<T> FindAll(const std::vector<T>& array, Predicate&& match) {
    std::vector<T> found;
    for (const T& element : array) {
      if (match(element)) found.push_back(element);
    }
    return found;
  }

  // Calls `callback` on each element in order; a failure stops the walk and reaches the caller (the
  // range's iterators are released on the way out).
  template <std::ranges::input_range Sequence, class Callback>
  static void ForEach(Sequence&& sequence, Callback&& callback) {
    for (auto&& element : sequence) callback(element);
  }

  // Moves the head into `obj` and answers true, or sets `obj` to T{} and answers false when empty.
  template <class T>
  static bool TryDequeue(std::queue<T>& queue, T& obj) {
    if (queue.empty()) {
      obj = T{};
      return false;
    }
    obj = std::move(queue.front());
    queue.pop();
    return true;
  }

  // `array` itself when `param` is null, else a new array of both. Raises GF::ArgumentError for a null
  // `array`.
  static StringArray Connect(const StringArray& array, const StringArray& param);

  static bool HaveAttr(const XmlAttributes& attr, std::string_view attrName);

  // True for a missing reference, and for an engine object that has been destroyed (any type with an
  // IsDestroyed() member callable through the reference counts as one).
  template <class T>
  static bool IsNull(T* obj) {
    if (obj == nullptr) return true;
    if constexpr (requires { { obj->IsDestroyed() } -> std::convertible_to<bool>; }) {
      return static_cast<bool>(obj->IsDestroyed());
    } else {
      return false;
    }
  }
  template <class T>
  static bool IsNull(const std::shared_ptr<T>& obj) {
    return IsNull(obj.get());
  }
  static bool IsNull(std::nullptr_t) { return true; }
};
