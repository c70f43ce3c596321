#include "app/art/GameArt.h"

#include "app/art/BoardArt.h"
#include "app/art/ChapterArt.h"
#include "app/art/IconArt.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "app/art/SafeArt.h"
#include "engine/text/Font.h"

namespace app {

std::vector<NamedArt> DrawGameArt() {
    engine::FontCache fonts;
    std::vector<NamedArt> art;
    auto add = [&](std::string name, engine::PixelCanvas canvas, SliceInsets slice = {}) {
        art.push_back({std::move(name), std::move(canvas), slice});
    };
    auto addSliced = [&](std::string name, SlicedCanvas sliced) {
        add(std::move(name), std::move(sliced.canvas), sliced.slice);
    };

    for (game::NominalType type : game::AllNominals)
        add(std::string(game::NominalName(type)), MoneyArt::DrawNominal(type, fonts));
    for (std::size_t i = 0; i < Palette::Chapters.size(); ++i)
        add("Box" + std::to_string(i), BoardArt::DrawBox(Palette::Chapters[i]));
    for (std::size_t i = 0; i < Palette::Chapters.size(); ++i)
        add("Background" + std::to_string(i),
            BoardArt::DrawBackground(Palette::Chapters[i], static_cast<int>(i)));
    for (Icon icon : IconArt::All)
        add(std::string(IconArt::Name(icon)), IconArt::Draw(icon, fonts));

    for (int chapter = 0; chapter < ChapterArt::Chapters; ++chapter) {
        add(ChapterArt::PictureName(chapter), ChapterArt::DrawPicture(chapter, fonts));
        for (bool closed : {false, true})
            addSliced(ChapterArt::CardName(chapter, closed), ChapterArt::DrawCard(chapter, closed, fonts));
        for (int item = 0; item < ChapterArt::ItemsPerChapter; ++item)
            add(ChapterArt::ItemIconName(chapter, item), ChapterArt::DrawItemIcon(chapter, item, fonts));
    }

    addSliced("Panel", UiArt::DrawPanel());
    addSliced("ButtonGreen", UiArt::DrawButton(Palette::ButtonGreen));
    addSliced("ButtonBlue", UiArt::DrawButton(Palette::ButtonBlue));
    addSliced("ButtonOrange", UiArt::DrawButton(Palette::ButtonOrange));
    addSliced("ButtonGrey", UiArt::DrawButton(Palette::ButtonGrey));
    addSliced("CounterPill", UiArt::DrawCounterPill());
    addSliced("ProgressFrame", UiArt::DrawProgressFrame());
    addSliced("ProgressFill", UiArt::DrawProgressFill());
    addSliced("Ribbon", UiArt::DrawRibbon());
    addSliced("Row", UiArt::DrawRow());
    add("SwitchOff", UiArt::DrawSwitch(false));
    add("SwitchOn", UiArt::DrawSwitch(true));
    add("Badge", UiArt::DrawBadge(fonts));
    add("Shine", UiArt::DrawShine());

    for (int level = 0; level < BoardArt::ComboLevels; ++level)
        add("Combo" + std::to_string(level), BoardArt::DrawComboBadge(level, fonts));
    for (int frame = 0; frame < BoardArt::MergeFrames; ++frame)
        add("Merge" + std::to_string(frame), BoardArt::DrawMergeBurst(frame));
    add("AimDot", BoardArt::DrawAimDot());
    add("DangerLine", BoardArt::DrawDangerLine());
    add("ParticleMoney", BoardArt::DrawMoneyParticle(fonts));
    add("ParticleEnergy", BoardArt::DrawEnergyParticle());
    for (SafeArt::Picture& picture : SafeArt::DrawAll())
        add(std::move(picture.name), std::move(picture.canvas));
    return art;
}

} // namespace app
