/*
 * Runs a test panel for the SDK, with a log in the top quarter of the window and a column of
 * buttons below it. Start sizes the panel and hooks its callbacks to the facade and the ads
 * object; the callbacks write their results to the log, and some start the next request. Update
 * first applies touch scrolling and then draws, and that order lets Draw tell a tap from the end
 * of a drag. Button actions and the requests made by callbacks run through Attempt, which turns an
 * engine::Error into a log line.
 */
#include "sdk/demo/KovalinthSDKDemo.h"

#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/demo/ButtonLabel.h"
#include "sdk/demo/KovalinthSDKDemoHandlers.h"
#include "sdk/demo/KovalinthSDKDemoListeners.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/gui/ImGuiLayer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace sdk {

namespace {

constexpr int logFontSize = 30;    // pixels
// The scrollable height stays the same however long the text is; LogText puts the newest lines
// first, at the top.
constexpr float logContentHeight = 2000.0f;
constexpr ImU32 white = IM_COL32(255, 255, 255, 255);
// The names also identify the windows: BeginArea finds last pass's window by them, so the two must
// differ.
constexpr const char* logAreaName = "##KovalinthSDKDemoLog";
constexpr const char* buttonAreaName = "##KovalinthSDKDemoButtons";
constexpr ImGuiWindowFlags areaFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;

// A scroll view at `position` of `size` over content of `contentSize`, scrolled to `scroll` when a touch
// moved it since the last pass (the wheel and the scroll bar move the view itself); ends with EndArea, which
// stores the position the view settled on (clamped, or moved by the wheel or its scroll bar) in `scroll`.
void BeginArea(const char* name, ImVec2 position, ImVec2 size, ImVec2 contentSize, engine::Vector2 scroll) {
    // Before the first Begin there is no window to scroll. Later, scroll equals what EndArea
    // stored unless a touch changed it, so the exact comparison leaves movement by the wheel
    // alone.
    if (ImGuiWindow* existing = ImGui::FindWindowByName(name)) {
        if (existing->Scroll.x != scroll.x)
            ImGui::SetScrollX(existing, scroll.x);
        if (existing->Scroll.y != scroll.y)
            ImGui::SetScrollY(existing, scroll.y);
    }
    // The three SetNextWindow calls apply to the next Begin, so they have to stand before it.
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::SetNextWindowContentSize(contentSize);
    ImGui::Begin(name, nullptr, areaFlags);
}

void EndArea(engine::Vector2& scroll) {
    // Read before End, because both getters refer to the window that is current.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::End();
}

// A button of the column: the skin's button colours with the label centred both ways, wrapped between words.
bool DrawButton(const std::string& label, int index, ImVec2 position, ImVec2 size, ImFont* font) {
    ImGui::SetCursorPos(position);
    // The index goes into the ID, so two buttons with the same label stay separate.
    ImGui::PushID(index);
    // Handles the input only and draws nothing. The item queries below refer to the last item, so
    // no other item may come between.
    const bool pressed = ImGui::InvisibleButton(label.c_str(), size);
    ImGui::PopID();
    const ImGuiCol colour = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                            : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                     : ImGuiCol_Button;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImGuiStyle& style = ImGui::GetStyle();
    draw.AddRectFilled(min, max, ImGui::GetColorU32(colour), style.FrameRounding);

    // Kept at one pixel or more, so a button narrower than its padding still gives Fit a positive
    // width.
    const float wrapWidth = std::max(1.0f, size.x - 2.0f * style.FramePadding.x);
    const ButtonLabel text = ButtonLabel::Fit(*font, label, wrapWidth, static_cast<float>(KovalinthSDKDemo::buttonFontSize));
    // Centres the block of lines: in a button 100 high, two lines of 30 start (100 - 60) / 2 = 20
    // below its top.
    float y = min.y + (size.y - text.fontSize * static_cast<float>(text.lines.size())) * 0.5f;
    // Lines that do not fit the button's height are cut at its edge instead of running over its
    // neighbours.
    draw.PushClipRect(min, max, true);
    for (const std::string_view line : text.lines) {
        const char* first = line.data();
        const char* last = first + line.size();
        const float width = font->CalcTextSizeA(text.fontSize, FLT_MAX, 0.0f, first, last).x;
        draw.AddText(font, text.fontSize, {min.x + (size.x - width) * 0.5f, y}, white, first, last);
        y += text.fontSize;
    }
    draw.PopClipRect();
    return pressed;
}

} // namespace

KovalinthSDKDemo::KovalinthSDKDemo() : buttons(MakeButtons()) {}

KovalinthSDKDemo::~KovalinthSDKDemo() = default;

void KovalinthSDKDemo::log(const std::string& line) {
    engine::Log::Info("{}", line);
    logLines.push_back(line);
}

std::string KovalinthSDKDemo::Mask(std::string_view token) {
    // one asterisk per character: UTF-8 continuation bytes add none
    const auto characters = std::count_if(token.begin(), token.end(), [](char byte) {
        // For a two-byte character with the bytes C3 A9, C3 gives C0 and counts, while A9 gives 80
        // and does not: one asterisk.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return std::string(static_cast<std::size_t>(characters), '*');
}

// Walks the lines backwards, so the newest stands at the top and stays visible without scrolling.
std::string KovalinthSDKDemo::LogText() const {
    std::string text;
    for (auto line = logLines.rbegin(); line != logLines.rend(); ++line)
        text += *line + "\n*************\n";
    return text;
}

void KovalinthSDKDemo::Start() {
    const engine::Screen& screen = engine().Service<engine::Screen>();
    screenWidth = screen.WindowWidth();
    buttonWidth = screenWidth / 2;
    // Set here and not again, unlike buttonWidth, which Draw works out on every pass. A window
    // 1300 high gives buttons of 100.
    buttonHeight = screen.WindowHeight() / 13;
    buttonScroll = {};
    logScroll = {};

    // The sizes are set before this check, so the panel can still be drawn without a facade; only
    // the callbacks are then not hooked up.
    KovalinthSDK* facade = KovalinthSDK::instance();
    if (!facade) {
        engine::Log::Error(
            "[KovalinthSDKDemo]: no KovalinthSDK to test; put the facade's object in the scene "
            "before the panel's");
        return;
    }
    if (!engine().TryService<engine::ImGuiLayer>())
        engine::Log::Warning("[KovalinthSDKDemo]: no ImGuiLayer service; the panel logs but draws nothing");
    facade->SetAttributionInfoListener(Bind(&KovalinthSDKDemo::AttationInfoCallback));
    facade->setInitSuccessDelegate(Bind(&KovalinthSDKDemo::InitCallback));
    BridgeAdapterInterface& ads = KovalinthSDKAd::instance();
    // Runs through Attempt so that an engine::Error from this call does not keep the listeners
    // below from being set.
    if (hasTestWeb)
        Attempt("SetWebAdListener",
                [&] { ads.SetWebAdListener(std::make_shared<DemoWebAdListener>(*this)); });
    ads.appOpenAdListener = std::make_shared<DemoAppOpenListener>(*this);
    ads.rewardedVideoListener = std::make_shared<DemoRewardListener>(*this);
    ads.interstitialListener = std::make_shared<DemoInterListener>(*this);
    ads.bannerListener = std::make_shared<DemoBannerListener>(*this);
    ads.onAdActive = Bind(&KovalinthSDKDemo::OnAdActive);
    // Requested last, once the callbacks above are in place.
    facade->getRemoteConfigAsync(Bind(&KovalinthSDKDemo::OnRemoteConfig));
}

// Starts the automatic sequence: upload, then login, whose success callback uploads the role. The
// two requests have an Attempt each, so a failed upload does not stop the login.
void KovalinthSDKDemo::InitCallback(const KovalinthSDKNS::InitSuccessResult& result) {
    log("sdk init success  " + DemoJson(result) + " and test auto login");
    Attempt("UploadIntoGame", [] { DemoFacade().UploadIntoGame("s1", "server1", "n1", "name1"); });
    Attempt("AutoLoginAsync", [this] {
        DemoFacade();
        KovalinthSDKUserPayment::instance().AutoLoginAsync(true,
                                                           Bind(&KovalinthSDKDemo::OnInitAutoLoginSuccess),
                                                           Bind(&KovalinthSDKDemo::OnInitAutoLoginFail));
    });
}

void KovalinthSDKDemo::OnInitAutoLoginSuccess(const std::optional<KovalinthSDKNS::AutoLoginResult>& result) {
    log("autologin success " + DemoJson(result));
    // Sent only after a successful login; the failure callback just logs.
    Attempt("UploadRoleLogin", [] { DemoFacade().UploadRoleLogin("s2", "server2", "n2", "name2"); });
}

void KovalinthSDKDemo::OnInitAutoLoginFail(const std::optional<KovalinthSDKNS::State>& state) {
    log("autologin fail " + DemoJson(state));
}

void KovalinthSDKDemo::AttationInfoCallback(const std::optional<KovalinthSDKNS::AttributionInfo>& info) {
    log("get Attribution  " + (info ? info->ToJson() : std::string("null")));
}

// The argument is not used: whatever it holds, the app-open ad is requested with a limit of 5
// seconds.
void KovalinthSDKDemo::OnAdActive(const std::string&) {
    log("try show appopen ad");
    Attempt("ShowAppOpenWithTimeout", [] { KovalinthSDKAd::instance().ShowAppOpenWithTimeout(5.0f); });
}

void KovalinthSDKDemo::OnRemoteConfig(const OnlineConfigResult& result) {
    log("get online config complete " + DemoJson(result));
}

// Catches engine::Error, the type in which bridge errors arrive, and logs it under the name given
// in what. Other exceptions pass through to the caller.
void KovalinthSDKDemo::Attempt(const std::string& what, const std::function<void()>& call) {
    try {
        call();
    } catch (const engine::Error& error) {
        log(what + " failed: " + error.what());
    }
}

// Runs the first button whose label matches exactly, without regard to dragging. A web button that
// is currently hidden counts as not found. The result is true even if the action failed, since
// Attempt has already logged that.
bool KovalinthSDKDemo::Press(std::string_view label) {
    for (const Button& button : buttons) {
        if (button.label == label && (hasTestWeb || !button.webOnly)) {
            Attempt(button.label, button.action);
            return true;
        }
    }
    return false;
}

// Uses the same condition as Draw and Press, so the three agree on which buttons exist.
std::vector<std::string> KovalinthSDKDemo::DrawnLabels() const {
    std::vector<std::string> labels;
    for (const Button& button : buttons)
        if (hasTestWeb || !button.webOnly)
            labels.push_back(button.label);
    return labels;
}

void KovalinthSDKDemo::Update() {
    // Runs even while the panel is not in front, and before Draw, which needs the current
    // dragDistance and scroll positions.
    ScrollByTouch();
    if (!onFront)
        return;
    if (engine::ImGuiLayer* gui = engine().TryService<engine::ImGuiLayer>())
        Draw(*gui);
}

void KovalinthSDKDemo::ScrollByTouch() {
    const auto* input = engine().TryService<engine::Input>();
    const auto* gui = engine().TryService<engine::ImGuiLayer>();
    if (!input || input->TouchCount() == 0 || (gui && gui->PointerBlocked()))
        return;
    const engine::Touch& touch = input->GetTouch(0);
    // Reset at the start of a touch and not at its end, so the distance is still there when Draw
    // sees the button released.
    if (touch.phase == engine::TouchPhase::Began)
        dragDistance = 0.0f;
    if (touch.phase != engine::TouchPhase::Moved)
        return;
    // Adds up the path, not the net shift: 10 pixels there and 10 back count as 20.
    dragDistance += std::hypot(touch.deltaPosition.x, touch.deltaPosition.y);
    // the touch comes in window pixels with y downward; the areas are split with y upward
    const int height = engine().Service<engine::Screen>().WindowHeight();
    const float upwardY = static_cast<float>(height) - touch.position.y;
    const float upwardDeltaY = -touch.deltaPosition.y;
    // In a window 1000 high the threshold is 750. A touch 100 below the top lies at 900 and
    // scrolls the log; one 600 below lies at 400 and scrolls the buttons.
    const float threshold = static_cast<float>((height / 4) * 3);
    if (upwardY < threshold) {
        // An upward move raises the scroll position, so the content follows the finger. Only the
        // log also scrolls sideways.
        buttonScroll.y += upwardDeltaY;
    } else {
        logScroll.x -= touch.deltaPosition.x;
        logScroll.y += upwardDeltaY;
    }
}

void KovalinthSDKDemo::Draw(engine::ImGuiLayer& gui) {
    // Drops the oldest lines, which stand at the front, before LogText joins the rest.
    if (logLines.size() > maxLogLines)
        logLines.erase(logLines.begin(), logLines.end() - static_cast<std::ptrdiff_t>(maxLogLines));
    const engine::Screen& screen = engine().Service<engine::Screen>();
    const int width = screen.WindowWidth();
    const int height = screen.WindowHeight();
    const int quarter = height / 4;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const auto q = static_cast<float>(quarter);

    // These three pushes are matched by PopStyleVar(3) at the end; a change to one needs a change
    // to the other.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);

    BeginArea(logAreaName, {5.0f, 0.0f}, {w - 5.0f, q}, {w - 10.0f, logContentHeight}, logScroll);
    const std::string text = LogText();
    // The cursor's screen position already includes the scroll offset, so the text drawn from it
    // moves with the area.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddText(gui.Font(logFontSize), static_cast<float>(logFontSize), origin, white,
                                        text.data(), text.data() + text.size(), w - 15.0f);
    EndArea(logScroll);

    const float top = q + 5.0f;
    // The content height comes from the previous pass, because it is needed before the buttons are
    // laid out.
    BeginArea(buttonAreaName, {0.0f, top}, {w, h - q}, {w, static_cast<float>(buttonContentHeight)},
              buttonScroll);
    ImFont* font = gui.Font(KovalinthSDKDemo::buttonFontSize);
    // the panel's width, beside a margin on each side and the scroll bar
    buttonWidth = std::max(1, width - 2 * buttonMargin - static_cast<int>(ImGui::GetStyle().ScrollbarSize));
    const ImVec2 size{static_cast<float>(buttonWidth), static_cast<float>(buttonHeight)};
    // the press that ends a drag only scrolled
    const bool dragged = dragDistance > dragThreshold;
    // With a height of 1300 and buttons of 100, the first stands at 325 + 100 + 15 = 440, which is
    // 110 in content coordinates as top is 330; the next follows at 550.
    int y = quarter + buttonHeight + 15;
    int lastTop = y;
    int index = 0;
    for (const Button& button : buttons) {
        // Counted before hidden buttons are skipped, so a button keeps its ID whether or not the
        // web buttons are shown. In the condition below, DrawButton comes before the drag test, or
        // the buttons would vanish after a drag.
        ++index;
        if (button.webOnly && !hasTestWeb)
            continue;
        // content coordinates start at the view's top edge
        if (DrawButton(button.label, index, {static_cast<float>(buttonMargin), static_cast<float>(y) - top},
                       size, font) &&
            !dragged)
            Attempt(button.label, button.action);
        lastTop = y;
        y += buttonHeight + 10;
    }
    EndArea(buttonScroll);
    ImGui::PopStyleVar(3);
    // Takes effect on the next pass. With the last button at 550 the content becomes 650 high.
    buttonContentHeight = lastTop + 100;
}

} // namespace sdk
