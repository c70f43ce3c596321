/*
 * Checks an address and hands it to the desktop's opener as a separate process. Open first asks
 * IsOpenableAddress, then calls the launcher, which is SpawnDetached unless the constructor was
 * given another. Both a refusal and a failed start are logged and end in false. True means only
 * that the opener started, not that a page was shown.
 */
#include "engine/platform/StorePage.h"

#include "engine/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because std::tolower is undefined for negative values, which a
               // plain char above 0x7F can have.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// A host name or address, optionally followed by ":port".
bool IsHost(std::string_view authority) {
    // Splits at the first colon: "example.com:8080" gives host "example.com" and port "8080". A
    // user name before "@" or a bracketed IPv6 address fails the character test below.
    size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    bool hostOk = !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
    if (colon == std::string_view::npos)
        return hostOk;
    std::string_view port = authority.substr(colon + 1);
    return hostOk && !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The address as a log can show it: control characters escaped.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        // A line feed comes out as the four characters \x0A, so a refused address stays on one log
        // line.
        if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

} // namespace

std::string_view PackageIdentifier() {
    return COINMERGE_PACKAGE_ID;
}

StorePage::StorePage(Launcher launch) : launcher(std::move(launch)) {}

bool StorePage::IsOpenableAddress(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return false;
    if (StartsWithNoCase(url, "market://"))
        return url.size() > std::strlen("market://");
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(std::strlen("https://"));
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(std::strlen("http://"));
    else
        return false;
    return IsHost(rest.substr(0, rest.find_first_of("/?#")));
}

bool StorePage::Open(const std::string& url) const {
    if (!IsOpenableAddress(url)) {
        Log::Warning("[StorePage]: refused to open \"{}\": not an http(s) or market address", Printable(url));
        return false;
    }
    if (int failure = launcher({"xdg-open", url})) {
        Log::Error("[StorePage]: couldn't start xdg-open for \"{}\": {}", url, std::strerror(failure));
        return false;
    }
    return true;
}

int StorePage::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return EINVAL;
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which outlives the spawn call; the cast is there
    // because posix_spawnp takes non-const char pointers.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (int failure = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ))
        return failure;
    // An exited child stays a zombie until it is waited for; waiting here would block the caller
    // until the opener ends. The pid is captured by value because this function returns first.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return 0;
}

} // namespace engine
