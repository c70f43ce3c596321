/*
 * Builds three reward dialogs, the daily calendar, the ad jackpot and the special-prey milestones,
 * and the column of buttons that opens them. The tables at the top supply the jackpot and
 * milestone rewards; builder functions turn their entries into rows and cards, whose item
 * components are collected in the owning popup. BuildTrackScreens makes the dialogs before the
 * buttons, because a button's click handler needs its popup, and then gives each popup its
 * button's badge as marker. Start follows once everything is linked, and with the --autoplay flag
 * a test player is added over the same three popups.
 */
#include "app/scenes/TrackScreens.h"

#include "app/ProjectContext.h"
#include "app/TrackAutoPlayer.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/helpers/Ext.h"
#include "game/ui/DailyEnergyItem.h"
#include "game/ui/GameModeView.h"
#include "game/ui/SafeArea.h"
#include "game/ui/SpecialPreyItem.h"
#include "game/ui/WatchJackpotLine.h"
#include "game/ui/popups/DailyPopup.h"
#include "game/ui/popups/SpecialPreyPopup.h"
#include "game/ui/popups/WatchJackpot.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <array>
#include <string>

namespace app {

using namespace ScreenParts;

namespace {

// The jackpot's steps, one per rewarded advertisement watched: energy and minutes of endless energy. Every
// third step or so is empty (collected by itself) so that the next prize is always in sight.
struct JackpotStep {
    // Zero in both fields makes an empty step, for which AddJackpotStep writes "Keep watching!" in
    // place of a reward.
    int energy;
    int minutes;
};
// The order is the climbing order, top row first. The panel is sized for ten: the last row is
// centred at 470 - 9 * 120 = -610, and an eleventh at -730 would run over the lower edge at -750.
constexpr std::array<JackpotStep, 10> jackpotSteps = {{
    {10, 0},
    {0, 0},
    {20, 0},
    {0, 10},
    {0, 0},
    {30, 0},
    {20, 15},
    {0, 0},
    {50, 0},
    {100, 30},
}};

// The special-prey milestones: what opens each, its picture, and money, energy and seconds of endless
// energy. The first is a welcome gift; the note milestones grow with how hard the note is to make.
struct PreyMilestone {
    const char* goal;
    // A sprite name to look up in the SpriteLibrary.
    const char* picture;
    int money;
    int energy;
    // The card shows whole minutes by integer division, 600 giving "10m", so use multiples of 60
    // to keep the text exact. The jackpot table counts in minutes instead.
    int seconds;
};
// The popup's own count fixes the size. Too many entries do not compile, but too few do: the rest
// would be zero-filled, with null pointers where AddPreyMilestone needs a goal and a picture name.
constexpr std::array<PreyMilestone, game::SpecialPreyPopup::milestoneCount> preyMilestones = {{
    {"Welcome gift", "IconGift", 10, 20, 0},
    {"Make a $5 note", "Bill5", 25, 30, 0},
    {"Make a $5 note", "Bill5", 50, 0, 600},
    {"Make a $10 note", "Bill10", 150, 50, 900},
    {"Make a $50 note", "Bill50", 1000, 100, 1800},
}};

constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);
constexpr int buttonsCanvasOrder = 10; // with the heads-up display, under the dialogs

// The buttons' column: under the money counter, level with the menu button on the other side (canvas
// pixels from the safe area's top-left corner).
constexpr engine::Vector2 hudButtonSize{120.0f, 120.0f};
constexpr float hudButtonsX = 100.0f;
constexpr float hudButtonsTop = -320.0f;
// Buttons are 120 tall, so 30 stays free between them; slots 0, 1 and 2 are at -320, -470 and
// -620.
constexpr float hudButtonStep = 150.0f;
constexpr engine::Vector2 badgeSize{64.0f, 64.0f};

constexpr engine::Vector2 jackpotSize{940.0f, 1500.0f};
constexpr float jackpotRowsTop = 470.0f; // from the panel's middle
constexpr float jackpotRowStep = 120.0f;
constexpr engine::Vector2 jackpotRowSize{860.0f, 110.0f};

constexpr engine::Vector2 preySize{940.0f, 1560.0f};
constexpr float preyCardsTop = 420.0f;
// Five cards, 225 tall with 20 between them, run from 420 down to -560 and end within the panel's
// half height of 780.
constexpr float preyCardStep = 245.0f;
constexpr engine::Vector2 preyCardSize{860.0f, 225.0f};

// The calendar: days 1 to 4 in the upper row, 5, 6 and the big day 7 in the lower one.
constexpr engine::Vector2 dailySize{940.0f, 860.0f};
constexpr engine::Vector2 tileSize{200.0f, 270.0f};
// Tiles are 200 wide, which leaves 20 between neighbours; the two row heights below leave the same
// 20 between tiles 270 tall.
constexpr float tileStep = 220.0f;
constexpr float tilesUpperY = 55.0f;
constexpr float tilesLowerY = -235.0f;

constexpr engine::Vector2 rewardIconSize{48.0f, 48.0f};
constexpr float rewardTextWidth = 104.0f;
constexpr int rewardFontSize = 38;

// Counted from the panel's middle: the 940 by 1500 jackpot panel gives (420, 700).
engine::Vector2 CloseCorner(engine::Vector2 panelSize) {
    return {panelSize.x * 0.5f - 50.0f, panelSize.y * 0.5f - 50.0f};
}

// Puts the plus in front whatever the sign, so it is for positive amounts: 20 becomes "+20".
std::string Signed(int amount) {
    return "+" + std::to_string(amount);
}

// A reward as its icon and its amount, the pair centred at `position`.
void AddReward(engine::Transform& parent, const SpriteLibrary& art, const std::string& icon,
               const std::string& amount, engine::Vector2 position) {
    // The pair is centred by its boxes, 48 + 104 = 152 wide, not by the length of the text. At x =
    // 50 the icon is centred at -2 and the text box at 74, so the left-aligned text begins right
    // where the icon ends, at 22.
    const float textWidth = rewardTextWidth;
    const float width = rewardIconSize.x + textWidth;
    AddPicture(parent, icon, art.Get(icon), {position.x - width * 0.5f + rewardIconSize.x * 0.5f, position.y},
               rewardIconSize)
        .preserveAspect = true;
    engine::TextLabel& text =
        AddInk(parent, icon + "Amount", amount, {position.x + width * 0.5f - textWidth * 0.5f, position.y},
               {textWidth, 56.0f}, rewardFontSize);
    text.fontFace = engine::FontFace::Bold;
    text.horizontalAlignment = engine::HorizontalAlignment::Left;
}

// A dialog of the tracks: a popup of class T on a panel with its title, a line under the title and a close
// button in the panel's top-right corner. The parts go onto the popup's `body`.
template <typename T>
T& AddTrackDialog(engine::Transform& screen, const SpriteLibrary& art, const std::string& name,
                  engine::Vector2 size, const std::string& title, const std::string& subtitle) {
    PopupFrame frame = AddPopupFrame(screen, art, name, dialogBackdrop, size, title);
    // The line hangs from the panel's top edge, so it fits any panel height: 560 above the middle
    // in the jackpot, 240 in the calendar. Rows placed by the caller must start below it.
    AddInk(*frame.body, "Subtitle", subtitle, {0.0f, size.y * 0.5f - 190.0f}, {size.x - 120.0f, 60.0f},
           textFontSize);
    // T needs a Close method and has to be a popup that AttachPopup accepts. The builders reach
    // the panel through popup.body afterwards, so attaching comes before any rows are added.
    auto& popup = frame.object->AddComponent<T>();
    AttachPopup(popup, frame);
    AddCloseButton(*frame.body, art, CloseCorner(size)).onClick.AddListener([&popup] { popup.Close(); });
    return popup;
}

// Makes one row of the jackpot and hands its parts to the line component. Index counts from 0 at
// the top, while the object's name counts from 1, so index 3 is "Step4" at 470 - 360 = 110.
game::WatchJackpotLine& AddJackpotStep(engine::Transform& panel, const SpriteLibrary& art, int index,
                                       JackpotStep step) {
    const float y = jackpotRowsTop - jackpotRowStep * static_cast<float>(index);
    engine::Image& row =
        AddPicture(panel, "Step" + std::to_string(index + 1), art.Get("Row"), {0.0f, y}, jackpotRowSize);
    engine::Transform& at = row.transform();
    auto& line = row.gameObject().AddComponent<game::WatchJackpotLine>();
    line.rewardEnergy = step.energy;
    line.rewardMinEnergy = step.minutes;

    engine::Toggle& toggle =
        AddToggle(at, art, "Number", "StepOff", "StepOn", {-360.0f, 0.0f}, {88.0f, 88.0f});
    // The number only looks like a toggle: its on and off faces show the step's state, and the
    // player must not be able to flip it.
    toggle.SetInteractable(false);
    line.numToggle = &toggle;
    line.numText = &AddCaption(toggle.transform(), "Text", "", {0.0f, 2.0f}, {70.0f, 60.0f}, 40);
    line.slider = &AddBar(at, art, "Bar", {-210.0f, 0.0f}, {170.0f, 40.0f});

    // A single reward sits at 50. Two are moved to -30 and 130, evenly around that point and 160
    // apart, which just clears their width of 152.
    if (step.energy != 0)
        AddReward(at, art, "IconEnergy", Signed(step.energy), {step.minutes != 0 ? -30.0f : 50.0f, 0.0f});
    if (step.minutes != 0)
        AddReward(at, art, "IconInfinity", std::to_string(step.minutes) + "m",
                  {step.energy != 0 ? 130.0f : 50.0f, 0.0f});
    if (step.energy == 0 && step.minutes == 0)
        AddInk(at, "Empty", "Keep watching!", {50.0f, 0.0f}, {260.0f, 56.0f}, 34);

    // The button and the check mark share one place, so they are meant as alternatives; the line
    // component gets both, and neither is hidden here.
    line.collectButton =
        &AddGameButton(at, art, "CollectButton", "ButtonGreen", {320.0f, 0.0f}, {190.0f, 84.0f}, "Collect");
    line.collectedEffect =
        &AddPicture(at, "Collected", art.Get("IconCheck"), {320.0f, 0.0f}, {76.0f, 76.0f}).gameObject();
    return line;
}

game::WatchJackpot& BuildJackpot(engine::Transform& screen, const SpriteLibrary& art) {
    auto& popup = AddTrackDialog<game::WatchJackpot>(screen, art, "WatchJackpot", jackpotSize, "Ad Jackpot",
                                                     "Every ad you watch climbs one step!");
    // Lines are added in table order, so an index in popup.lines is also the index of its step.
    for (int i = 0; i < static_cast<int>(jackpotSteps.size()); ++i)
        popup.lines.emplace_back(
            &AddJackpotStep(*popup.body.Get(), art, i, jackpotSteps[static_cast<std::size_t>(i)]));
    return popup;
}

// Builds one milestone card and fills in its SpecialPreyItem. Rewards are stored on the item as
// plain numbers and drawn separately as icons with text, both from the same table entry, so they
// agree.
game::SpecialPreyItem& AddPreyMilestone(engine::Transform& panel, const SpriteLibrary& art, int index,
                                        const PreyMilestone& milestone) {
    const float y = preyCardsTop - preyCardStep * static_cast<float>(index);
    engine::Image& card =
        AddPicture(panel, "Milestone" + std::to_string(index + 1), art.Get("Row"), {0.0f, y}, preyCardSize);
    engine::Transform& at = card.transform();
    auto& item = card.gameObject().AddComponent<game::SpecialPreyItem>();
    item.backImage = &card;
    // The first sprite is the one the card is created with.
    item.backSprites = {art.Get("Row"), art.Get("RowDone")};
    item.textColors = {Palette::InkBrown, Palette::SwitchOff};
    item.energyReward = milestone.energy;
    item.moneyReward = milestone.money;
    item.energyTimeReward = milestone.seconds;

    const engine::Vector2 pictureAt{-320.0f, 0.0f};
    engine::Image& light = AddPicture(at, "Light", art.Get("Shine"), pictureAt, {215.0f, 215.0f});
    item.lightAnimation = &light.gameObject();
    AddPicture(at, "Picture", art.Get(milestone.picture), pictureAt, {170.0f, 150.0f}).preserveAspect = true;

    engine::TextLabel& goal = AddInk(at, "Goal", milestone.goal, {15.0f, 45.0f}, {420.0f, 60.0f}, 44);
    goal.fontFace = engine::FontFace::Bold;
    item.text = &goal;
    // Left end of the reward line. The lambda below holds x by reference and moves it on by 160
    // per reward drawn, so a missing one leaves no gap: the third milestone shows money at -145
    // and, with no energy, its "10m" at 15.
    float x = -145.0f;
    auto reward = [&](const std::string& icon, const std::string& amount) {
        AddReward(at, art, icon, amount, {x, -40.0f});
        x += 160.0f;
    };
    if (milestone.money != 0)
        reward("IconMoney", "+" + game::Ext::FormatWithSuffix(static_cast<float>(milestone.money)));
    if (milestone.energy != 0)
        reward("IconEnergy", Signed(milestone.energy));
    if (milestone.seconds != 0)
        reward("IconInfinity", std::to_string(milestone.seconds / 60) + "m");

    // Shared by the claim button and the check mark, which stand for different states of the card.
    const engine::Vector2 buttonAt{335.0f, 0.0f};
    item.button = &AddGameButton(at, art, "ClaimButton", "ButtonGreen", buttonAt, {170.0f, 100.0f}, "Claim");
    item.completeImage =
        &AddPicture(at, "Complete", art.Get("IconCheck"), buttonAt, {110.0f, 110.0f}).gameObject();
    // Added after the other parts so that it lies over them. Its anchors span the card, so the
    // negative size is a difference: 16 less than the card in width and height.
    engine::Image& veil = AddPanel(at, "Lock", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-16.0f, -16.0f},
                                   Palette::Veil.WithAlpha(0.55f));
    // The veil is centred on the card, so the same offset puts the lock right over the milestone's
    // picture.
    AddPicture(veil.transform(), "Icon", art.Get("IconLock"), pictureAt, {120.0f, 120.0f});
    item.lockImage = &veil.gameObject();
    return item;
}

game::SpecialPreyPopup& BuildSpecialPrey(engine::Transform& screen, const SpriteLibrary& art) {
    auto& popup = AddTrackDialog<game::SpecialPreyPopup>(
        screen, art, "SpecialPreyPopup", preySize, "Special Prey", "Make these notes on the board to win!");
    // Runs to the constant that also sizes the table, so the index stays within it.
    for (int i = 0; i < game::SpecialPreyPopup::milestoneCount; ++i)
        popup.items.emplace_back(
            &AddPreyMilestone(*popup.body.Get(), art, i, preyMilestones[static_cast<std::size_t>(i)]));
    return popup;
}

// A veil over the whole of `tile` with a symbol in its middle: a day locked or taken.
engine::GameObject& AddVeil(engine::Transform& tile, const SpriteLibrary& art, const std::string& name,
                            engine::Color color, const std::string& symbol) {
    engine::Image& veil = AddPanel(tile, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-16.0f, -16.0f}, color);
    AddPicture(veil.transform(), "Icon", art.Get(symbol), {}, {110.0f, 110.0f});
    return veil.gameObject();
}

// Builds one day of the calendar at the place and size BuildCalendar worked out. The day and time
// labels are created empty and handed to the item to fill.
game::DailyEnergyItem& AddDayTile(engine::Transform& panel, const SpriteLibrary& art, int index,
                                  engine::Vector2 at, engine::Vector2 size) {
    engine::Image& back = AddPicture(panel, "Day" + std::to_string(index + 1), art.Get("Row"), at, size);
    engine::Transform& tile = back.transform();
    auto& item = back.gameObject().AddComponent<game::DailyEnergyItem>();
    // Has to agree with the test in BuildCalendar, which gives the same day its wider tile; both
    // go by the length of dailyMinutes.
    const bool last = index + 1 == static_cast<int>(game::DailyPopup::dailyMinutes.size());
    // Added before the labels and the icon so that it stays behind them. It is a square of the
    // tile's height, so the wide tile does not stretch it.
    if (last)
        AddPicture(tile, "Shine", art.Get("Shine"), {}, {size.y, size.y}).color =
            engine::Color::White().WithAlpha(0.7f);
    engine::TextLabel& day =
        AddInk(tile, "Day", "", {0.0f, size.y * 0.5f - 42.0f}, {size.x - 24.0f, 50.0f}, 38);
    day.fontFace = engine::FontFace::Bold;
    item.dayText = &day;
    const engine::Vector2 iconSize = last ? engine::Vector2{170.0f, 110.0f} : engine::Vector2{130.0f, 84.0f};
    AddPicture(tile, "Icon", art.Get("IconInfinity"), {0.0f, 4.0f}, iconSize).preserveAspect = true;
    engine::TextLabel& time =
        AddInk(tile, "Time", "", {0.0f, -size.y * 0.5f + 44.0f}, {size.x - 24.0f, 60.0f}, 46);
    time.fontFace = engine::FontFace::Bold;
    time.color = Palette::Positive;
    item.timeText = &time;
    // Both veils are created for every day, after the other parts so that they cover them. The
    // item gets them separately and nothing here picks which one shows.
    item.shadowImage = &AddVeil(tile, art, "Taken", Palette::Shadow.WithAlpha(0.5f), "IconCheck");
    item.lockImage = &AddVeil(tile, art, "Lock", Palette::Veil.WithAlpha(0.55f), "IconLock");
    return item;
}

game::DailyPopup& BuildCalendar(engine::Transform& screen, const SpriteLibrary& art) {
    auto& popup = AddTrackDialog<game::DailyPopup>(screen, art, "DailyPopup", dailySize, "Daily Energy",
                                                   "Come back every day for endless energy!");
    popup.sprite = art.Get("IconInfinity");
    const int days = static_cast<int>(game::DailyPopup::dailyMinutes.size());
    for (int i = 0; i < days; ++i) {
        // Four days fill the upper row and the rest start again at column 0 below. This split and
        // the widened last tile suit seven days; with eight, the last tile would stick out of the
        // panel on the right.
        const bool upper = i < 4;
        const int column = upper ? i : i - 4;
        const bool last = i + 1 == days;
        const engine::Vector2 size = last ? engine::Vector2{tileSize.x + tileStep, tileSize.y} : tileSize;
        // Columns 0 to 3 are centred at -330, -110, 110 and 330. The last day covers columns 2 and
        // 3: it is 200 + 220 = 420 wide and shifted by 110 to 220, so it spans 10 to 430 and lines
        // up with the two tiles above it.
        const float x = (static_cast<float>(column) - 1.5f) * tileStep + (last ? tileStep * 0.5f : 0.0f);
        popup.dailyEnergies.emplace_back(
            &AddDayTile(*popup.body.Get(), art, i, {x, upper ? tilesUpperY : tilesLowerY}, size));
    }
    return popup;
}

// One button of the column, `slot` places from the top, opening `popup`, with a badge at its corner.
struct HudButton {
    engine::GameObject* slot; // the button's place in the column
    engine::Button* button;
    engine::GameObject* badge; // hidden at first
};

HudButton AddHudButton(engine::Transform& column, const SpriteLibrary& art, const std::string& name,
                       const std::string& face, const std::string& icon, int slot, game::Popup& popup) {
    const engine::Vector2 at{hudButtonsX, hudButtonsTop - hudButtonStep * static_cast<float>(slot)};
    // Anchored to the column's top-left corner, so x counts to the right and the negative y
    // downwards.
    engine::RectTransform& place = AddRect(column, name, {0.0f, 1.0f}, {0.0f, 1.0f}, at, hudButtonSize);
    game::SpecialButton& button = AddGameButton(place, art, "Button", face, {}, hudButtonSize, "", icon);
    // The handler keeps a reference to the popup, which lives on another canvas, so the popup must
    // exist for as long as the button can be clicked.
    button.onClick.AddListener([&popup] { popup.Open(); });
    const engine::Vector2 badgeAt{hudButtonSize.x * 0.5f - 12.0f, hudButtonSize.y * 0.5f - 12.0f};
    engine::GameObject& badge =
        AddPicture(button.transform(), "Badge", art.Get("Badge"), badgeAt, badgeSize).gameObject();
    // Starts hidden; BuildTrackScreens then passes the badge to the popup as its marker.
    badge.SetActive(false);
    return {&place.gameObject(), &button, &badge};
}

// A track as the test player meets it.
TrackAutoPlayer::Track Track(game::Popup& popup, const HudButton& button) {
    // The close button is found by its object name, and the result is used without a check. Pass
    // only popups made by AddTrackDialog, which puts that button on the body.
    auto* close = popup.body.Get()->gameObject().FindChild("Close");
    return {&popup, button.badge, button.button, close->GetComponent<engine::Button>()};
}

} // namespace

void BuildTrackScreens(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    ProjectContext& context = engine.Service<ProjectContext>();

    engine::Canvas& dialogs = AddScreenCanvas(engine.world(), "TrackDialogs", dialogCanvasOrder);
    game::DailyPopup& calendar = BuildCalendar(dialogs.transform(), art);
    game::WatchJackpot& jackpot = BuildJackpot(dialogs.transform(), art);
    game::SpecialPreyPopup& prey = BuildSpecialPrey(dialogs.transform(), art);

    engine::Canvas& hud = AddScreenCanvas(engine.world(), "TrackButtons", buttonsCanvasOrder);
    engine::RectTransform& safe = AddRect(hud.transform(), "SafeArea", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    safe.gameObject().AddComponent<game::SafeArea>();
    engine::RectTransform& column = AddRect(safe, "Buttons", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    // The view sits on the safe area and targets the column below it, so switching the column off
    // does not switch off the view itself.
    safe.gameObject().AddComponent<game::GameModeView>().target = &column.gameObject();
    const HudButton calendarButton =
        AddHudButton(column, art, "DailyButton", "ButtonOrange", "IconCalendar", 0, calendar);
    calendar.marker = calendarButton.badge;
    const HudButton jackpotButton =
        AddHudButton(column, art, "JackpotButton", "ButtonPurple", "IconJackpot", 1, jackpot);
    jackpot.marker = jackpotButton.badge;
    // The jackpot alone also gets its whole slot, button and badge together; the other two popups
    // get just the badge.
    jackpot.mapIcon = jackpotButton.slot;
    const HudButton preyButton =
        AddHudButton(column, art, "SpecialPreyButton", "ButtonGreen", "IconPrey", 2, prey);
    prey.marker = preyButton.badge;

    // Must follow the marker and mapIcon assignments, so that the popups are started with their
    // links in place.
    Start(context, {&dialogs, &hud});
    // The command line is optional, so it is asked for with TryService and tested for null;
    // without it there is no test player.
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddTrackAutoPlayer(engine, {Track(calendar, calendarButton), Track(jackpot, jackpotButton),
                                    Track(prey, preyButton)});
}

} // namespace app
