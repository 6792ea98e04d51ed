/*
 * Maps a CURLcode to its text with one stateless switch, in which related codes share a wording.
 */
#include "scenix/web_request_errors.h"

#include <curl/curl.h>

namespace scenix::detail {

std::string EngineErrorText(int curlCode) {
  switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OPERATION_TIMEDOUT:
      return "Request timeout";
    // A proxy name that does not resolve reads the same as an unresolved host.
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Redirect limit exceeded";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "Unsupported Protocol";
    case CURLE_URL_MALFORMAT:
      return "Malformed URL";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING:
      return "Received no data in response";
    case CURLE_SEND_ERROR:
      return "Failed to send data";
    // A body that ends short of its announced length counts as a failed receive.
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
      return "Failed to receive data";
    // Codes without a wording here get libcurl's static text, copied into the returned string, so
    // the caller has nothing to free.
    default:
      return curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
}

}  // namespace scenix::detail
