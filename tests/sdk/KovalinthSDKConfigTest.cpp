/*
 * Puts configuration files under the names the loader tries into a temporary folder, steps an
 * engine until the loader either delivers a text or logs that the file is missing, and compares
 * the outcome. The paths tried are read back from the log, so their order can be checked as well
 * as the text. The folder searched is static state: the fixture redirects it before a test and
 * restores it afterwards.
 */
#include "sdk/base/KovalinthSDKConfig.h"

#include "SdkTestSupport.h"
#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace sdk;

namespace {

class Host : public engine::Component {};

// A streaming-assets folder of its own, a host object and the texts the loader delivers.
class ConfigLoaderTest : public ::testing::Test {
protected:
    // The member original has already read the old path, since members are initialised ahead of
    // SetUp; read after this redirect, it would hold the temporary folder and TearDown would
    // restore the wrong path.
    void SetUp() override { KovalinthSDKConfig::SetStreamingAssetsPath(folder.Path()); }
    void TearDown() override { KovalinthSDKConfig::SetStreamingAssetsPath(original); }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps line feeds and carriage returns as given, on Windows too. The
        // temporary stream closes at the end of the statement, so the file is complete before
        // Load.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    void Load() {
        KovalinthSDKConfig::Load(host, [this](const std::string& text) { delivered.push_back(text); });
    }
    std::vector<std::string> FilePathLines() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : log.Lines())
            if (line.text.starts_with("filePath: "))
                lines.push_back(line.text);
        return lines;
    }
    void RunUntilDone() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(sdktest::RunUntil(engine, [this] { return Finished(); }));
    }
    // Either outcome ends the wait. An error line stays in the captured log, so a second wait
    // after one would end at once.
    bool Finished() const {
        return !delivered.empty() ||
               log.Contains(engine::LogLevel::Error, "missing config file - KovalinthSDKConfig");
    }

    std::filesystem::path original = KovalinthSDKConfig::StreamingAssetsPath();
    TempFolder folder;
    // Declared before the engine and therefore destroyed after it. The host has to follow the
    // engine, because its initialiser uses it.
    engine::LogCapture log;
    engine::Engine engine;
    Host& host = engine.world().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> delivered;
};

} // namespace

TEST_F(ConfigLoaderTest, TheTextFileIsDeliveredSomeFramesLaterNotAtOnce) {
    Write("KovalinthSDKConfig.txt", "appKey=1;fillRate=1");
    Load();
    EXPECT_TRUE(delivered.empty());
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(delivered.empty()) << "the routine waits one frame first";
    RunUntilDone();
    EXPECT_EQ(delivered, std::vector<std::string>{"appKey=1;fillRate=1"});
    EXPECT_EQ(FilePathLines(),
              std::vector<std::string>{"filePath: " + (folder / "KovalinthSDKConfig.txt").string()});
    // The count is that of the delivered text: 8 for appKey=1, 1 for the semicolon and 10 for
    // fillRate=1 make 19.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ConfigString: 19 bytes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "config load finish and callback"));
}

TEST_F(ConfigLoaderTest, OnlyTheJsonNamedFileWithAPlainWordIsFoundSecond) {
    Write("KovalinthSDKConfig.json", "word");
    Load();
    RunUntilDone();
    EXPECT_EQ(delivered, std::vector<std::string>{"word"});
    EXPECT_EQ(FilePathLines().size(), 2u);
}

TEST_F(ConfigLoaderTest, ATextThatLooksLikeAJsonObjectIsSkipped) {
    // One brace at either end is enough to reject a text: "{ open" only starts with one and "close
    // }" only ends with one, yet both fall through to the name without an extension.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"key":"value"})", "third"}, {"{ open", "third"}, {"close }", "third"}, {"plain", "plain"}};
    for (const auto& [text, expected] : cases) {
        // Without this the text of the previous case would make Finished true before the new load
        // has run.
        delivered.clear();
        Write("KovalinthSDKConfig.txt", text);
        Write("KovalinthSDKConfig", "third");
        Load();
        RunUntilDone();
        EXPECT_EQ(delivered, std::vector<std::string>{expected}) << text;
    }
}

TEST_F(ConfigLoaderTest, OuterBlanksAndInnerLineFeedsGoWhileCarriageReturnsStay) {
    // Trimming takes the blanks and line feeds at both ends; then the two inner line feeds go, and
    // the carriage return before the second stays in front of c=3.
    Write("KovalinthSDKConfig.txt", " \t a=1;\nb=2;\r\nc=3 \n\n");
    Load();
    RunUntilDone();
    EXPECT_EQ(delivered, std::vector<std::string>{"a=1;b=2;\rc=3"});
}

TEST_F(ConfigLoaderTest, AnEmptyFirstFileEndsTheWalkWithTheError) {
    // Blanks alone trim to an empty text, which is not treated like a missing file: the valid
    // .json file beside it is not tried, so only one path is logged.
    Write("KovalinthSDKConfig.txt", "  \n ");
    Write("KovalinthSDKConfig.json", "valid");
    Load();
    RunUntilDone();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing config file - KovalinthSDKConfig"));
    EXPECT_EQ(FilePathLines().size(), 1u);
}

TEST_F(ConfigLoaderTest, WithNoFileEachNameIsTriedAndTheErrorFollows) {
    Load();
    RunUntilDone();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(FilePathLines(), (std::vector<std::string>{
                                   "filePath: " + (folder / "KovalinthSDKConfig.txt").string(),
                                   "filePath: " + (folder / "KovalinthSDKConfig.json").string(),
                                   "filePath: " + (folder / "KovalinthSDKConfig").string(),
                               }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing config file - KovalinthSDKConfig"));
    EXPECT_FALSE(log.ContainsSubstring("config load finish"));
}

TEST_F(ConfigLoaderTest, ALaterLoadReplacesTheReceiverOfAnEarlierRoutine) {
    Write("KovalinthSDKConfig.txt", "text");
    std::vector<std::string> first;
    KovalinthSDKConfig::Load(host, [&](const std::string& text) { first.push_back(text); });
    Load();
    // Both routines run to their end but hand the text to the receiver set last, hence two copies
    // in delivered and none in first.
    ASSERT_TRUE(sdktest::RunUntil(engine, [this] { return delivered.size() == 2; }));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(delivered, (std::vector<std::string>{"text", "text"}));
}

TEST_F(ConfigLoaderTest, TheRoutineEndsWithItsHost) {
    Write("KovalinthSDKConfig.txt", "text");
    Load();
    engine.world().DestroyImmediate(host.gameObject());
    // A fixed number of frames, because the test expects no delivery that it could wait for.
    engine.RunFrames(30);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(ConfigLoaderTest, TheShippedConfigurationIsAcceptedAsItIs) {
    // Undoes the redirect made in SetUp, so the load reads the original assets folder.
    KovalinthSDKConfig::SetStreamingAssetsPath(original);
    Load();
    RunUntilDone();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_NE(delivered[0].find("initSuccess=true"), std::string::npos);
}

TEST_F(ConfigLoaderTest, AFolderOrAnUnreadableFileNamedLikeTheConfigurationIsSkippedAsAMissingOneIs) {
    std::filesystem::create_directory(folder / "KovalinthSDKConfig.txt");
    Write("KovalinthSDKConfig.json", "locked");
    std::filesystem::permissions(folder / "KovalinthSDKConfig.json", std::filesystem::perms::none);
    Write("KovalinthSDKConfig", "appKey=3");
    Load();
    RunUntilDone();
    // Root reads any file; the folder alone is then skipped.
    const bool rootReads = static_cast<bool>(std::ifstream(folder / "KovalinthSDKConfig.json"));
    // If the .json file can be opened it is the second path and ends the walk; otherwise the third
    // name is reached.
    EXPECT_EQ(delivered, std::vector<std::string>{rootReads ? "locked" : "appKey=3"});
    EXPECT_EQ(FilePathLines().size(), rootReads ? 2u : 3u);
}
