/*
 * Fills a catalogue with named pictures, each entry pairing a name with a lambda that is run later
 * to paint it. GameArtCatalogue calls the section functions one after another, and the order of
 * those calls is the order of the entries. Between them it flips switches that apply to whatever
 * is added next, so moving a section across such a call changes how its pictures are kept or when
 * they are drawn. DrawGameArt walks the finished catalogue and runs every lambda with one shared
 * font cache.
 */
#include "app/art/GameArt.h"

#include "app/art/BoardArt.h"
#include "app/art/BoostArt.h"
#include "app/art/ChapterArt.h"
#include "app/art/IconArt.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "app/art/SafeArt.h"
#include "app/art/TrackArt.h"
#include "app/art/WheelArt.h"
#include "engine/text/Font.h"

namespace app {

namespace {

using engine::FontCache;

// AddSliced is for pictures that are stretched in use and need their borders kept, Add for those
// shown as drawn. The lambdas share one signature, so they accept the font cache even where, as
// with all but the badge, they don't draw text with it.
void AddInterface(ArtCatalogue& art) {
    art.AddSliced("Panel", [](FontCache&) { return UiArt::DrawPanel(); });
    art.AddSliced("ButtonGreen", [](FontCache&) { return UiArt::DrawButton(Palette::ButtonGreen); });
    art.AddSliced("ButtonBlue", [](FontCache&) { return UiArt::DrawButton(Palette::ButtonBlue); });
    art.AddSliced("ButtonOrange", [](FontCache&) { return UiArt::DrawButton(Palette::ButtonOrange); });
    art.AddSliced("ButtonGrey", [](FontCache&) { return UiArt::DrawButton(Palette::ButtonGrey); });
    art.AddSliced("CounterPill", [](FontCache&) { return UiArt::DrawCounterPill(); });
    art.AddSliced("ProgressFrame", [](FontCache&) { return UiArt::DrawProgressFrame(); });
    art.AddSliced("ProgressFill", [](FontCache&) { return UiArt::DrawProgressFill(); });
    art.AddSliced("Ribbon", [](FontCache&) { return UiArt::DrawRibbon(); });
    art.AddSliced("Row", [](FontCache&) { return UiArt::DrawRow(); });
    art.Add("SwitchOff", [](FontCache&) { return UiArt::DrawSwitch(false); });
    art.Add("SwitchOn", [](FontCache&) { return UiArt::DrawSwitch(true); });
    art.Add("Badge", [](FontCache& fonts) { return UiArt::DrawBadge(fonts); });
    art.Add("Shine", [](FontCache&) { return UiArt::DrawShine(); });
    // The chapter screen's glow: drawn faded rather than faded when drawn, a copy several times cheaper in
    // software over 600 pixels square; soft enough to be drawn at half the shine's size.
    art.Add("Glow", [](FontCache&) { return UiArt::DrawShine(256.0f, 0.35f); });
}

void AddIcons(ArtCatalogue& art) {
    // The icon is captured by value because the lambda runs long after the loop variable is gone.
    // An icon absent from IconArt::All gets no entry, even if Name and Draw handle it.
    for (Icon icon : IconArt::All)
        art.Add(std::string(IconArt::Name(icon)),
                [icon](FontCache& fonts) { return IconArt::Draw(icon, fonts); });
}

void AddMoney(ArtCatalogue& art) {
    for (game::NominalType type : game::AllNominals)
        art.Add(std::string(game::NominalName(type)),
                [type](FontCache& fonts) { return MoneyArt::DrawNominal(type, fonts); });
}

void AddEffects(ArtCatalogue& art) {
    // The digit in the name is the zero-based level, not the multiplier on the badge: the one
    // reading "x5" is "Combo3".
    for (int level = 0; level < BoardArt::ComboLevels; ++level)
        art.Add("Combo" + std::to_string(level),
                [level](FontCache& fonts) { return BoardArt::DrawComboBadge(level, fonts); });
    for (int frame = 0; frame < BoardArt::MergeFrames; ++frame)
        art.Add("Merge" + std::to_string(frame),
                [frame](FontCache&) { return BoardArt::DrawMergeBurst(frame); });
    art.Add("AimDot", [](FontCache&) { return BoardArt::DrawAimDot(); });
    art.Add("DangerLine", [](FontCache&) { return BoardArt::DrawDangerLine(); });
    art.Add("ParticleMoney", [](FontCache& fonts) { return BoardArt::DrawMoneyParticle(fonts); });
    art.Add("ParticleEnergy", [](FontCache&) { return BoardArt::DrawEnergyParticle(); });
}

// The chapter's list cards and upgrade icons.
void AddChapterRows(ArtCatalogue& art, int chapter) {
    for (bool closed : {false, true})
        art.AddSliced(ChapterArt::CardName(chapter, closed), [chapter, closed](FontCache& fonts) {
            return ChapterArt::DrawCard(chapter, closed, fonts);
        });
    for (int item = 0; item < ChapterArt::ItemsPerChapter; ++item)
        art.Add(ChapterArt::ItemIconName(chapter, item),
                [chapter, item](FontCache& fonts) { return ChapterArt::DrawItemIcon(chapter, item, fonts); });
}

// The chapter's background, box and picture: the large ones.
void AddChapterScenery(ArtCatalogue& art, int chapter) {
    // The chapter must lie between 0 and ChapterArt::Chapters - 1, as nothing here checks it; a
    // negative number would turn into a huge index.
    const auto index = static_cast<std::size_t>(chapter);
    art.Add("Background" + std::to_string(chapter), [index](FontCache&) {
        return BoardArt::DrawBackground(Palette::Chapters[index], static_cast<int>(index));
    });
    art.Add("Box" + std::to_string(chapter),
            [index](FontCache&) { return BoardArt::DrawBox(Palette::Chapters[index]); });
    art.Add(ChapterArt::PictureName(chapter),
            [chapter](FontCache& fonts) { return ChapterArt::DrawPicture(chapter, fonts); });
}

} // namespace

ArtCatalogue GameArtCatalogue() {
    // AddChapterScenery indexes Palette::Chapters with every chapter number, so a table of another
    // length has to stop the build.
    static_assert(Palette::Chapters.size() == ChapterArt::Chapters, "one look per chapter");
    ArtCatalogue art;
    AddInterface(art);
    AddIcons(art);
    // Once the first chapter is left, its scenery is not shown again.
    art.HoldOnlyWhileUsed(true);
    AddChapterScenery(art, 0);
    // Switched back at once, so that the shared pictures added below are not let go between uses.
    art.HoldOnlyWhileUsed(false);
    AddMoney(art);
    AddEffects(art);
    for (int chapter = 0; chapter < ChapterArt::Chapters; ++chapter)
        AddChapterRows(art, chapter);
    SafeArt::AddTo(art);
    TrackArt::AddTo(art);
    WheelArt::AddTo(art);
    BoostArt::AddTo(art);
    // A new player is in the first chapter; a returning one asks for their own at once.
    art.DrawTheRestWhenFirstNeeded();
    // Starts at 1 because chapter 0 went in above; from 0 its three names would be added twice.
    for (int chapter = 1; chapter < ChapterArt::Chapters; ++chapter)
        AddChapterScenery(art, chapter);
    return art;
}

std::vector<NamedArt> DrawGameArt() {
    const ArtCatalogue catalogue = GameArtCatalogue();
    FontCache fonts;
    std::vector<NamedArt> drawn;
    for (const ArtPicture& picture : catalogue.Pictures()) {
        SlicedCanvas sliced = picture.draw(fonts);
        // The catalogue is const, so the name is copied, while the canvas is moved out of the
        // local result to spare copying its pixels.
        drawn.push_back({picture.name, std::move(sliced.canvas), sliced.slice});
    }
    return drawn;
}

} // namespace app
