#pragma once

#include <curl/curl.h>

#include <memory>

namespace engine {

// Owning handles of libcurl: an easy handle (one transfer) and a multi handle (drives transfers without
// blocking). Both are cleaned up with the handle; the library itself is set up once, before the first one.
struct CurlEasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyCleanup>;
using CurlMultiHandle = std::unique_ptr<CURLM, CurlMultiCleanup>;

// Null when libcurl cannot set itself up or make the handle.
CurlEasyHandle MakeCurlEasy();
CurlMultiHandle MakeCurlMulti();

} // namespace engine
