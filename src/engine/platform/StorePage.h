#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's package identifier, a build setting (COINMERGE_PACKAGE_ID).
std::string_view PackageIdentifier();

// Opens web addresses with the desktop's opener, `xdg-open`, started directly with the address as its one
// argument (never through a shell). Only http(s) addresses and market addresses are opened.
class StorePage {
public:
    // Starts a program from its arguments (the program's name first, searched on PATH) without waiting
    // for it; gives 0 when it started, otherwise an errno value saying why not.
    using Launcher = std::function<int(const std::vector<std::string>& arguments)>;

    // The origin of the platform's store pages; the app's page is at "/store/apps/details?id=<package>".
    static constexpr std::string_view storeOrigin = "https://play.google.com";

    explicit StorePage(Launcher launcher = SpawnDetached);

    // Opens `url`; an address of another form, or a failure to start the opener, is logged and gives false.
    bool Open(const std::string& url) const;

    // Whether `url` is an absolute http or https address with a host, or a market address, and holds no
    // control characters.
    static bool IsOpenableAddress(std::string_view url);
    // Starts the program with posix_spawnp and reaps it from a background thread.
    static int SpawnDetached(const std::vector<std::string>& arguments);

private:
    Launcher launcher;
};

} // namespace engine
