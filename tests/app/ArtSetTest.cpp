/*
 * Checks how an ArtSet draws, shares and frees the pictures of an ArtCatalogue. Each test fills a
 * catalogue with tiny drawing functions that count their runs, builds a set over it with a number
 * of workers, and asks for pictures by name. The catalogue's mode switches apply to the pictures
 * added after them, so the order of the calls is what sets up a case. The counters are atomic
 * because drawing may happen on other threads, and they are declared before the set so that they
 * outlive it.
 */
#include "app/art/ArtSet.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int pictureCount = 40;

// A catalogue of small pictures whose width is their index plus one, counting every time one is drawn.
struct CountingCatalogue {
    // The drawing functions capture this, so the object has to stay where it was built for as long
    // as a set may draw from it.
    CountingCatalogue() {
        for (int i = 0; i < pictureCount; ++i)
            catalogue.AddSliced("Picture" + std::to_string(i), [this, i](engine::FontCache&) {
                ++draws[static_cast<std::size_t>(i)];
                // Picture 0 is 1 pixel wide and picture 39 is 40 wide, so the width tells which
                // one came back and is never zero. The borders read left, top, right, bottom.
                return app::SlicedCanvas{engine::PixelCanvas(i + 1, 4), {0, 1, 0, 2}};
            });
    }
    app::ArtCatalogue catalogue;
    std::array<std::atomic<int>, pictureCount> draws{};
};

TEST(ArtSet, EveryPictureIsDrawnOnceWhateverThreadsAskForItAndCarriesItsSizeAndBorders) {
    CountingCatalogue counted;
    {
        // The inner block ends the set before the draws are counted, and the askers, which hold a
        // reference to it, are joined before that.
        app::ArtSet art(counted.catalogue, 3);
        std::vector<std::thread> askers;
        for (int thread = 0; thread < 4; ++thread)
            askers.emplace_back([&art] {
                // Backwards, so the askers begin with the pictures added last.
                for (int i = pictureCount - 1; i >= 0; --i) {
                    std::optional<engine::Sprite> sprite = art.Find("Picture" + std::to_string(i));
                    // Leaves only this thread's function on failure; the other askers go on and
                    // are still joined.
                    ASSERT_TRUE(sprite);
                    EXPECT_EQ(sprite->PixelRect().w, i + 1);
                    EXPECT_EQ(sprite->Border().bottom, 2.0f); // the canvas's y runs downward
                    EXPECT_EQ(sprite->Border().top, 1.0f);
                }
            });
        for (std::thread& asker : askers)
            asker.join();
    }
    // 4 askers times 40 pictures make 160 requests, yet each count must be exactly 1.
    for (int i = 0; i < pictureCount; ++i)
        EXPECT_EQ(counted.draws[static_cast<std::size_t>(i)], 1) << "Picture" << i;
}

TEST(ArtSet, APictureAskedForIsReadyAtOnceAndAnUnknownNameFindsNothing) {
    CountingCatalogue counted;
    app::ArtSet art(counted.catalogue, 1);
    // Asks for the last of 40 pictures right after the set is built with a single worker, when the
    // worker can hardly have reached it.
    std::optional<engine::Sprite> last = art.Find("Picture" + std::to_string(pictureCount - 1));
    ASSERT_TRUE(last);
    EXPECT_TRUE(*last);
    EXPECT_FALSE(art.Find("NoSuchPicture"));
    EXPECT_TRUE(art.Contains("Picture0"));
    EXPECT_FALSE(art.Contains("NoSuchPicture"));
}

TEST(ArtSet, PicturesAfterTheFirstNeededOnesAreDrawnOnlyWhenAskedFor) {
    std::atomic<int> draws = 0;
    app::ArtCatalogue catalogue;
    catalogue.Add("Early", [](engine::FontCache&) { return engine::PixelCanvas(2, 2); });
    catalogue.DrawTheRestWhenFirstNeeded();
    catalogue.Add("Late", [&draws](engine::FontCache&) {
        ++draws;
        return engine::PixelCanvas(3, 3);
    });
    app::ArtSet art(catalogue, 2);
    ASSERT_TRUE(art.Find("Early"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the workers are done with the early one
    // A worker that wrongly took the late picture would have had time to draw it. On a slow
    // machine the check can miss that, but it can't fail without cause.
    EXPECT_EQ(draws, 0);
    std::optional<engine::Sprite> late = art.Find("Late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->PixelRect().w, 3);
    EXPECT_EQ(draws, 1);
}

// Pictures drawn on demand, and one drawn in advance but held only while used, once handed out: shared
// while something holds them, freed once nothing does, and drawn again when asked for next.
TEST(ArtSet, APictureNotKeptIsSharedWhileUsedAndFreedAndDrawnAgainOnceNothingUsesIt) {
    enum class Held { OnDemand, InAdvanceWhileUsed };
    for (Held held : {Held::OnDemand, Held::InAdvanceWhileUsed}) {
        SCOPED_TRACE(held == Held::OnDemand ? "drawn on demand" : "drawn in advance, held while used");
        std::atomic<int> draws = 0;
        app::ArtCatalogue catalogue;
        catalogue.Add("Early", [](engine::FontCache&) { return engine::PixelCanvas(2, 2); });
        if (held == Held::OnDemand)
            catalogue.DrawTheRestWhenFirstNeeded();
        else
            catalogue.HoldOnlyWhileUsed(true);
        catalogue.AddSliced("Late", [&draws](engine::FontCache&) {
            ++draws;
            return app::SlicedCanvas{engine::PixelCanvas(5, 4), {1, 0, 2, 0}};
        });
        // Ends the mode for pictures added later; "Late" keeps the mode it was added under.
        catalogue.HoldOnlyWhileUsed(false);
        app::ArtSet art(catalogue, 1);
        std::optional<engine::Sprite> first = art.Find("Late");
        ASSERT_TRUE(first);
        std::optional<engine::Sprite> again = art.Find("Late");
        ASSERT_TRUE(again);
        EXPECT_TRUE(*again == *first) << "the same pixels while something holds them";
        EXPECT_EQ(draws, 1);

        // A weak pointer watches the sheet without holding it. Both sprites have to be reset,
        // since either one alone would keep the pixels alive.
        std::weak_ptr<const engine::SpriteSheet> pixels = first->Sheet();
        first.reset();
        again.reset();
        EXPECT_TRUE(pixels.expired()) << "the set keeps no such picture once handed out";
        std::optional<engine::Sprite> redrawn = art.Find("Late");
        ASSERT_TRUE(redrawn);
        // The first draw served both earlier requests; only the request after the release adds a
        // second.
        EXPECT_EQ(draws, 2);
        EXPECT_EQ(redrawn->PixelRect().w, 5);
        EXPECT_EQ(redrawn->Border().left, 1.0f);
        EXPECT_EQ(redrawn->Border().right, 2.0f);

        // The sprite returned here is a temporary that is gone at the end of the statement, so
        // only the set can still be holding the sheet.
        std::weak_ptr<const engine::SpriteSheet> early = art.Find("Early")->Sheet();
        EXPECT_FALSE(early.expired()) << "a picture drawn in advance is kept";
    }
}

} // namespace
