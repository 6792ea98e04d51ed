// WebRequest for the scripts: GET and POST over HTTP(S) with the platform's certificate checks, advanced
// by the frames. A routine yields the operation SendWebRequest gives, or a script polls isDone.
//
//   local request = WebRequest.Get("https://example.org/news")
//   request.timeout = 10
//   local operation = request:SendWebRequest()
//   -- later frames:
//   if request.isDone and request.result == WebRequest.Result.Success then print(request.text) end
//   request:Dispose()
//
// A body is held to `maxBodySize` bytes (64 MiB unless the script says otherwise); a large download
// streams into a file of the writable copy instead of memory:
//
//   local request = WebRequest.Get(url)
//   request.maxBodySize = 512 * 1024 * 1024
//   request:StreamToFile("Downloads/movie.bin")

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/res_path_mgr.h"
#include "gflua/gflua.h"
#include "scenix/relative_name.h"
#include "scenix/web_request.h"
#include "scenix/web_request_handlers.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

using scenix::WebRequest;
using scenix::WebRequestAsyncOperation;

// The body kept in memory, or "" for a request whose handler streams elsewhere.
std::string BodyText(const WebRequest& request) {
  // The handler may be null, hence the test before the call. An empty result does not tell a
  // missing handler from an empty body, so scripts judge success by result. The string is returned
  // by value, so a script that needs the text repeatedly should keep it in a local.
  return request.downloadHandler ? request.downloadHandler->text() : std::string();
}

// The body goes into `relPath` below the writable copy instead of memory; the name may not leave it.
void StreamToFile(WebRequest& request, const std::string& relPath) {
  if (request.wasSent()) throw std::logic_error("StreamToFile: the request has already been sent");
  if (std::string problem = scenix::RelativeNameProblem(relPath); !problem.empty()) {
    throw std::invalid_argument("StreamToFile: the name \"" + relPath + "\" is not inside the writable copy (" + problem +
        ")");
  }
  request.downloadHandler =
      std::make_shared<scenix::DownloadHandlerFile>(ResPathMgr::DocumentPath() + relPath);
}

lua_Integer MaxBodySize(const WebRequest& request) { return static_cast<lua_Integer>(request.maxBodySize()); }

void SetMaxBodySize(WebRequest& request, lua_Integer bytes) {
  if (bytes < 1) throw std::invalid_argument("maxBodySize: the limit must be at least 1 byte");
  request.SetMaxBodySize(static_cast<std::uint64_t>(bytes));
}

void BindRequest(gflua::Env& env) {
  env.Class<WebRequest>("WebRequest")
      .Static("Get", &WebRequest::Get,
          "url -> WebRequest  a new GET request whose body is kept in memory; nothing is sent before SendWebRequest")
      .Static("Post",
              [](std::string url, std::string body, std::optional<std::string> contentType) {
                return WebRequest::Post(std::move(url), std::move(body),
                                        contentType.value_or("application/x-www-form-urlencoded"));
              },
              "url, body [, contentType] -> WebRequest  a new POST request of body (contentType default "
              "application/x-www-form-urlencoded), its answer kept in memory; nothing is sent before SendWebRequest")
      .Property("url", &WebRequest::url, "the address")
      .Property("method", &WebRequest::method, "GET or POST")
      .Field("timeout", &WebRequest::timeout, "whole seconds for the whole transfer; 0 waits as long as it takes")
      .Property("maxBodySize", &MaxBodySize, &SetMaxBodySize,
                "the most body bytes taken (default 64 MiB); a longer answer fails the request")
      .Method("StreamToFile", &StreamToFile,
              "relPath  the body goes into this file of the writable copy instead of memory (before sending); raises "
              "an error for a path with \"..\" or an absolute one, or after sending")
      .Method("SetRequestHeader", &WebRequest::SetRequestHeader,
          "name, value  sets a request header, replacing one of that name; raises an error after sending")
      .Method("SendWebRequest", &WebRequest::SendWebRequest,
              "-> WebRequestAsyncOperation  starts the transfer, which advances with the frames, and answers a wait a "
              "routine can yield; raises an error when sent twice or after Dispose")
      .Property("isDone", &WebRequest::isDone, "whether the transfer ended")
      .Property("result", &WebRequest::result, "how it ended (WebRequest.Result)")
      .Property("error", &WebRequest::error, "why it failed; empty while it has not")
      .Property("responseCode", [](const WebRequest& r) { return static_cast<lua_Integer>(r.responseCode()); },
                "the HTTP status code; 0 before an answer")
      .Method("GetResponseHeader", &WebRequest::GetResponseHeader,
              "name -> string|nil  a header of the last response, any letter case; nil when it has none")
      .Property("downloadedBytes", [](const WebRequest& r) { return static_cast<lua_Integer>(r.downloadedBytes()); },
                "bytes of the body received so far")
      .Property("downloadProgress", &WebRequest::downloadProgress, "the body received so far, 0..1")
      .Property("text", &BodyText, "the body received, as text")
      .Method("Abort", &WebRequest::Abort,
          "stops a transfer in flight: it ends with ConnectionError and \"Request aborted\"; nothing once done")
      .Method("Dispose", &WebRequest::Dispose,
          "aborts a transfer in flight and frees it; the results stay readable, the request cannot be sent again");
  env.Enum<WebRequest::Result>("WebRequest.Result",
                               {{"InProgress", WebRequest::Result::InProgress},
                                {"Success", WebRequest::Result::Success},
                                {"ConnectionError", WebRequest::Result::ConnectionError},
                                {"ProtocolError", WebRequest::Result::ProtocolError},
                                {"DataProcessingError", WebRequest::Result::DataProcessingError}});
}

}  // namespace

// The operation derives from YieldInstruction, which is what lets a routine yield it as it yields
// the waits. That base is registered by BindEngineWaits, which RegisterBindings runs just before
// this function; keep that order when moving either call.
void BindEngineWeb(gflua::Env& env) {
  BindRequest(env);
  env.Class<WebRequestAsyncOperation>("WebRequestAsyncOperation")
      .Base<scenix::YieldInstruction>()
      .Property("isDone", &WebRequestAsyncOperation::isDone, "whether the transfer ended")
      .Property("progress", &WebRequestAsyncOperation::progress, "the transfer's progress, 0..1")
      .Property("webRequest", &WebRequestAsyncOperation::webRequest, "the request being sent");
}

}  // namespace GF
