#include "engine/net/CurlHandle.h"

namespace engine {
namespace {

// libcurl's global state: set up on first use (on the main thread), torn down at exit.
class CurlLibrary {
public:
    static bool Ready() {
        static CurlLibrary library;
        return library.ready;
    }

private:
    CurlLibrary() : ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlLibrary() {
        if (ready)
            curl_global_cleanup();
    }

    bool ready;
};

} // namespace

CurlEasyHandle MakeCurlEasy() {
    return CurlEasyHandle(CurlLibrary::Ready() ? curl_easy_init() : nullptr);
}

CurlMultiHandle MakeCurlMulti() {
    return CurlMultiHandle(CurlLibrary::Ready() ? curl_multi_init() : nullptr);
}

} // namespace engine
