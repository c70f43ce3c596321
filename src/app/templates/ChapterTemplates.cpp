/*
 * Builds the two row templates of the chapter list: the line for a chapter and the line for one of
 * its items. Each build function sizes the bare root, adds the line component, creates the child
 * parts and stores in the line's fields the parts it works with. The chapter row stacks card,
 * header, item holder and teaser through a layout group; the holder has a layout group of its own
 * and is handed to the line as its content. Register enters both functions in the registry as
 * callbacks.
 */
#include "app/templates/ChapterTemplates.h"

#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/DisabledLook.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <string>

namespace app {

using ScreenParts::AddBar;
using ScreenParts::AddCaption;
using ScreenParts::AddGameButton;
using ScreenParts::AddInk;
using ScreenParts::AddToggle;

namespace {

constexpr int cardTitleSize = 44;
constexpr int cardTextSize = 28;
// The card pictures keep their thumbnail at the left; texts start right of it.
constexpr float cardTextLeft = 230.0f;
constexpr engine::Vector2 thumbCentre{115.0f, 0.0f}; // from the card's left edge
// Shared by both buy buttons and by the "Owned" mark, which has to cover the same spot as the
// item's button.
constexpr engine::Vector2 buyButtonSize{230.0f, 92.0f};

const SpriteLibrary& Art(engine::GameObject& object) {
    return object.engine().Service<SpriteLibrary>();
}

// Sizes the template's root and returns it as a rectangle. The cast is unchecked, so the root must
// have been created with a RectTransform.
engine::RectTransform& Root(engine::GameObject& root, engine::Vector2 size) {
    auto& rect = static_cast<engine::RectTransform&>(root.transform());
    rect.SetSizeDelta(size);
    return rect;
}

// A picture that fills its parent. It is created without a sprite, so AddPicture has no borders to
// judge by, and the sliced type is set by hand for the sprite assigned later.
engine::Image& StretchedPicture(engine::Transform& parent, const std::string& name) {
    engine::Image& image = AddPicture(parent, name, {}, {}, {});
    image.rectTransform().Stretch();
    image.type = engine::Image::Type::Sliced;
    return image;
}

// A text anchored at the card's left edge, starting right of the thumbnail.
engine::RectTransform& CardTextBox(engine::Transform& card, const std::string& name, float y, float width,
                                   float height) {
    // AddRect places the centre, so half the width is added to keep the left edge fixed: 600 wide
    // gives a centre at 230 + 300 = 530, and the text starts at 230.
    return AddRect(card, name, {0.0f, 0.5f}, {0.0f, 0.5f}, {cardTextLeft + width * 0.5f, y}, {width, height});
}

// Returns the label it was given, so it can wrap the call that creates the text.
engine::TextLabel& LeftAligned(engine::TextLabel& label) {
    label.horizontalAlignment = engine::HorizontalAlignment::Left;
    return label;
}

// A buy button the player cannot afford turns grey and dims its caption and `alsoDimmed`.
void GreyWhenDisabled(game::SpecialButton& button, const SpriteLibrary& art,
                      std::vector<engine::Graphic*> alsoDimmed = {}) {
    // White leaves the disabled tint neutral, so the grey sprite shows in its own colours.
    button.colors.disabledColor = engine::Color::White();
    auto& look = button.gameObject().AddComponent<game::DisabledLook>();
    look.disabledSprite = art.Get("ButtonGrey");
    // Takes only the direct children present at this moment. Whatever is added to the button after
    // this call is not dimmed, so the order of calls in the builders matters.
    for (engine::Transform* child : button.transform().Children())
        if (auto* graphic = child->gameObject().GetComponent<engine::Graphic>())
            look.dimmed.emplace_back(graphic);
    for (engine::Graphic* graphic : alsoDimmed)
        look.dimmed.emplace_back(graphic);
}

void BuildItemLine(engine::GameObject& root) {
    const SpriteLibrary& art = Art(root);
    engine::RectTransform& row = Root(root, ChapterTemplates::itemSize);
    auto& line = root.AddComponent<game::ChapterItemLine>();
    const float w = ChapterTemplates::itemSize.x;
    // Turns a distance from the row's left edge into the offset from its centre that AddPicture
    // and the other helpers expect. The number plate at 46 thus covers 16 to 76 from the left, the
    // icon at 138 covers 88 to 188, and the texts begin at 200.
    auto x = [w](float fromLeft) { return -w * 0.5f + fromLeft; };

    StretchedPicture(row, "Back").sprite = art.Get("Row");
    engine::Image& number =
        AddPicture(row, "Number", art.Get("ButtonOrange"), {x(46.0f), 0.0f}, {60.0f, 60.0f});
    line.idText = &AddCaption(number.transform(), "Id", "", {0.0f, 3.0f}, {44.0f, 44.0f}, 34);
    engine::Image& icon = AddPicture(row, "Icon", {}, {x(138.0f), 0.0f}, {100.0f, 100.0f});
    icon.preserveAspect = true;
    line.icon = &icon;

    // Title and bonus above the bar and its star, the buy button at the right end.
    const float textLeft = 200.0f;
    const float textWidth = 360.0f;
    const float barWidth = 420.0f;
    line.title = &LeftAligned(
        AddInk(row, "Title", "", {x(textLeft + textWidth * 0.5f), 26.0f}, {textWidth, 50.0f}, 38));
    line.title.Get()->fontFace = engine::FontFace::Bold;
    // Centred at 200 + 360 + 70 = 630 and 140 wide, it runs from 560, where the title's box ends,
    // to 700.
    engine::TextLabel& percent =
        AddText(row, "Percent", "", {x(textLeft + textWidth + 70.0f), 26.0f}, {140.0f, 50.0f}, 38);
    percent.horizontalAlignment = engine::HorizontalAlignment::Right;
    percent.fontFace = engine::FontFace::Bold;
    percent.color = Palette::Positive;
    percent.bestFit = true;
    line.percentText = &percent;

    // The bar runs from 200 to 620 from the left edge, and the star after it from 634 to 694, just
    // within the end of the percent text above.
    engine::Slider& bar =
        AddBar(row, art, "Slider", {x(textLeft + barWidth * 0.5f), -26.0f}, {barWidth, 44.0f});
    line.slider = &bar;
    engine::Toggle& full = AddToggle(row, art, "Toggle", "IconStarOff", "IconStar",
                                     {x(textLeft + barWidth + 44.0f), -26.0f}, {60.0f, 60.0f});
    // The star only shows a state; a tap must not flip it.
    full.SetInteractable(false);
    line.toggle = &full;

    const engine::Vector2 buyAt{w * 0.5f - buyButtonSize.x * 0.5f - 16.0f, 0.0f};
    game::SpecialButton& buy = AddGameButton(row, art, "BuyButton", "ButtonGreen", buyAt, buyButtonSize,
                                             "0000", "IconMoney"); // room for the cost
    // Called before the lock is added below, which keeps the lock picture out of the dimmed parts.
    GreyWhenDisabled(buy, art);
    // AddGameButton returns only the button, so its caption, which serves as the cost text, is
    // looked up among the children. Another label placed ahead of it could be found instead.
    line.costText = buy.gameObject().GetComponentInChildren<engine::TextLabel>(true);
    line.buyButton = &buy;
    // Centred at (107, 42) from the button's middle, the lock sticks out of the upper right corner
    // by 19 to the side and 23 at the top.
    engine::Image& lock =
        AddPicture(buy.transform(), "Lock", art.Get("IconLock"),
                   {buyButtonSize.x * 0.5f - 8.0f, buyButtonSize.y * 0.5f - 4.0f}, {54.0f, 54.0f});
    line.lockToggle = &lock.gameObject();

    // Has the buy button's place and size, so showing one instead of the other shifts nothing in
    // the row.
    engine::RectTransform& bought = AddRect(row, "Bought", {0.5f, 0.5f}, {0.5f, 0.5f}, buyAt, buyButtonSize);
    AddPicture(bought, "Check", art.Get("IconCheck"), {-60.0f, 0.0f}, {80.0f, 80.0f});
    engine::TextLabel& boughtText = AddText(bought, "Text", "Owned", {40.0f, 0.0f}, {130.0f, 60.0f}, 36);
    boughtText.fontFace = engine::FontFace::Bold;
    boughtText.color = Palette::Positive;
    boughtText.bestFit = true;
    line.lockBuyButton = &bought.gameObject();
}

// The lock picture on a card's thumbnail.
void AddThumbLock(engine::Transform& card, const SpriteLibrary& art) {
    // thumbCentre counts from the left edge and AddPicture from the centre, hence the half row
    // width taken off. This fits only a parent as wide as the row, such as the card's stretched
    // pictures.
    AddPicture(card, "LockIcon", art.Get("IconLock"),
               {-ChapterTemplates::rowWidth * 0.5f + thumbCentre.x, 0.0f}, {84.0f, 84.0f});
}

void BuildChapterLine(engine::GameObject& root) {
    const SpriteLibrary& art = Art(root);
    engine::RectTransform& row = Root(root, {ChapterTemplates::rowWidth, ChapterTemplates::cardHeight});
    // The row's height follows its children, so the card height set above is just a starting
    // value. Children stack from top to bottom in the order they are added: card, header, items,
    // teaser.
    auto& layout = root.AddComponent<engine::VerticalLayoutGroup>();
    layout.fitToChildren = true;
    layout.spacing = ChapterTemplates::itemSpacing;
    layout.childAlignment = engine::ChildAlignment::UpperCenter;
    auto& line = root.AddComponent<game::ChapterLine>();

    engine::RectTransform& card = AddRect(row, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                          {ChapterTemplates::rowWidth, ChapterTemplates::cardHeight});
    line.body = &card.gameObject();
    // Three faces lie over the whole card: this one with title and description, then the lock,
    // then the one with price, bar and button. Each holds its own texts as children, so hiding a
    // face hides all that belongs to it. None is hidden here, and their sprites are left unset.
    engine::Image& back = StretchedPicture(card, "Back");
    line.backImage = &back;
    line.chapterId = &LeftAligned(AddInk(CardTextBox(back.transform(), "Id", 26.0f, 600.0f, 56.0f), "Text",
                                         "", {}, {600.0f, 56.0f}, cardTitleSize));
    line.chapterId.Get()->fontFace = engine::FontFace::Bold;
    line.description =
        &LeftAligned(AddInk(CardTextBox(back.transform(), "Description", -28.0f, 720.0f, 60.0f), "Text", "",
                            {}, {720.0f, 60.0f}, cardTextSize, true));

    engine::Image& lock = StretchedPicture(card, "Lock");
    line.lockImage = &lock;
    AddThumbLock(lock.transform(), art);
    line.chapterLockId = &LeftAligned(AddCaption(CardTextBox(lock.transform(), "Id", 0.0f, 600.0f, 60.0f),
                                                 "Text", "", {}, {600.0f, 60.0f}, cardTitleSize));
    line.chapterLockId.Get()->color = Palette::Silver.light;

    engine::Image& fin = StretchedPicture(card, "FinLine");
    line.finLineImage = &fin;
    AddThumbLock(fin.transform(), art);
    line.nextChapterId = &LeftAligned(AddCaption(CardTextBox(fin.transform(), "Id", 30.0f, 330.0f, 54.0f),
                                                 "Text", "", {}, {330.0f, 54.0f}, cardTitleSize));
    // Centred at 230 + 440 = 670 and 200 wide, the price starts at 570, 10 clear of the title's
    // box, which ends at 560.
    engine::RectTransform& price = AddRect(fin.transform(), "Price", {0.0f, 0.5f}, {0.0f, 0.5f},
                                           {cardTextLeft + 440.0f, 30.0f}, {200.0f, 54.0f});
    engine::Image& priceIcon =
        AddPicture(price, "Icon", art.Get("IconMoney"), {-70.0f, 0.0f}, {54.0f, 54.0f});
    line.nextCost = &LeftAligned(AddCaption(price, "Cost", "", {30.0f, 0.0f}, {140.0f, 54.0f}, 40));
    line.buySlider = &AddBar(CardTextBox(fin.transform(), "Bar", -32.0f, 520.0f, 44.0f), art, "Slider", {},
                             {520.0f, 44.0f});
    game::SpecialButton& buy = AddGameButton(
        fin.transform(), art, "BuyButton", "ButtonGreen",
        {ChapterTemplates::rowWidth * 0.5f - buyButtonSize.x * 0.5f - 18.0f, 0.0f}, buyButtonSize, "Open");
    // The price icon and cost lie on the card, not in the button, so they must be named here to
    // dim along with the caption.
    GreyWhenDisabled(buy, art, {&priceIcon, line.nextCost.Get()});
    line.buyButton = &buy;

    // The position stays zero because the row's layout group places the header; the same goes for
    // the holder and the teaser panel below.
    engine::Image& header = AddPanel(row, "Header", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                     {ChapterTemplates::itemSize.x, ChapterTemplates::headerHeight},
                                     Palette::Shadow.WithAlpha(0.45f));
    line.bodyHeader = &header.gameObject();
    AddCaption(header.transform(), "Title", "UPGRADES", {-ChapterTemplates::itemSize.x * 0.5f + 130.0f, 0.0f},
               {220.0f, 44.0f}, 34)
        .color = Palette::Gold.light;

    // Starts with no height and grows with the item lines put under it, which in turn makes the
    // whole row taller.
    engine::RectTransform& items =
        AddRect(row, "Items", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {ChapterTemplates::itemSize.x, 0.0f});
    auto& itemLayout = items.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    itemLayout.fitToChildren = true;
    itemLayout.spacing = ChapterTemplates::itemSpacing;
    line.content = &items;

    // What the next chapter holds, after this chapter's items, as the lead-in to the next chapter's card.
    engine::Image& next = AddPanel(row, "Next", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                   {ChapterTemplates::itemSize.x, ChapterTemplates::headerHeight},
                                   Palette::Shadow.WithAlpha(0.3f));
    AddCaption(next.transform(), "Title", "NEXT", {-ChapterTemplates::itemSize.x * 0.5f + 80.0f, 0.0f},
               {120.0f, 44.0f}, 30)
        .color = Palette::Gold.light;
    engine::TextLabel& teaser = AddText(next.transform(), "Text", "", {70.0f, 0.0f}, {760.0f, 44.0f}, 26);
    teaser.color = Palette::Cream;
    // Long text may shrink from 26 down to 16 to fit the 760 x 44 box.
    teaser.bestFit = true;
    teaser.minFontSize = 16;
    teaser.horizontalAlignment = engine::HorizontalAlignment::Left;
    line.nextDescription = &teaser;
    line.nextHolder = &next.gameObject();
}

} // namespace

void ChapterTemplates::Register(engine::PrefabRegistry& templates) {
    // Each name is tested by itself: a registry that already holds one of the two keeps it and
    // still receives the other.
    if (!templates.Contains("ChapterItemLine"))
        templates.Register(engine::Prefab{"ChapterItemLine", BuildItemLine, true, true});
    if (!templates.Contains("ChapterLine"))
        templates.Register(engine::Prefab{"ChapterLine", BuildChapterLine, true, true});
}

} // namespace app
