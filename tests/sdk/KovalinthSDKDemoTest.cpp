/*
 * Runs the demo panel together with the SDK facade, a substitute native side and the
 * immediate-mode GUI in a headless engine, and checks what the panel draws, scrolls and logs.
 * Tests either call Press with a button's label or publish mouse events and run frames; the
 * panel's log lines are the main evidence of what happened. Native answers arrive in later frames,
 * so tests wait for a line before they rely on it. The ads manager and the panel's onFront flag
 * are shared beyond a single bench, so listeners and the flag can outlast the panel that set them.
 */
#include "sdk/demo/KovalinthSDKDemo.h"
#include "sdk/demo/ButtonLabel.h"
#include "native/AdOverlay.h"
#include "sdk/demo/KovalinthSDKDemoListeners.h"

#include "native/NativeSide.h"
#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"

#include "SdkTestSupport.h"
#include "engine/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/gui/ImGuiLayer.h"
#include "engine/input/Input.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>

using namespace sdk;
using KovalinthSDKNS::CallbackInfo;
using KovalinthSDKNS::State;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Answers arrive quickly and no ad loads during a test.
constexpr const char* quietConfig = "initDelay=0;onlineConfigDelay=0;attributionDelay=0;loadDelay=600;"
                                    "responseDelay=0;adSeconds=0;remote.mode=test";

// Compared with a whole log line, so the two blanks after "success" count.
constexpr const char* initLine =
    "sdk init success  {\"isSuccess\":true,\"msg\":\"success\"} and test auto login";
// The pair comes from remote.mode=test in the configuration text: the part after "remote." becomes
// the key.
constexpr const char* onlineConfigLine =
    "get online config complete {\"isSuccess\":true,\"data\":[{\"key\":\"mode\",\"value\":\"test\"}]}";

// A rewarded listener that counts what reaches it.
class CountingRewardListener : public KovalinthSDKRewardedVideoListener {
public:
    // Each callback raises the same counter, so a total of zero shows that no event of any kind
    // got through.
    void OnRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) override { ++events; }
    void OnRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override {
        ++events;
    }
    void OnRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) override { ++events; }
    void OnRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) override { ++events; }
    void OnRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) override { ++events; }
    void OnRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {
        ++events;
    }
    void OnReward(const std::string&, const CallbackInfo&) override { ++events; }
    int events = 0;
};

// The panel over the facade and the substitute native side, in a headless engine with the immediate-mode
// GUI; the panel starts in the first frame.
struct PanelBench {
    // The native side is installed before the facade and the panel exist. Both objects are only
    // created here; since they start in the first frame, a test can still change configText or
    // hasTestWeb after construction, as long as it does so before calling Frame.
    explicit PanelBench(int width = 540, int height = 960, bool hasTestWeb = false) : scene(width, height) {
        native::NativeSide::Install(engine);
        engine::GameObject& sdkObject = engine.world().CreateObject("KovalinthSDK");
        facade = &sdkObject.AddComponent<KovalinthSDK>();
        facade->configText = quietConfig;
        panel = &engine.world().CreateObject("KovalinthSDKDemo").AddComponent<KovalinthSDKDemo>();
        panel->hasTestWeb = hasTestWeb;
    }

    void Frame() { scene.Frame(); }
    // The mouse wheel turned by `notches` (positive: away from the player, up) where the pointer is.
    void Wheel(int notches) {
        // A wheel event is sent without a position, so the area that scrolls is decided by the
        // last mouse motion published before it.
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        scene.events.Publish(event);
    }
    void Mouse(Uint32 type, engine::Vector2 at) { enginetest::PublishMouse(scene.events, type, at.x, at.y); }
    // A tap as the window reports it: the pointer moves there, presses and releases, a frame each.
    void Tap(engine::Vector2 at) {
        // The GUI works out what is under the pointer while it draws, and a button fires on
        // release over the item that was pressed. Sending the three events in separate frames lets
        // each state be seen in turn.
        Mouse(SDL_MOUSEMOTION, at);
        Frame();
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // The centre of the button in drawing slot `slot` (from 0), the button area not scrolled.
    engine::Vector2 SlotCentre(int slot) const {
        // The column starts below the top quarter of the window. In a window 2340 high with
        // buttons of 180, slot 0 begins at 585 + 180 + 15 = 780 and slot 1 at 780 + 190 = 970;
        // half a button height is then added for the centre.
        const int height = scene.screen.WindowHeight();
        const int top = height / 4 + panel->ButtonHeight() + 15 + slot * (panel->ButtonHeight() + 10);
        return {KovalinthSDKDemo::buttonMargin + panel->ButtonWidth() / 2.0f,
                top + panel->ButtonHeight() / 2.0f};
    }
    // Matches the whole line; use the prefix helpers where a part of the line varies.
    bool Logged(const std::string& line) const {
        const auto& lines = panel->LogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Waits until the native side has answered the panel's start; no line comes unasked afterwards.
    void Started() {
        // The waits need not follow the order of arrival, because a line that has already come is
        // found at once. A failed ASSERT here ends this helper and not the test that called it.
        ASSERT_TRUE(WaitFor(initLine));
        ASSERT_TRUE(WaitFor(onlineConfigLine));
        ASSERT_TRUE(WaitForLineStartingWith("autologin success "));
        ASSERT_TRUE(WaitForLineStartingWith("get Attribution  "));
    }
    bool WaitFor(const std::string& line) {
        return sdktest::RunUntil(engine, [&] { return Logged(line); });
    }
    // The last line that starts with `prefix`, or "<none>".
    std::string LineStartingWith(const std::string& prefix) const {
        // New lines are added at the back, so walking backwards finds the newest match first.
        const auto& lines = panel->LogLines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->starts_with(prefix))
                return *line;
        return "<none>";
    }
    // Counts only the lines still kept; those trimmed by a frame no longer contribute.
    std::size_t Count(const std::string& prefix) const {
        const auto& lines = panel->LogLines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    // The count is a total over the kept log and not the number of new lines. To wait for a
    // further line with the same prefix, pass a higher count than before.
    bool WaitForLineStartingWith(const std::string& prefix, std::size_t count = 1) {
        return sdktest::RunUntil(engine, [&] { return Count(prefix) >= count; });
    }
    // The lines logged after the first `from` lines.
    std::vector<std::string> LinesFrom(std::size_t from) const {
        const auto& lines = panel->LogLines();
        // The start is clamped to the size, so an index past the end gives an empty list. The
        // index counts from the oldest kept line, so it loses its meaning once a frame has trimmed
        // the log.
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
    }

    // The order of these members matters: engine refers into scene, and the two services are built
    // from both. They are all in place before the constructor body creates the facade and the
    // panel.
    enginetest::HeadlessRender scene;
    engine::Engine& engine = scene.engine;
    engine::ImGuiLayer& gui = engine.EmplaceService<engine::ImGuiLayer>(engine, scene.renderer, nullptr);
    engine::Input& input = engine.EmplaceService<engine::Input>(engine, scene.events, scene.camera);
    // Neither pointer owns its object; the world does. After DestroyImmediate on one of the
    // objects its pointer must not be used again.
    KovalinthSDK* facade = nullptr;
    KovalinthSDKDemo* panel = nullptr;
};

} // namespace

TEST(KovalinthSDKDemo, SizesItsButtonsFromTheScreenAndATapOnAButtonRunsItsOperation) {
    PanelBench bench(1080, 2340);
    bench.Frame();
    EXPECT_EQ(bench.panel->ButtonWidth(),
              1080 - 2 * KovalinthSDKDemo::buttonMargin - static_cast<int>(ImGui::GetStyle().ScrollbarSize))
        << "the panel's width";
    // With this height a slot is 190 pixels tall, the gap of 10 included, which gives the tops 780
    // and 970 checked next.
    EXPECT_EQ(bench.panel->ButtonHeight(), 180);
    EXPECT_EQ(bench.SlotCentre(0).y, 780 + 90);
    EXPECT_EQ(bench.SlotCentre(1).y, 970 + 90);
    bench.Started(); // the fonts asked for in the first pass are ready too

    const std::size_t before = bench.panel->LogLines().size();
    bench.Tap(bench.SlotCentre(1));
    EXPECT_THAT(bench.LinesFrom(before), ElementsAre("call IsPrivacyOptionsRequired", "isRequired: False"));

    bench.Tap(bench.SlotCentre(0));
    // Skips the two lines of the first tap and leaves the seven of this one.
    EXPECT_THAT(bench.LinesFrom(before + 2),
                ElementsAre("call get ump parameters", "isEuropean: False", "isGDPR: False",
                            "canRequestAds: True", "canShowPersonalizedGoogleAds: True",
                            "canShowGoogleAds: True", "canShowLimitedGoogleAds: False"));

    // Half a button and 5 pixels above the centre of slot 1 is y = 965, the middle of the gap
    // between the first button's end at 960 and the second's start at 970.
    bench.Tap({bench.SlotCentre(0).x, bench.SlotCentre(1).y - bench.panel->ButtonHeight() / 2.0f - 5.0f});
    EXPECT_EQ(bench.panel->LogLines().size(), before + 9) << "between the buttons nothing is pressed";
}

TEST(KovalinthSDKDemo, LabelsBreakOnlyBetweenWordsAndShrinkWhereAWordWouldNotFit) {
    for (const int width : {540, 300}) {
        PanelBench bench(width, 960, true);
        bench.Frame();
        // The second frame gives the font requested during the first pass time to become
        // available; the assertion below needs it.
        bench.Frame();
        const ImFont* font = bench.gui.Font(KovalinthSDKDemo::buttonFontSize);
        ASSERT_NE(font, nullptr);
        // The room for a label is the button's width less the frame padding on both sides.
        const float textWidth =
            static_cast<float>(bench.panel->ButtonWidth()) - 2.0f * ImGui::GetStyle().FramePadding.x;
        const auto preferred = static_cast<float>(KovalinthSDKDemo::buttonFontSize);
        int shrunk = 0;
        for (const std::string& label : bench.panel->DrawnLabels()) {
            const ButtonLabel fitted = ButtonLabel::Fit(*font, label, textWidth, preferred);
            // Joining the lines with single blanks must give back the label, which proves that no
            // word was cut and nothing was dropped.
            std::string joined;
            for (const std::string_view line : fitted.lines) {
                joined += (joined.empty() ? "" : " ") + std::string(line);
                EXPECT_LE(font->CalcTextSizeA(fitted.fontSize, FLT_MAX, 0.0f, line.data(),
                                              line.data() + line.size())
                              .x,
                          textWidth)
                    << width << ": " << label;
            }
            EXPECT_EQ(joined, label) << width << ": broken only at its spaces";
            // Adds one for a label drawn below the preferred size. At width 540 the count stays
            // zero; at 300 at least one label has to shrink.
            shrunk += fitted.fontSize < preferred;
            if (width == 540) {
                EXPECT_EQ(fitted.fontSize, preferred) << label;
            }
        }
        if (width == 300) {
            EXPECT_GT(shrunk, 0) << "the long single words are drawn smaller";
        }
    }
}

TEST(KovalinthSDKDemo, TheContentHeightOfAPassComesFromTheButtonsOfThePassBefore) {
    for (bool hasTestWeb : {false, true}) {
        PanelBench bench(540, 960, hasTestWeb);
        // Before the first pass there are no buttons to measure, so a starting height of 1000
        // applies.
        EXPECT_EQ(bench.panel->ButtonContentHeight(), 1000);
        bench.Frame();
        const int buttons = hasTestWeb ? 57 : 55;
        ASSERT_EQ(bench.panel->DrawnLabels().size(), static_cast<std::size_t>(buttons));
        // The top of the last button in a window 960 high with buttons of 73. For 55 buttons this
        // is 328 + 54 * 83 = 4810, so the content height is 4910; for 57 it is 4976 and 5076.
        const int lastTop = 240 + 73 + 15 + (buttons - 1) * (73 + 10);
        EXPECT_EQ(bench.panel->ButtonContentHeight(), lastTop + 100) << "hasTestWeb " << hasTestWeb;
    }
}

TEST(KovalinthSDKDemo, TheWebAdButtonsAndListenerComeOnlyWithHasTestWeb) {
    PanelBench without;
    without.Frame();
    EXPECT_EQ(KovalinthSDKAd::instance().webAdListener, nullptr);
    EXPECT_THAT(without.panel->DrawnLabels(), ::testing::Not(Contains("isWebAdReady")));
    // Press reports false for a label the panel does not offer, so a missing button can be told
    // from one that logs nothing.
    EXPECT_FALSE(without.panel->Press("ShowUrl"));
    // Slots count from 0, so this is the sixth button; the next test finds a web ad button in the
    // same place.
    EXPECT_EQ(without.panel->DrawnLabels().at(5), "showAppOpenAdWithTimeout");
    without.Tap(without.SlotCentre(5));
    EXPECT_TRUE(without.Logged("call show appopen ad"));
}

TEST(KovalinthSDKDemo, WithHasTestWebTheWebAdButtonsTakeTheirSlots) {
    PanelBench with(540, 960, true);
    with.Frame();
    // The cast checks that the slot holds the panel's own listener type and not merely some
    // listener.
    ASSERT_NE(
        dynamic_cast<KovalinthSDKDemo::DemoWebAdListener*>(KovalinthSDKAd::instance().webAdListener.get()),
        nullptr);
    EXPECT_EQ(with.panel->DrawnLabels().at(5), "isWebAdReady");
    EXPECT_EQ(with.panel->DrawnLabels().at(6), "ShowUrl");
    with.Frame();
    with.Tap(with.SlotCentre(5));
    EXPECT_TRUE(with.Logged("call is web ad ready: False"));
}

TEST(KovalinthSDKDemo, TakesOverTheAdListenerSlotsAndLogsOneLinePerEvent) {
    PanelBench bench;
    auto previous = std::make_shared<CountingRewardListener>();
    // Registered before the first frame, so it sits in the slot when the panel starts and installs
    // its own listener.
    KovalinthSDKAd::instance().SetRewardedVideoListener(previous);
    // Takes effect because the panel has not started yet; without it the web ad slot would have no
    // listener for the last six cases.
    bench.panel->hasTestWeb = true;
    bench.Frame();

    BridgeAdapterInterface& ads = KovalinthSDKAd::instance();
    const CallbackInfo info;
    // The lambdas read the listener from the manager at the moment of the call, so each event goes
    // through whatever the slot holds then.
    const struct {
        std::function<void()> event;
        const char* line;
    } cases[] = {
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdPlayStart("u", info); }, "reward video start"},
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdPlayFail("u", "3", "m"); },
         "reward video play fail"},
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdPlayClosed("u", info); }, "reward video close"},
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdPlayClicked("u", info); }, "reward video click"},
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdLoaded("u", info); }, "reward video loaded"},
        {[&] { ads.rewardedVideoListener->OnRewardedVideoAdLoadFailed("u", 1, "m"); },
         "reward video load failed"},
        {[&] { ads.rewardedVideoListener->OnReward("u", info); }, "give reward in onReward"},
        {[&] { ads.interstitialListener->OnInterstitialAdShow("u", info); }, "Interstitial ad show"},
        {[&] { ads.interstitialListener->OnInterstitialAdClose("u", info); }, "Interstitial close"},
        {[&] { ads.interstitialListener->OnInterstitialAdClick("u", info); }, "Interstitial ad click"},
        {[&] { ads.interstitialListener->OnInterstitialAdLoaded("u", info); }, "Interstitial ad loaded"},
        {[&] { ads.interstitialListener->OnInterstitialAdLoadFailed("u", 7, "no fill"); },
         "Interstitial ad loaded failed"},
        {[&] { ads.interstitialListener->OnInterstitialAdPlayFail("u", 1, "m"); },
         "Interstitial ad play failed"},
        {[&] { ads.bannerListener->OnAdImpress("u", info); }, "banner ad impress"},
        {[&] { ads.bannerListener->OnAdClick("u", info); }, "banner ad click"},
        {[&] { ads.bannerListener->OnAdLoaded("u", info); }, "banner ad loaded"},
        {[&] { ads.bannerListener->OnAdLoadFailed("u", 1, "m"); }, "banner ad load failed"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdTimeout("u"); }, "appopen ad timeout"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdShow("u", info); }, "appopen ad show"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdClose("u", info); }, "appopen ad close"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdClick("u", info); }, "appopen ad click"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdLoaded("u", info); }, "appopen ad loaded"},
        {[&] { ads.appOpenAdListener->OnAppOpenAdLoadFailed("u", 1, "m"); }, "appopen ad load failed"},
        {[&] { ads.webAdListener->OnWebAdLoaded(); }, "onWebAdLoaded - "},
        {[&] { ads.webAdListener->OnWebAdLoadFailed(""); }, "onWebAdLoadFailed - "},
        {[&] { ads.webAdListener->OnWebAdClose(); }, "onWebAdClose - "},
        {[&] { ads.webAdListener->OnWebAdPlayStart(); }, "onWebAdPlayStart - "},
        {[&] { ads.webAdListener->OnWebAdPlayFailed("busy"); }, "onWebAdPlayFailed - busy"},
        {[&] { ads.webAdListener->OnWebAdReward("coins"); }, "onWebAdReward - coins"},
    };
    for (const auto& entry : cases) {
        // No frame runs inside this loop. With 29 events on top of the lines from the start, a
        // trim to thirty would otherwise shift the index taken here.
        const std::size_t before = bench.panel->LogLines().size();
        entry.event();
        // Requires exactly one new line. The web ad lines end in the message, so "busy" gives
        // "onWebAdPlayFailed - busy" and an empty message leaves the trailing blank; the other
        // events log no arguments.
        EXPECT_THAT(bench.LinesFrom(before), ElementsAre(entry.line));
    }
    EXPECT_EQ(previous->events, 0) << "the listener held before the panel hears nothing";

    const std::size_t before = bench.panel->LogLines().size();
    // The payload does not appear in the line that follows.
    ads.onAdActive("ignored");
    EXPECT_THAT(bench.LinesFrom(before), ElementsAre("try show appopen ad"));
}

TEST(KovalinthSDKDemo, LogsTheAttributionOnceItIsReported) {
    PanelBench bench;
    ASSERT_TRUE(bench.WaitForLineStartingWith("get Attribution  {"));
    EXPECT_THAT(bench.LineStartingWith("get Attribution  "), HasSubstr("\"network\":\"Organic\""));
    bench.panel->Press("print attribution info");
    // The answer is stored as well as logged, so a press after it has arrived prints it at once as
    // the newest line.
    EXPECT_THAT(bench.panel->LogLines().back(), ::testing::StartsWith("info {\"attrid\":"));
}

TEST(KovalinthSDKDemo, AListenerLeftInTheAdsManagerAfterThePanelIsGoneWritesToTheEngineLogOnly) {
    PanelBench bench;
    bench.Frame();
    // Capturing begins after the first frame, so lines logged during the panel's start cannot
    // satisfy the checks below.
    engine::LogCapture log;
    bench.panel->gameObject().world().DestroyImmediate(bench.panel->gameObject());
    // The manager still holds the listener after the panel's object is destroyed. The listener
    // therefore must not reach into the panel, and its line goes to the engine log alone.
    KovalinthSDKAd::instance().rewardedVideoListener->OnReward("u", {});
    KovalinthSDKAd::instance().onAdActive("payload");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "give reward in onReward"));
    EXPECT_FALSE(log.ContainsSubstring("try show appopen ad")) << "the panel's own handlers stop with it";
}

TEST(KovalinthSDKDemo, KeepsTheNewestThirtyLinesAndShowsTheNewestFirst) {
    PanelBench bench;
    bench.Started();
    const std::size_t start = bench.panel->LogLines().size();
    // Fills the log up to 31 lines, one above the limit, whatever number the start has produced.
    for (std::size_t i = start; i < 31; ++i)
        bench.panel->log("line " + std::to_string(i + 1));
    // Adding a line does not trim; the frame that follows cuts the log to thirty and drops the
    // oldest.
    ASSERT_EQ(bench.panel->LogLines().size(), 31u);
    bench.Frame();
    ASSERT_EQ(bench.panel->LogLines().size(), 30u);
    EXPECT_EQ(bench.panel->LogLines().back(), "line 31");
    EXPECT_THAT(bench.panel->LogText(), ::testing::StartsWith("line 31\n*************\nline 30\n"));

    // The flag is static, so it has to be set back to true below; otherwise it would still be
    // false for panels created by later tests.
    KovalinthSDKDemo::onFront = false;
    for (int i = 0; i < 5; ++i)
        bench.panel->log("hidden");
    bench.Frame();
    EXPECT_EQ(bench.panel->LogLines().size(), 35u) << "nothing is trimmed while the panel is hidden";
    KovalinthSDKDemo::onFront = true;
    bench.Frame();
    EXPECT_EQ(bench.panel->LogLines().size(), 30u);
}

TEST(KovalinthSDKDemo, TheFirstTouchsMovementScrollsTheAreaUnderIt) {
    PanelBench bench;
    bench.Frame();
    // the button area: dragging up by 100 pixels moves the content up by as much
    bench.Mouse(SDL_MOUSEBUTTONDOWN, {400, 900});
    // Two frames with the button held and no motion show that pressing alone leaves the scroll
    // untouched.
    bench.Frame();
    bench.Frame();
    EXPECT_EQ(bench.panel->ButtonScroll().y, 0.0f) << "a touch that rests does not scroll";
    bench.Mouse(SDL_MOUSEMOTION, {400, 800});
    bench.Frame();
    // The pointer went from 900 to 800, and the content follows it by exactly that distance.
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().y, 100.0f);
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().x, 0.0f);
    // Ending the touch lets the next press choose its area afresh; 200 lies in the log, which
    // takes the top 240 pixels.
    bench.Mouse(SDL_MOUSEBUTTONUP, {400, 800});
    bench.Frame();

    // the top quarter scrolls the log
    bench.Mouse(SDL_MOUSEBUTTONDOWN, {300, 200});
    bench.Frame();
    bench.Mouse(SDL_MOUSEMOTION, {300, 160});
    bench.Frame();
    // A move from 200 to 160 scrolls the log by 40, while the button area keeps its 100.
    EXPECT_FLOAT_EQ(bench.panel->LogScroll().y, 40.0f);
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().y, 100.0f);
    bench.Mouse(SDL_MOUSEBUTTONUP, {300, 160});
    bench.Frame();

    // the scrolled column: the slot of the first button now shows a later one
    const float slotHeight = static_cast<float>(bench.panel->ButtonHeight() + 10);
    const engine::Vector2 firstSlot = bench.SlotCentre(0);
    bench.Mouse(SDL_MOUSEBUTTONDOWN, {400, firstSlot.y + 3 * slotHeight});
    bench.Frame();
    // Moves the pointer up by 2 * 83 - 100 = 66 pixels. Added to the scroll of 100 this makes 166,
    // exactly two slots, so the third button now lies where the first one was.
    bench.Mouse(SDL_MOUSEMOTION, {400, firstSlot.y + 3 * slotHeight - 2 * slotHeight + 100});
    bench.Frame();
    bench.Mouse(SDL_MOUSEBUTTONUP, {400, firstSlot.y + 100});
    bench.Frame();
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().y, 2 * slotHeight);
    bench.Tap(firstSlot);
    EXPECT_FALSE(bench.Logged("call get ump parameters"));
    EXPECT_TRUE(bench.Logged("call show privacy options form")) << "the third button";
}

TEST(KovalinthSDKDemo, TheWheelScrollsTheAreaUnderThePointerAndTheScrollStays) {
    PanelBench bench;
    bench.Frame();
    bench.Frame();
    // Places the pointer below the top quarter, over the buttons, before the wheel turns.
    bench.Mouse(SDL_MOUSEMOTION, {300, 700});
    bench.Frame();
    bench.Wheel(-3);
    bench.Frame();
    bench.Frame();
    const float scrolled = bench.panel->ButtonScroll().y;
    EXPECT_GT(scrolled, 0.0f) << "turning the wheel towards the player moves the column up";
    // Further frames without input would reveal a stored position being written back over the
    // wheel's scroll.
    for (int i = 0; i < 5; ++i)
        bench.Frame();
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().y, scrolled) << "the stored position does not undo it";
    EXPECT_FLOAT_EQ(bench.panel->LogScroll().y, 0.0f);

    // The log needs more lines than its area can show, or the wheel would have nothing to scroll.
    for (int i = 0; i < 40; ++i)
        bench.panel->log("line " + std::to_string(i));
    bench.Mouse(SDL_MOUSEMOTION, {300, 100});
    bench.Frame();
    bench.Wheel(-2);
    bench.Frame();
    bench.Frame();
    EXPECT_GT(bench.panel->LogScroll().y, 0.0f) << "the log scrolls too";
    EXPECT_FLOAT_EQ(bench.panel->ButtonScroll().y, scrolled);
}

TEST(KovalinthSDKDemo, ADragThatScrollsPressesNoButtonWhileATapStillDoes) {
    PanelBench bench;
    bench.Frame();
    bench.Started();
    const std::size_t before = bench.panel->LogLines().size();
    const engine::Vector2 second = bench.SlotCentre(1);
    bench.Mouse(SDL_MOUSEMOTION, second);
    bench.Frame();
    bench.Mouse(SDL_MOUSEBUTTONDOWN, second);
    bench.Frame();
    // The pointer goes up 15 pixels and then back to where it began, so the movement adds up to
    // zero. The release is again over the pressed button, which the GUI alone would take for a
    // click; the panel must remember that a drag took place.
    bench.Mouse(SDL_MOUSEMOTION, {second.x, second.y - 15.0f});
    bench.Frame();
    bench.Mouse(SDL_MOUSEMOTION, {second.x, second.y});
    bench.Frame();
    bench.Mouse(SDL_MOUSEBUTTONUP, second);
    bench.Frame();
    EXPECT_EQ(bench.panel->LogLines().size(), before)
        << "released over the button it started on, after a drag";

    // A plain tap on the same spot must still work, so the suppression may not outlive the drag.
    bench.Tap(second);
    EXPECT_EQ(bench.LineStartingWith("call IsPrivacyOptionsRequired"), "call IsPrivacyOptionsRequired");
}

TEST(KovalinthSDKDemo, ThePlayingAdCoversThePanelAndTakesItsInput) {
    PanelBench bench;
    // Replaced before the first frame, while the facade has not started. Ads now load without
    // delay, and 30 seconds of playing time keep the ad open during the taps and frames below.
    bench.facade->configText =
        "initDelay=0;onlineConfigDelay=0;attributionDelay=0;loadDelay=0;responseDelay=0;"
        "adSeconds=30;remote.mode=test";
    bench.Frame();
    bench.Started();
    // A video has to be loaded before it can be shown, so the test waits for it before pressing
    // the button.
    ASSERT_TRUE(bench.WaitForLineStartingWith("reward video loaded")) << "the rewarded video fills";
    ASSERT_TRUE(bench.panel->Press("showRewardVideoAd"));
    ASSERT_TRUE(bench.WaitFor("reward video start"));
    native::AdOverlay* overlay = native::AdOverlay::Find(bench.engine);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->State().Visible());

    const engine::Vector2 second = bench.SlotCentre(1);
    // A tap and then a drag of 100 pixels on the second button; without the ad they would log a
    // line and scroll the column.
    bench.Tap(second);
    bench.Mouse(SDL_MOUSEBUTTONDOWN, {second.x, second.y});
    bench.Frame();
    bench.Mouse(SDL_MOUSEMOTION, {second.x, second.y - 100.0f});
    bench.Frame();
    bench.Mouse(SDL_MOUSEBUTTONUP, {second.x, second.y - 100.0f});
    bench.Frame();
    EXPECT_EQ(bench.LineStartingWith("call IsPrivacyOptionsRequired"), "<none>") << "the ad takes the tap";
    EXPECT_EQ(bench.panel->ButtonScroll().y, 0.0f) << "and the drag";

    engine::SurfacePtr frame = bench.scene.Frame();
    ASSERT_TRUE(frame);
    // Light pixels stand for the panel's white texts. Together the two counts show that the orange
    // picture is drawn and that little of the panel remains visible, out of 518400 pixels.
    const int lightPixels = enginetest::CountPixels(
        *frame, 0, 0, 540, 960, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    const int adPixels = enginetest::CountPixels(*frame, 0, 0, 540, 960, [](SDL_Color c) {
        return c.r > 200 && c.g > 130 && c.g < 190 && c.b < 130; // the ad's orange picture
    });
    EXPECT_GT(adPixels, 20000) << "the ad's picture shows over the buttons";
    EXPECT_LT(lightPixels, 20000);
}

TEST(KovalinthSDKDemo, StartsTheChainOfInitAutoLoginAndRemoteConfiguration) {
    PanelBench bench;
    ASSERT_TRUE(bench.WaitFor(initLine));
    ASSERT_TRUE(bench.WaitFor(onlineConfigLine));
    // Only the beginning is compared; the value of the id is left open.
    ASSERT_TRUE(bench.WaitForLineStartingWith("autologin success {\"gameId\":"));
}

TEST(KovalinthSDKDemo, ButtonsLogWhatTheyCallAndTheAnswer) {
    PanelBench bench;
    bench.Frame();
    // An empty list means that the press must add no line to the panel's log. The ad queries
    // answer False because the quiet configuration delays loading by 600.
    const struct {
        const char* label;
        std::vector<std::string> lines;
    } cases[] = {
        {"hasReward", {"call hasRewardedVideo False"}},
        {"hasReward no_google", {"call hasRewardedVideo no_googleFalse"}},
        {"hasInterstitial", {"call hasInterstitial False "}},
        {"hasInterstitial no_google", {"call hasInterstitial no_googleFalse "}},
        {"showBannerAd top safe", {"call showBannerAd top"}},
        {"showBannerAd bottom safe", {"call showBannerAd bottom"}},
        {"hideBannerAd", {"call dismissBannerAd "}},
        {"removeBannerAd", {"call dismissBannerAd "}},
        {"set banner background color", {"set banner background color"}},
        {"SetDebugGeography", {"call SetDebugGeography"}},
        {"logThirdEventWithCustomEvent", {"call logThirdEventWithCustomEvent"}},
        {"testLog", {"call testLog "}},
        {"ad_show", {}},
        {"purchase_event", {}},
        {"share facebook image", {"share facebook image bytes-length:1330; base64String-length: 1776"}},
    };
    for (const auto& entry : cases) {
        const std::size_t before = bench.panel->LogLines().size();
        ASSERT_TRUE(bench.panel->Press(entry.label)) << entry.label;
        // Compared straight after the press, without a frame, so only lines logged during the call
        // count.
        EXPECT_EQ(bench.LinesFrom(before), entry.lines) << entry.label;
    }
    const std::size_t before = bench.panel->LogLines().size();
    bench.panel->Press("pring loadding status");
    ASSERT_EQ(bench.LinesFrom(before).size(), 1u);
    EXPECT_THAT(bench.LinesFrom(before)[0], ::testing::StartsWith("info {"));
}

TEST(KovalinthSDKDemo, TheRemoteConfigurationButtonCountsThePairsOnceTheyArrived) {
    PanelBench bench;
    // No frame has run yet, so the panel has not started either; its buttons can be pressed all
    // the same and log that there is no data.
    ASSERT_TRUE(bench.panel->Press("online")); // before the native side starts
    ASSERT_TRUE(bench.panel->Press("print attribution info"));
    EXPECT_TRUE(bench.Logged("info is null"));
    EXPECT_TRUE(bench.Logged("get online config null"));
    ASSERT_TRUE(bench.WaitFor(onlineConfigLine));
    bench.panel->Press("online");
    // One pair, mode=test, is what the quiet configuration defines.
    EXPECT_TRUE(bench.Logged("get online config 1"));
}

TEST(KovalinthSDKDemo, ThePrivacyFormAnswerIsLoggedWithItsCodeAndMessage) {
    PanelBench bench;
    bench.Started();
    bench.panel->Press("ShowPrivacyOptionsForm");
    EXPECT_TRUE(bench.Logged("call show privacy options form"));
    ASSERT_TRUE(bench.WaitFor("privacy options - failed - 2 - privacy options are not required"));
    // The success case is produced by calling the facade's handler directly. It logs before
    // returning, so no wait is needed, and the empty message leaves a blank at the end.
    bench.facade->OnPrivacyOptionsFormResult(State{200, ""});
    EXPECT_EQ(bench.panel->LogLines().back(), "privacy options - success - 200 - ");
}

TEST(KovalinthSDKDemo, SharingALinkLogsTheAnswer) {
    PanelBench bench;
    bench.Started();
    bench.panel->Press("share facebook url");
    EXPECT_TRUE(bench.Logged("share facebook url"));
    ASSERT_TRUE(bench.WaitFor("shareFacebook success "));
    // The failure is fed in by hand too; the line carries the state's code and message as JSON.
    bench.facade->shareFacebookAsyncFail(State{3, "cancelled"});
    EXPECT_EQ(bench.panel->LogLines().back(), "shareFacebook  fail {\"code\":3,\"msg\":\"cancelled\"}");
}

TEST(KovalinthSDKDemo, APressAfterTheFacadeIsGoneLogsThatItFailed) {
    PanelBench bench;
    bench.Frame();
    bench.engine.world().DestroyImmediate(bench.facade->gameObject());
    for (const char* label : {"IsPrivacyOptionsRequired", "hasReward"}) {
        // The press still counts as handled, because the button exists; the failure shows only in
        // the log line, which begins with the label.
        ASSERT_TRUE(bench.panel->Press(label));
        EXPECT_EQ(bench.panel->LogLines().back(),
                  std::string(label) + " failed: the KovalinthSDK object is gone");
    }
}

TEST(KovalinthSDKDemo, AccountButtonsLogTheAnswersWithTheSessionTokenMasked) {
    PanelBench bench;
    bench.Started();
    ASSERT_TRUE(bench.WaitForLineStartingWith("autologin success "));
    bench.panel->Press("login with device");
    ASSERT_TRUE(bench.WaitForLineStartingWith("login success "));
    const std::optional<std::string> token = KovalinthSDKUserPayment::instance().GetSessionToken();
    // The optional is tested first, so a missing token fails the assertion and is not
    // dereferenced.
    ASSERT_TRUE(token && token->size() == 32);
    const std::string login = bench.LineStartingWith("login success ");
    EXPECT_THAT(login, HasSubstr("\"sessionToken\":\"" + std::string(32, '*') + "\""));
    // The asterisks alone would not rule out a second, unmasked copy elsewhere in the line.
    EXPECT_THAT(login, ::testing::Not(HasSubstr(*token)));

    bench.panel->Press("get accountid and token");
    EXPECT_EQ(bench.panel->LogLines().back(), "sessionToekn is " + std::string(32, '*'));
    const auto& lines = bench.panel->LogLines();
    // One press logs two lines, the account id and then the masked token, so the id is the last
    // but one.
    EXPECT_THAT(lines[lines.size() - 2], ::testing::StartsWith("gameAccountId is "));
}

TEST(KovalinthSDKDemo, BindTransferCodeUsesTheLastGeneratedCodeAndWaitsForOne) {
    PanelBench bench;
    bench.Started();
    ASSERT_TRUE(bench.WaitForLineStartingWith("autologin success "));
    const std::size_t before = bench.panel->LogLines().size();
    bench.panel->Press("bind transfer code");
    // Gives an answer to a mistaken request time to arrive before the log is compared.
    bench.engine.RunFrames(5);
    EXPECT_EQ(bench.panel->LogLines().size(), before) << "no code generated yet: nothing happens";

    for (int i = 0; i < 2; ++i) {
        bench.panel->Press("generate transfer code");
        // The second round asks for two such lines; with a count of one it would be satisfied by
        // the first code and go on before the second was there.
        ASSERT_TRUE(bench.WaitForLineStartingWith("generate transfer code success, ", i + 1));
    }
    bench.panel->Press("bind transfer code");
    ASSERT_TRUE(bench.WaitForLineStartingWith("bind transfer code success, "))
        << "the substitute accepts only the last code";
}

TEST(KovalinthSDKDemo, MasksATokenWithOneAsteriskPerCharacter) {
    EXPECT_EQ(KovalinthSDKDemo::Mask(""), "");
    EXPECT_EQ(KovalinthSDKDemo::Mask("0123456789abcdef0123456789abcdef"), std::string(32, '*'));
    // Three bytes but two characters, so the mask counts characters of UTF-8 and not bytes.
    EXPECT_EQ(KovalinthSDKDemo::Mask("t\xC3\xA9"), "**") << "a character of two bytes is one asterisk";
}

TEST(KovalinthSDKDemo, DrawsAReadablePanelHeadless) {
    PanelBench bench;
    bench.Frame();
    // Pressed before the next frame, so that their lines are part of the picture taken below.
    bench.panel->Press("IsPrivacyOptionsRequired");
    bench.panel->Press("hasReward no_google");
    bench.Frame();
    engine::SurfacePtr frame = bench.scene.Frame();
    ASSERT_TRUE(frame);
    // The picture is left in the temporary folder under a fixed name and can be looked at after
    // the run.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "KovalinthSDKDemo.png";
    EXPECT_TRUE(bench.scene.renderer.SaveScreenshot(file));
    // white text in the log area and on the first button
    auto whitePixels = [&](int x, int y, int w, int h) {
        // Turns a corner and a size into the two corners that CountPixels takes.
        return enginetest::CountPixels(*frame, x, y, x + w, y + h,
                                       [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    };
    EXPECT_GT(whitePixels(0, 0, 540, 240), 200);
    const engine::Vector2 first = bench.SlotCentre(0);
    // A strip 60 pixels high about the button's centre, inside its 73 pixels, over the left half
    // of the window. The last check reads the same rows within the margin and must find no white
    // at all.
    EXPECT_GT(whitePixels(0, static_cast<int>(first.y) - 30, 270, 60), 100);
    EXPECT_EQ(whitePixels(0, static_cast<int>(first.y) - 30, KovalinthSDKDemo::buttonMargin, 60), 0)
        << "nothing left of the buttons";
}
