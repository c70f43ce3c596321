/*
 * Draws the game's whole set of pictures and checks it as data: names, sizes, slices, visible
 * content and agreement with the nominal and chapter tables. The tests of the suite share that one
 * set through a static pointer, look pictures up by name and leave the set unchanged. Pictures are
 * compared by shares and averages over their pixels, not against stored images. One test also
 * writes the pictures, and a labelled sheet of them, to disk for viewing.
 */
#include "app/art/GameArt.h"
#include "app/art/NominalArt.h"
#include "engine/text/Font.h"
#include "game/data/ChaptersSO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

using engine::Color;
using engine::PixelCanvas;

namespace {

// Pixels with an alpha of 0.05 or less count as empty, so a faint haze doesn't make a picture
// visible.
int VisiblePixels(const PixelCanvas& canvas) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += canvas.PixelAt(x, y).a > 0.05f ? 1 : 0;
    return count;
}

// Share of pixels whose colours differ clearly, over the area both pictures cover.
float Difference(const PixelCanvas& a, const PixelCanvas& b) {
    int width = std::min(a.Width(), b.Width());
    int height = std::min(a.Height(), b.Height());
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color p = a.PixelAt(x, y);
            Color q = b.PixelAt(x, y);
            // The four channel differences are added, so small ones can count together: 0.1 in red
            // and 0.1 in green make 0.2, above the limit of 0.15.
            float delta =
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            differing += delta > 0.15f ? 1 : 0;
        }
    }
    // The 1 avoids a division by zero when the shared area is empty; the result is then 0.
    return static_cast<float>(differing) / static_cast<float>(std::max(width * height, 1));
}

// Every picture on one sheet, on a checkerboard that shows transparency, each with its name below.
PixelCanvas ContactSheet(const std::vector<app::NamedArt>& art) {
    const int sheetWidth = 2400;
    const int gap = 16;
    const int labelHeight = 22;
    struct Placement {
        int x;
        int y;
    };
    std::vector<Placement> placements;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const app::NamedArt& item : art) {
        // Narrow pictures still take 90 pixels, which leaves room for the name below.
        int width = std::max(item.canvas.Width(), 90);
        // Starts a new row when the picture and its gap would pass the right edge: at x = 2300 a
        // width of 90 needs 2300 + 90 + 16 = 2406, more than 2400. The finished row's tallest
        // picture sets how far down the next one begins.
        if (x + width + gap > sheetWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        placements.push_back({x, y});
        x += width + gap;
        rowHeight = std::max(rowHeight, item.canvas.Height());
    }
    int sheetHeight = y + rowHeight + labelHeight + gap;
    PixelCanvas sheet(sheetWidth, sheetHeight);
    // Tile steps are multiples of 16, so (tx + ty) / 16 is the sum of column and row: tile (16, 0)
    // gives 1 and is dark, tile (16, 16) gives 2 and is light.
    for (int ty = 0; ty < sheetHeight; ty += 16)
        for (int tx = 0; tx < sheetWidth; tx += 16)
            sheet.Fill(
                engine::Shape::RoundedRect({static_cast<float>(tx), static_cast<float>(ty), 16, 16}, 0),
                ((tx + ty) / 16) % 2 == 0 ? Color::Hex(0x55504C) : Color::Hex(0x46423F));
    engine::FontCache fonts;
    const engine::Font& font = fonts.Get(engine::FontFace::Regular, 14);
    for (std::size_t i = 0; i < art.size(); ++i) {
        // Placements were stored in the order of the art, so the same index fits both.
        const Placement& at = placements[i];
        sheet.Composite(art[i].canvas, {static_cast<float>(at.x), static_cast<float>(at.y)});
        sheet.DrawText(
            font, art[i].name,
            {static_cast<float>(at.x), static_cast<float>(at.y + art[i].canvas.Height() + labelHeight / 2)},
            Color::White(), engine::TextAlign::Left);
    }
    return sheet;
}

class GameArtTest : public testing::Test {
protected:
    static void SetUpTestSuite() { art = std::make_unique<std::vector<app::NamedArt>>(app::DrawGameArt()); }
    static void TearDownTestSuite() { art.reset(); }
    // Searches from the front and returns null for an unknown name. The pointer leads into the
    // shared set and is valid until the suite's teardown.
    static const app::NamedArt* Find(std::string_view name) {
        for (const app::NamedArt& item : *art)
            if (item.name == name)
                return &item;
        return nullptr;
    }
    // Drawn once for the suite: the whole set takes a moment.
    static std::unique_ptr<std::vector<app::NamedArt>> art;
};

std::unique_ptr<std::vector<app::NamedArt>> GameArtTest::art;

} // namespace

TEST_F(GameArtTest, EveryPictureHasAUniqueNameAndVisiblePixels) {
    std::set<std::string> names;
    for (const app::NamedArt& item : *art) {
        // Names have to be unique because lookup returns the first match and the saved files are
        // named after them.
        EXPECT_TRUE(names.insert(item.name).second) << item.name << " is drawn twice";
        EXPECT_FALSE(item.canvas.Empty()) << item.name;
        // More than a twentieth of the area must be visible: over 500 pixels for a picture of 100
        // x 100.
        EXPECT_GT(VisiblePixels(item.canvas), item.canvas.Width() * item.canvas.Height() / 20) << item.name;
        // Strictly less, so at least one column, and below one row, remains between the borders to
        // be stretched.
        EXPECT_LT(item.slice.left + item.slice.right, item.canvas.Width()) << item.name;
        EXPECT_LT(item.slice.top + item.slice.bottom, item.canvas.Height()) << item.name;
    }
    for (const char* expected :
         {"Box4", "Background0", "IconCrowbar", "IconAd", "Panel", "ButtonGrey", "ProgressFill", "Combo6",
          "Merge3", "AimDot", "DangerLine", "ParticleMoney", "ParticleEnergy"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST_F(GameArtTest, NominalsHaveTheirTableSizeAndAllLookDifferent) {
    std::vector<const app::NamedArt*> nominals;
    for (game::NominalType type : game::AllNominals) {
        const app::NamedArt* item = Find(game::NominalName(type));
        ASSERT_NE(item, nullptr) << game::NominalName(type);
        const app::NominalLook& look = app::NominalArt::Get(type);
        // The canvas has whole pixels, so the table's size is cut to an integer before comparing.
        EXPECT_EQ(item->canvas.Width(), static_cast<int>(look.size.x)) << item->name;
        EXPECT_EQ(item->canvas.Height(), static_cast<int>(look.size.y)) << item->name;
        nominals.push_back(item);
    }
    // Compares each pair once; two nominals must differ in more than 2% of their shared pixels.
    for (std::size_t i = 0; i < nominals.size(); ++i)
        for (std::size_t j = i + 1; j < nominals.size(); ++j)
            EXPECT_GT(Difference(nominals[i]->canvas, nominals[j]->canvas), 0.02f)
                << nominals[i]->name << " looks like " << nominals[j]->name;
    // Sizes grow with the value up to the top coin.
    for (std::size_t i = 1; i < 14; ++i)
        EXPECT_GT(app::NominalArt::Table[i].size.x, app::NominalArt::Table[i - 1].size.x);
}

TEST_F(GameArtTest, EverySpriteTheChapterTableNamesIsDrawn) {
    const auto table = game::ChaptersSO::Load();
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(table->Chapters.empty());
    for (const game::Chapter& chapter : table->Chapters) {
        for (const std::string& name : {chapter.BackSprite, chapter.BackCloseSprite, chapter.ChapretSprite,
                                        chapter.PreviewSprite, chapter.BoxSprite})
            EXPECT_NE(Find(name), nullptr) << "chapter " << chapter.ID << ": " << name;
        for (const game::ChapterItem& item : chapter.ChapterItems)
            EXPECT_NE(Find(item.IconSprite), nullptr) << "chapter " << chapter.ID << " item " << item.ID;
    }
}

TEST_F(GameArtTest, ContactSheetAndEveryPictureAreSavedForReview) {
    std::filesystem::path folder = std::filesystem::path(COINMERGE_SOURCE_DIR) / "build";
    // Creates build as well if it is missing, and has to come before the saves, which write into
    // both folders.
    std::filesystem::create_directories(folder / "art");
    EXPECT_TRUE(ContactSheet(*art).SavePng(folder / "art-sheet.png"));
    for (const app::NamedArt& item : *art)
        EXPECT_TRUE(item.canvas.SavePng(folder / "art" / (item.name + ".png"))) << item.name;
}

// The chapter screen's glow is drawn faded, at half the shine's size, where the shine used to be faded to 35%
// when drawn: each glow pixel must show what the 2 x 2 shine pixels under it showed so faded.
TEST_F(GameArtTest, TheGlowShowsWhatTheShineFadedTo35PercentShowed) {
    const app::NamedArt* glow = Find("Glow");
    const app::NamedArt* shine = Find("Shine");
    ASSERT_TRUE(glow && shine);
    ASSERT_EQ(glow->canvas.Width() * 2, shine->canvas.Width());
    // Colours are weighted by alpha before averaging, so a transparent pixel's hidden colour has
    // no say: opaque white averaged with clear black stays white at half alpha.
    auto premultiplied = [](Color c) { return std::array<float, 4>{c.r * c.a, c.g * c.a, c.b * c.a, c.a}; };
    float worst = 0.0f;
    float total = 0.0f;
    for (int y = 0; y < glow->canvas.Height(); ++y)
        for (int x = 0; x < glow->canvas.Width(); ++x) {
            std::array<float, 4> expected{};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const auto under = premultiplied(shine->canvas.PixelAt(2 * x + dx, 2 * y + dy));
                    // Each of the four pixels adds a quarter of its faded value, so four opaque
                    // white ones add up to 0.35 in every channel.
                    for (std::size_t i = 0; i < 4; ++i)
                        expected[i] += under[i] * 0.35f / 4.0f;
                }
            const auto drawn = premultiplied(glow->canvas.PixelAt(x, y));
            for (std::size_t i = 0; i < 4; ++i) {
                worst = std::max(worst, std::abs(drawn[i] - expected[i]));
                total += std::abs(drawn[i] - expected[i]);
            }
        }
    const float pixels = static_cast<float>(glow->canvas.Width() * glow->canvas.Height());
    // On average the error must stay below one step of an 8-bit channel, while a single channel
    // may be off by up to 0.05.
    EXPECT_LT(total / (pixels * 4.0f), 1.0f / 255.0f) << "on average";
    EXPECT_LT(worst, 0.05f) << "at the rays' edges, drawn at half the size";
}
