/*
 * Runs one GET by stepping a private multi handle that holds a single easy handle. The constructor
 * only configures and attaches the transfer; `Poll` moves it on and passes its completion message
 * to `Finish`. Every failure ends in `Fail`, so a setup error shows up as a request that is
 * already done.
 */
#include "engine/net/HttpRequest.h"

#include <cmath>

namespace engine {
namespace {

// The body is not used: take it and drop it.
size_t DropBody(char*, size_t size, size_t count, void*) {
    // libcurl treats any other count as a write error and aborts the transfer.
    return size * count;
}

} // namespace

HttpRequest::HttpRequest(const std::string& url, float timeoutSeconds)
    : multi(MakeCurlMulti()), easy(MakeCurlEasy()) {
    if (!multi || !easy) {
        Fail("libcurl could not make a handle for " + url);
        return;
    }
    CURL* handle = easy.get();
    // The floor of one millisecond matters because libcurl reads a timeout of 0 as no limit.
    const long timeoutMilliseconds = std::lround(std::fmax(timeoutSeconds, 0.001f) * 1000.0f);
    const CURLcode setup[] = {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str()),
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L),
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMilliseconds),
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, DropBody),
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer),
    };
    for (CURLcode code : setup)
        if (code != CURLE_OK) {
            Fail("libcurl rejected the request for " + url + ": " + curl_easy_strerror(code));
            return;
        }
    const CURLMcode addCode = curl_multi_add_handle(multi.get(), handle);
    if (addCode != CURLM_OK) {
        Fail(std::string("libcurl could not start the request: ") + curl_multi_strerror(addCode));
        return;
    }
    // Tells the destructor to detach the handle, which must happen before the members clean up
    // `easy` and then `multi`.
    added = true;
}

HttpRequest::~HttpRequest() {
    if (added)
        curl_multi_remove_handle(multi.get(), easy.get());
}

bool HttpRequest::Poll() {
    if (done)
        return true;
    int running = 0;
    const CURLMcode code = curl_multi_perform(multi.get(), &running);
    if (code != CURLM_OK) {
        Fail(std::string("libcurl failed while sending: ") + curl_multi_strerror(code));
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy.get())
            Finish(message->data.result);
    return done;
}

void HttpRequest::Fail(std::string reason) {
    done = true;
    // `Succeeded` reads an empty text as success, so a failure must always carry some reason.
    errorText = reason.empty() ? "the request failed" : std::move(reason);
}

void HttpRequest::Finish(CURLcode result) {
    // Read before the result is judged, so a transfer that broke after its headers still reports
    // its status.
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &statusCode);
    if (result != CURLE_OK)
        Fail(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result));
    else if (statusCode >= 400)
        Fail("HTTP status " + std::to_string(statusCode));
    else
        done = true;
}

} // namespace engine
