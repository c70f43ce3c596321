#pragma once

#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ImGuiLayer;
}

namespace KovalinthSDKNS {
struct AutoLoginResult;
}

namespace sdk {

// A hand-operated test bench for the publisher SDK: an immediate-mode screen with a scrolling log over a
// scrolling column of buttons, one per SDK operation. While it is in a scene it holds the SDK's ad listener
// slots and logs every answer it hears. Needs the facade (and so the ads manager) when it starts.
class KovalinthSDKDemo : public engine::Component {
public:
    class DemoWebAdListener;
    class DemoAppOpenListener;
    class DemoRewardListener;
    class DemoInterListener;
    class DemoBannerListener;

    // One button of the column.
    struct Button {
        std::string label;
        bool webOnly = false; // drawn only with `hasTestWeb`
        std::function<void()> action;
    };

    // The panel draws only while this is true; any code may switch it.
    static inline bool onFront = true;
    // Adds the web-ad listener and the two web-ad buttons.
    bool hasTestWeb = false;

    KovalinthSDKDemo();
    ~KovalinthSDKDemo() override;

    // Writes the line to the engine's log and to the on-screen log.
    void log(const std::string& line);
    // The SDK's init-success delegate: logs the result, reports the role and tries an automatic login.
    void InitCallback(const KovalinthSDKNS::InitSuccessResult& result);
    // The SDK's attribution listener.
    void AttationInfoCallback(const std::optional<KovalinthSDKNS::AttributionInfo>& info);

    // Runs the action of the first drawn button with `label`, as a press does; false when none is drawn.
    bool Press(std::string_view label);
    // The labels of the buttons drawn, in drawing order.
    std::vector<std::string> DrawnLabels() const;

    const std::vector<std::string>& LogLines() const { return logLines; }
    // The newest line first, each followed by a separator line of asterisks.
    std::string LogText() const;
    // A token as the panel shows it: one asterisk per character.
    static std::string Mask(std::string_view token);

    // A touch that moves farther than this scrolls and presses no button; screen pixels.
    static constexpr float dragThreshold = 10.0f;
    // Space left and right of the buttons; screen pixels.
    static constexpr int buttonMargin = 20;
    // The labels' size where their longest word fits the button; pixels.
    static constexpr int buttonFontSize = 28;

    // GUI units (screen pixels): the height fixed at start, the width the panel's at the last pass.
    int ButtonWidth() const { return buttonWidth; }
    int ButtonHeight() const { return buttonHeight; }
    int ButtonContentHeight() const { return buttonContentHeight; }
    engine::Vector2 ButtonScroll() const { return buttonScroll; }
    engine::Vector2 LogScroll() const { return logScroll; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnInitAutoLoginSuccess(const std::optional<KovalinthSDKNS::AutoLoginResult>& result);
    void OnInitAutoLoginFail(const std::optional<KovalinthSDKNS::State>& state);
    void OnAdActive(const std::string& payload);
    void OnRemoteConfig(const OnlineConfigResult& result);
    void OnPrivacyOptionsFormResult(const KovalinthSDKNS::State& state);

    // The first touch's movement scrolls the area it is over.
    void ScrollByTouch();
    void Draw(engine::ImGuiLayer& gui);
    // Runs `call`; an error of the native side becomes a log line naming `what`.
    void Attempt(const std::string& what, const std::function<void()>& call);
    // `handler` bound to this panel; a call after the panel is gone does nothing.
    template <class... Args> std::function<void(Args...)> Bind(void (KovalinthSDKDemo::*handler)(Args...));
    // `call` that does nothing once the panel is gone.
    template <class F> auto Guarded(F call);
    // A handler that logs `prefix` followed by the JSON of what it receives.
    template <class Record> std::function<void(const Record&)> Logs(std::string prefix);

    std::vector<Button> MakeButtons();
    void AddConsentButtons(std::vector<Button>& list);
    void AddAdButtons(std::vector<Button>& list);
    void AddEventButtons(std::vector<Button>& list);
    void AddInformationButtons(std::vector<Button>& list);
    void AddAccountButtons(std::vector<Button>& list);
    void AddShareButtons(std::vector<Button>& list);

    std::vector<std::string> logLines;
    std::size_t maxLogLines = 30;
    int buttonWidth = 300;
    int buttonHeight = 80;
    int screenWidth = 0;
    engine::Vector2 buttonScroll;
    engine::Vector2 logScroll;
    int buttonContentHeight = 1000;
    float dragDistance = 0.0f; // screen pixels the first touch has moved since it began
    std::optional<std::string> lastTransferCode;
    std::vector<Button> buttons;
};

} // namespace sdk
