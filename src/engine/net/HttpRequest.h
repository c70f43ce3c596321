#pragma once

#include "engine/net/CurlHandle.h"

#include <string>

namespace engine {

// One HTTP GET on libcurl's multi interface. Nothing happens outside `Poll`, and `Poll` never waits, so the
// main thread can drive the request once a frame. The response body is read and dropped. Destroying an
// unfinished request ends its transfer and closes its connection.
class HttpRequest {
public:
    // `url` must be http or https; `timeoutSeconds` (real time) bounds the whole transfer from the first
    // `Poll`, connection and name resolution included.
    HttpRequest(const std::string& url, float timeoutSeconds);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Sends the request on the first call, then advances it without waiting; true once it has finished,
    // well or not.
    bool Poll();
    bool IsDone() const { return done; }
    // Finished with a response of a status below 400, and no transport error.
    bool Succeeded() const { return done && errorText.empty(); }
    // The response's status; 0 until one has arrived (and for a transfer that failed before it).
    long StatusCode() const { return statusCode; }
    // Why it failed ("HTTP status 404", "Operation timed out after ..."); empty while running or on success.
    const std::string& ErrorText() const { return errorText; }

private:
    void Fail(std::string reason);
    void Finish(CURLcode result);

    CurlMultiHandle multi;
    CurlEasyHandle easy;
    bool added = false; // `easy` is part of `multi`
    bool done = false;
    long statusCode = 0;
    std::string errorText;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

} // namespace engine
