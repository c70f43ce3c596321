/*
 * Runs the game headless to its main screen and checks the resource counters and the particle
 * bursts that fly to them. Values set on the game's data must show in the counter texts at once. A
 * burst takes particles from a pool, scatters them around the start, picks the target counter when
 * the scatter ends, flies them there and gives them back. Tests that follow a burst take its
 * pointers with Flying right after StartParticle and keep them, since a returned particle stays
 * alive under another parent.
 */
#include "engine/core/Error.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MGame.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/particle/ParticleItem.h"
#include "game/managers/particle/ResourceView.h"
#include "support/HeadlessGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using game::ResourceType;

// The game on its main screen, with the counters of the heads-up display started.
struct MainScreen : testing::Test {
    HeadlessGame game;

    void SetUp() override {
        // The main screen has to be loaded before its objects can be found, and one more frame
        // lets the counters start.
        game.Start();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunFrames(1);
        // Off the board (the chapter screen's state), where the money counter shows the balance.
        game.Resolve<game::MGame>().IsGameMode.SetValue(false);
    }

    game::MParticle& Effect() { return game.Resolve<game::MParticle>(); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = game.Engine().world().Find(name);
        if (!object)
            throw std::runtime_error("no object named " + name);
        return *object;
    }
    std::string CountText(const std::string& counter) {
        return Object(counter).FindChild("Count")->GetComponent<engine::TextLabel>()->text;
    }
    engine::Vector3 PositionOf(const std::string& name) { return Object(name).transform().Position(); }

    // A further counter on the main canvas at `reference` (reference pixels), started.
    game::ResourceView& AddCounter(const std::string& name, ResourceType type, engine::Vector2 reference) {
        engine::GameObject& canvas = Object("Hud");
        engine::GameObject& object = game.Engine().world().CreateObject(name, &canvas.transform(), true);
        // Kept inactive until the type, the label and the injected services are set, because
        // activation is what lets the component begin its work.
        object.SetActive(false);
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        // Both anchors at the parent's lower left corner make the anchored position count from
        // there, so {540, 960} is the middle of a 1080 x 1920 canvas.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetAnchoredPosition(reference);
        auto& view = object.AddComponent<game::ResourceView>();
        view.resourceType = type;
        view.countText.Set(&object.AddComponent<engine::TextLabel>());
        game.Context().Inject(object);
        object.SetActive(true);
        game.RunFrames(1);
        return view;
    }

    // The particles handed out now, in the order they were taken: the effect's own children.
    std::vector<engine::Transform*> Flying() {
        // Filters on ParticleItem so that other children of the effect don't count. Particles that
        // have arrived are missing, since they hang under "Trash" by then.
        std::vector<engine::Transform*> particles;
        for (engine::Transform* child : Effect().transform().Children())
            if (child->gameObject().GetComponent<game::ParticleItem>())
                particles.push_back(child);
        return particles;
    }
    int ParticleObjects() {
        // Goes through every root, so that particles resting in the pool are counted along with
        // those in flight; a stable total then means no new ones were made.
        int count = 0;
        for (engine::GameObject* root : game.Engine().world().Roots())
            count += static_cast<int>(root->GetComponentsInChildren<game::ParticleItem>(true).size());
        return count;
    }
};

void ExpectAt(const engine::Transform& particle, engine::Vector3 expected) {
    const engine::Vector3 at = particle.Position();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST(MainScreenLayout, CountersStandAtTheTopInsideTheSafeArea) {
    // Uses its own game, not the fixture, because the insets have to be in place before the main
    // screen is loaded.
    HeadlessGame game;
    game.Start();
    auto& screen = game.Engine().Service<engine::Screen>();
    screen.SimulateInsets(120.0f, 60.0f, 30.0f, 40.0f);
    ASSERT_TRUE(game.RunUntilMainLoaded());
    const auto& camera = game.Engine().Service<engine::Camera>();
    const engine::Rect safe = screen.SafeArea();
    for (const char* name : {"MoneyCounter", "EnergyCounter"}) {
        auto& rect = static_cast<engine::RectTransform&>(game.Engine().world().Find(name)->transform());
        for (engine::Vector3 corner : rect.GetWorldCorners()) {
            const engine::Vector2 reference = camera.WorldToReference({corner.x, corner.y});
            EXPECT_TRUE(safe.Contains(reference)) << name << " at " << reference.x << ", " << reference.y;
            EXPECT_GT(reference.y, safe.Max().y - 200.0f) << name << " stands at the top";
        }
    }
}

TEST_F(MainScreen, MoneyCounterShowsTwoDecimalsRoundingHalvesToTheEvenCent) {
    // 0.125 and 0.375 are exact in binary and so true ties: 0.125 lies between 0.12 and 0.13 and
    // goes to the even 2, 0.375 goes to the even 8. -0.001 must round to zero without keeping a
    // minus sign.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.00"},   {7.0f, "7.00"},   {3.14159f, "3.14"},     {0.125f, "0.12"},
        {0.375f, "0.38"}, {12.5f, "12.50"}, {1234.567f, "1234.57"}, {-0.001f, "0.00"},
    };
    for (const auto& [money, text] : cases) {
        game.Data().Money.SetValue(money);
        EXPECT_EQ(CountText("MoneyCounter"), text) << money;
    }
}

TEST_F(MainScreen, EnergyCounterShowsTheCountOutOfAHundredBelowTheLimit) {
    const std::pair<int, const char*> cases[] = {
        {0, "0/100"}, {57, "57/100"}, {99, "99/100"}, {100, "100"}, {250, "250"}, {-3, "-3/100"},
    };
    for (const auto& [energy, text] : cases) {
        game.Data().Energy.SetValue(energy);
        EXPECT_EQ(CountText("EnergyCounter"), text) << energy;
    }
}

TEST_F(MainScreen, CountersShowTheStoredValuesAtOnceAndAddResourceRaisesTheirOwnResource) {
    EXPECT_EQ(CountText("MoneyCounter"), "0.00");
    EXPECT_EQ(CountText("EnergyCounter"), "200");
    // A second counter for the same resource shows that a change reaches both views of the value,
    // not just the one whose AddResource was called.
    game::ResourceView& second = AddCounter("SecondMoney", ResourceType::Money, {540.0f, 960.0f});
    EXPECT_EQ(second.countText.Get()->text, "0.00");

    Object("MoneyCounter").GetComponent<game::ResourceView>()->AddResource();
    EXPECT_FLOAT_EQ(game.Data().Money, 1000.0f);
    EXPECT_EQ(CountText("MoneyCounter"), "1000.00");
    EXPECT_EQ(second.countText.Get()->text, "1000.00");
    EXPECT_EQ(game.Data().Energy, 200);

    Object("EnergyCounter").GetComponent<game::ResourceView>()->AddResource();
    EXPECT_EQ(game.Data().Energy, 1200);
    EXPECT_EQ(CountText("EnergyCounter"), "1200");

    game::ResourceView& timeCounter = AddCounter("Time", ResourceType::EnergyTime, {100.0f, 100.0f});
    timeCounter.AddResource();
    EXPECT_EQ(timeCounter.countText.Get()->text, "") << "no resource of its own";
    EXPECT_FLOAT_EQ(game.Data().Money, 1000.0f);
    EXPECT_EQ(game.Data().Energy, 1200);
}

TEST_F(MainScreen, CounterPositionIsTheFirstActiveCounterOfTheType) {
    const engine::Vector3 money = PositionOf("MoneyCounter");
    const engine::Vector3 energy = PositionOf("EnergyCounter");
    EXPECT_LT(money.x, 0.0f) << "top left";
    EXPECT_GT(money.y, 0.0f);
    EXPECT_GT(energy.x, 0.0f) << "top right";
    EXPECT_EQ(Effect().GetCounterPosition(ResourceType::Money), (engine::Vector2{money.x, money.y}));
    EXPECT_EQ(Effect().GetCounterPosition(ResourceType::Energy), (engine::Vector2{energy.x, energy.y}));
    EXPECT_EQ(Effect().GetCounterPosition(ResourceType::EnergyTime), (engine::Vector2{}));

    game::ResourceView& second = AddCounter("SecondMoney", ResourceType::Money, {300.0f, 500.0f});
    const engine::Vector3 at = second.transform().Position();
    // Switching the first counter off moves the target to the second. Once that is destroyed too,
    // while the first is still off, none remains and the result falls back to the zero vector.
    Object("MoneyCounter").SetActive(false);
    EXPECT_EQ(Effect().GetCounterPosition(ResourceType::Money), (engine::Vector2{at.x, at.y}));
    game.Engine().world().DestroyImmediate(second.gameObject());
    EXPECT_EQ(Effect().GetCounterPosition(ResourceType::Money), (engine::Vector2{}))
        << "a destroyed counter is no target";
}

TEST_F(MainScreen, ParticleIArrivesAfterItsScatterAndFlight) {
    constexpr int count = 10;
    const engine::Vector3 start{3.0f, -5.0f, 0.0f};
    const engine::Vector3 counter = PositionOf("MoneyCounter");
    Effect().StartParticle(ResourceType::Money, count, {start.x, start.y});
    const std::vector<engine::Transform*> particles = Flying();
    ASSERT_EQ(particles.size(), static_cast<std::size_t>(count));
    for (engine::Transform* particle : particles)
        ExpectAt(*particle, start);

    // -1 marks a particle that has not arrived, so one that never does fails the comparison at the
    // end instead of passing unnoticed.
    std::vector<double> arrivals(count, -1.0);
    const double started = game.Engine().time().time;
    // Long enough for the last of ten, due after 1.3 + 0.05 * 9 = 1.75 s of game time.
    while (game.Engine().time().time - started < 2.5) {
        game.RunFrames(1);
        const double elapsed = game.Engine().time().time - started;
        if (std::abs(elapsed - game::MParticle::scatterSeconds) < 1e-4) {
            const engine::Vector3 first = particles[0]->Position();
            EXPECT_NEAR(std::hypot(first.x - start.x, first.y - start.y), game::MParticle::scatterRadius,
                        1e-4)
                << "the first particle ends its scatter half a unit from the start";
        }
        // An arrived particle is switched off; the test on `arrivals[i]` keeps its first such
        // frame from being overwritten by later ones.
        for (int i = 0; i < count; ++i)
            if (arrivals[i] < 0.0 && !particles[i]->gameObject().ActiveSelf())
                arrivals[i] = elapsed;
    }
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(arrivals[i], 1.3 + 0.05 * i, HeadlessGame::frameSeconds + 1e-4) << "particle " << i;
        ExpectAt(*particles[i], counter);
        EXPECT_EQ(particles[i]->Parent()->gameObject().Name(), "Trash") << "given back to the pool";
    }
}

TEST_F(MainScreen, ParticlesFlyToTheCounterThatIsTheTargetWhenTheirScatterEnds) {
    engine::GameObject& main = Object("MoneyCounter");
    const engine::Vector3 mainAt = main.transform().Position();
    game::ResourceView& second = AddCounter("SecondMoney", ResourceType::Money, {700.0f, 400.0f});
    const engine::Vector3 secondAt = second.transform().Position();

    // The first burst starts at 0 s with only the second counter active, the main one returns at
    // 0.25 s, the second burst starts at 0.45 s and the main one goes again at 0.70 s. Each burst
    // thus ends its scatter with a different counter first in line than when it started.
    main.SetActive(false);
    Effect().StartParticle(ResourceType::Money, 3, {0.0f, 0.0f});
    const std::vector<engine::Transform*> earlier = Flying();
    game.RunSeconds(0.25f);
    main.SetActive(true); // while the first burst still scatters
    game.RunSeconds(0.2f);
    Effect().StartParticle(ResourceType::Money, 2, {0.0f, 0.0f});
    std::vector<engine::Transform*> later = Flying();
    // Flying lists both bursts in the order taken, and the earliest arrival is due at 1.3 s, so
    // the first three are still those of the first burst; erasing them leaves the later two.
    later.erase(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(earlier.size()));
    game.RunSeconds(0.25f);
    main.SetActive(false); // while the second burst still scatters
    game.RunSeconds(2.0f);

    ASSERT_EQ(earlier.size(), 3u);
    ASSERT_EQ(later.size(), 2u);
    for (engine::Transform* particle : earlier)
        ExpectAt(*particle, mainAt);
    for (engine::Transform* particle : later)
        ExpectAt(*particle, secondAt);
}

TEST_F(MainScreen, WithoutAnActiveCounterParticlesFlyToTheWorldOrigin) {
    Object("EnergyCounter").SetActive(false);
    // Starts away from the origin, so that ending there proves a flight; the last of the two
    // arrives after 1.35 s.
    Effect().StartParticle(ResourceType::Energy, 2, {4.0f, 4.0f});
    std::vector<engine::Transform*> particles = Flying();
    game.RunSeconds(2.0f);
    for (engine::Transform* particle : particles) {
        EXPECT_FALSE(particle->gameObject().ActiveSelf());
        ExpectAt(*particle, {});
    }
}

TEST_F(MainScreen, NoCountOrAMissingSpriteStartsNoParticle) {
    for (int count : {0, -4}) {
        Effect().StartParticle(ResourceType::Money, count, {0.0f, 0.0f});
        EXPECT_TRUE(Flying().empty()) << count;
    }
    EXPECT_THROW(Effect().StartParticle(ResourceType::EnergyTime, 5, {0.0f, 0.0f}), engine::Error);
    EXPECT_TRUE(Flying().empty()) << "no particle is left handed out";
}

TEST_F(MainScreen, ParticlesShowTheSpriteOfTheirTypeAndRepeatedBurstsReuseThem) {
    Effect().StartParticle(ResourceType::Energy, 5, {0.0f, 0.0f});
    // Points into the effect's own list, which is why the loop binds each entry by reference: a
    // copy would be gone after its turn.
    const engine::Sprite* energySprite = nullptr;
    for (const game::ResourseSprite& entry : Effect().resourseSprites)
        if (entry.resourceType == ResourceType::Energy)
            energySprite = &entry.sprite;
    ASSERT_NE(energySprite, nullptr);
    for (engine::Transform* particle : Flying())
        EXPECT_TRUE(particle->gameObject().GetComponent<engine::SpriteRenderer>()->sprite == *energySprite);
    game.RunSeconds(2.0f);
    // Counted once all five are back, the last after 1.5 s. Each later burst also needs five and
    // ends before the next starts, so the pool can serve them without making more, even for
    // another type.
    const int made = ParticleObjects();
    for (int burst = 0; burst < 3; ++burst) {
        Effect().StartParticle(ResourceType::Money, 5, {0.0f, 0.0f});
        game.RunSeconds(2.0f);
    }
    EXPECT_EQ(ParticleObjects(), made);
}

// The pixels of `shot` along the part of the segment from `from` to `to` (window pixels) between the
// fractions `near` and `far`, within `halfWidth`, that differ clearly from `before` and are gold.
int GoldPixelsAlong(SDL_Surface& before, SDL_Surface& shot, engine::Vector2 from, engine::Vector2 to,
                    float near, float far, float halfWidth) {
    // Rows are `pitch` bytes apart, which may be more than 4 times the width. Reading 32 bits per
    // pixel requires a surface with 4-byte pixels.
    auto pixel = [](SDL_Surface& surface, int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(*reinterpret_cast<const std::uint32_t*>(row + 4 * x), surface.format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    const engine::Vector2 along = to - from;
    const float length = along.Length();
    int gold = 0;
    for (int y = 0; y < shot.h; ++y) {
        for (int x = 0; x < shot.w; ++x) {
            const engine::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
            const engine::Vector2 offset = point - from;
            // `t` is the point's projection on the segment, 0 at `from` and 1 at `to`, and
            // `across` its distance from the line. With `along` (300, 400) and an offset of (190,
            // 170), t = 125000 / 250000 = 0.5 and across = 25000 / 500 = 50. The two ends must
            // differ, or the length divided by is 0.
            const float t = (offset.x * along.x + offset.y * along.y) / (length * length);
            const float across = std::abs(offset.x * along.y - offset.y * along.x) / length;
            if (t < near || t > far || across > halfWidth)
                continue;
            const auto now = pixel(shot, x, y);
            const auto was = pixel(before, x, y);
            const int change =
                std::abs(now[0] - was[0]) + std::abs(now[1] - was[1]) + std::abs(now[2] - was[2]);
            // The change test leaves out gold that was there before the burst, the colour test
            // leaves out other changes. A pixel going from (120, 110, 100) to (220, 170, 60)
            // counts, with a change of 200; white fails, as its red is not 60 above its blue.
            const bool isGold = now[0] > 150 && now[0] > now[2] + 60 && now[1] > now[2] + 20;
            gold += change > 90 && isGold ? 1 : 0;
        }
    }
    return gold;
}

TEST_F(MainScreen, ScreenshotWhileABurstFliesShowsParticlesBetweenTheStartAndTheCounter) {
    auto& renderer = game.Engine().Service<engine::Renderer>();
    const auto& camera = game.Engine().Service<engine::Camera>();
    renderer.RequestDraw();
    game.RunFrames(1);
    engine::SurfacePtr before = renderer.ReadPixels();
    ASSERT_NE(before, nullptr);

    const engine::Vector3 counter = PositionOf("MoneyCounter");
    Effect().StartParticle(ResourceType::Money, 10, {0.0f, 0.0f});
    // Stops just short of 1.2 s, before the first arrival at 1.3 s, so all ten particles are still
    // out.
    game.RunSeconds(1.2f - HeadlessGame::frameSeconds);
    const std::filesystem::path folder = std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "screens";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(game.SaveScreenshot(folder / "particle-burst.png"));
    engine::SurfacePtr shot = renderer.ReadPixels();
    ASSERT_NE(shot, nullptr);

    const engine::Vector2 from = camera.WorldToScreen({0.0f, 0.0f});
    const engine::Vector2 to = camera.WorldToScreen({counter.x, counter.y});
    const float particleWidth = 56.0f * renderer.screen().Scale(); // window pixels
    EXPECT_GT(GoldPixelsAlong(*before, *shot, from, to, 0.2f, 0.75f, particleWidth), 300)
        << "the leading particles are on their way";
    // Starts at -0.1 to take in particles scattered behind the start; the gap from 0.15 to 0.2
    // keeps the two counts apart.
    EXPECT_GT(GoldPixelsAlong(*before, *shot, from, to, -0.1f, 0.15f, particleWidth), 800)
        << "the later ones have barely left";
}

} // namespace
