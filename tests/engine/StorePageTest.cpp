/*
 * Opens addresses through a store page whose launcher is replaced by a recorder, so the fixture's
 * tests start no process. An accepted address must arrive as one untouched argument after
 * xdg-open, and a refused one must leave the recorder empty and a line in the log. The last test
 * calls SpawnDetached directly and does start programs, so it needs touch and a writable temporary
 * directory.
 */
#include "engine/platform/StorePage.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;

namespace {

// A store page whose launcher records what it was asked to start.
struct StorePageFixture : testing::Test {
    std::vector<std::vector<std::string>> launched;
    int launchResult = 0;
    // Reads launchResult at call time, so a test can choose the outcome after the page is built.
    // Zero stands for a started program and an errno value for a failure.
    StorePage page{[this](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return launchResult;
    }};
};

} // namespace

TEST_F(StorePageFixture, TheAddressIsTheOpenersOneArgumentWhateverItHolds) {
    const std::string urls[] = {
        std::string(StorePage::storeOrigin) + "/store/apps/details?id=" + std::string(PackageIdentifier()),
        "https://example.com/a b?x=1;rm -rf ~",
        "https://example.com/'quoted'\"double\"",
        "http://example.com:8080/$(reboot)`id`&&|>out",
        "market://details?id=com.example.app",
        "HTTPS://Example.COM",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        launched.clear();
        EXPECT_TRUE(page.Open(url));
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST_F(StorePageFixture, AnythingButAWebOrMarketAddressIsRefusedAndLogged) {
    const std::string refused[] = {
        "",
        "play.google.com/store/apps/details?id=x",
        "--help",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "https://",
        "https:///path",
        "https://exa mple.com/",
        "https://example.com:/",
        "https://example.com:http/",
        "https://example.com/\nrm -rf ~",
        "market://",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_FALSE(page.Open(url));
        EXPECT_TRUE(log.ContainsSubstring("refused to open"));
    }
    // The record is not cleared inside the loop, so this one check covers every refused address.
    EXPECT_TRUE(launched.empty());
}

TEST_F(StorePageFixture, ControlCharactersOfARefusedAddressAreEscapedInTheLog) {
    LogCapture log;
    // The newline is byte 0x0A and must be logged as the four characters \x0A, keeping the entry
    // on one line.
    page.Open("https://example.com/\nforged line");
    EXPECT_TRUE(log.ContainsSubstring("https://example.com/\\x0Aforged line"));
}

TEST_F(StorePageFixture, AnOpenerThatCannotStartIsLogged) {
    launchResult = ENOENT;
    LogCapture log;
    EXPECT_FALSE(page.Open("https://example.com/"));
    EXPECT_TRUE(log.ContainsSubstring("couldn't start xdg-open for \"https://example.com/\""));
}

TEST(StorePage, TheSpawnerPassesEachArgumentUnsplit) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("store-page-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto file = folder / "a b;c'd\"e$(f)";
    EXPECT_EQ(StorePage::SpawnDetached({"touch", file.string()}), 0);
    // The spawned program may still be running when SpawnDetached returns, so wait up to 200 x 10
    // ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(StorePage::SpawnDetached({"no-such-program-for-this-test"}), ENOENT);
}
