// The libcurl functions the web request calls, opened from libcurl on the first request. libcurl pulls in
// TLS, SSH, LDAP, Kerberos and compression libraries whose mapping and relocation would otherwise be paid
// by every run at start, and most runs never make a request. Each definition has the name and type of
// curl's own declaration (the compiler checks them against curl's header) and forwards to it.

// The type-checking macros of curl's header would rename the definitions below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "scenix/shared_library.h"

namespace {

scenix::SharedLibrary& Curl() {
  static scenix::SharedLibrary library("libcurl.so.4");
  return library;
}

}  // namespace

#define GF_CURL_IMPORT(result, name, parameters, arguments) \
  extern "C" result name parameters { return scenix::ImportedFunction<&name>(Curl(), #name) arguments; }

GF_CURL_IMPORT(CURLcode, curl_global_init, (long flags), (flags))
GF_CURL_IMPORT(curl_version_info_data*, curl_version_info, (CURLversion version), (version))
GF_CURL_IMPORT(CURL*, curl_easy_init, (), ())
GF_CURL_IMPORT(void, curl_easy_cleanup, (CURL * easy), (easy))
GF_CURL_IMPORT(CURLcode, curl_easy_perform, (CURL * easy), (easy))
GF_CURL_IMPORT(const char*, curl_easy_strerror, (CURLcode code), (code))
GF_CURL_IMPORT(CURLM*, curl_multi_init, (), ())
GF_CURL_IMPORT(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy))
GF_CURL_IMPORT(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy))
GF_CURL_IMPORT(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running))
GF_CURL_IMPORT(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued))
GF_CURL_IMPORT(CURLMcode, curl_multi_timeout, (CURLM * multi, long* milliseconds), (multi, milliseconds))
GF_CURL_IMPORT(CURLMcode, curl_multi_wait,
               (CURLM * multi, curl_waitfd* extra, unsigned int extraCount, int timeoutMs, int* ready),
               (multi, extra, extraCount, timeoutMs, ready))
GF_CURL_IMPORT(curl_slist*, curl_slist_append, (curl_slist * list, const char* text), (list, text))
GF_CURL_IMPORT(void, curl_slist_free_all, (curl_slist * list), (list))

// Both take one value after the option; curl reads it by the option's type range, and so does this.
// Their lists start after an enumeration, which clang flags; these two are int-sized, and argument
// promotion leaves them as they are (curl's own definitions start their lists the same way).
static_assert(sizeof(CURLoption) == sizeof(int) && sizeof(CURLINFO) == sizeof(int));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wvarargs"

extern "C" CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
  const auto set = scenix::ImportedFunction<&curl_easy_setopt>(Curl(), "curl_easy_setopt");
  va_list rest;
  va_start(rest, option);
  CURLcode result = CURLE_OK;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = set(easy, option, va_arg(rest, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = set(easy, option, va_arg(rest, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    result = set(easy, option, va_arg(rest, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = set(easy, option, va_arg(rest, curl_off_t));
  } else {
    result = set(easy, option, va_arg(rest, void*));
  }
  va_end(rest);
  return result;
}

extern "C" CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
  const auto get = scenix::ImportedFunction<&curl_easy_getinfo>(Curl(), "curl_easy_getinfo");
  va_list rest;
  va_start(rest, info);
  void* answer = va_arg(rest, void*);
  va_end(rest);
  return get(easy, info, answer);
}

#pragma GCC diagnostic pop
