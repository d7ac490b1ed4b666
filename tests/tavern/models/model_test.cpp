/*
 * Checks the painted textures that colour the tavern's figures and the way the figures are put
 * together. A recipe fills a square grid of 20-pixel cells with colours drawn from the random
 * seed. The model tests bring visitors into a running game and check that every bone belongs to
 * the skeleton and that body parts take their colour from a painted cell.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/world/material.h"
#include "tavern/models/modlefactory.h"
#include "tests/support/floor.h"

using namespace platform;

namespace {

TEST(Palette, RecipesPaintTheirCellsFromTheTopLeft) {
    const int cells[] = {1, 2, 13, 11, 15, 9, 2, 8, 7, 6, 6, 5, 6, 6};
    for (int recipe = 0; recipe < count(cells); ++recipe) {
        const Sprite texture = sctexture(static_cast<Textype>(recipe));
        // Recipe 0 has one cell to a row, recipe 1 has two and the rest have four, which makes
        // textures 20, 40 and 80 pixels wide.
        const int perRow = std::min(1 << recipe, 4);
        ASSERT_EQ(texture->width(), 20 * perRow);
        for (int cell = 0; cell < perRow * perRow; ++cell) {
            // Reads the middle of a cell. Rows of pixels count from the bottom but cells from the
            // top, so cell 5 of a 4 by 4 grid is read at x 30, y 50.
            EXPECT_EQ(texture->pixel(cell % perRow * 20 + 10, (perRow - cell / perRow) * 20 - 10).a,
                      cell < cells[recipe])
                << recipe;
        }
    }
    EXPECT_FALSE(sctexture(static_cast<Textype>(14)));
}

TEST(Palette, ColoursComeFromTheSeedInOrder) {
    Random::seed(9);
    // The two draws happen from left to right, saturation first. The recipe has to draw in that
    // order too, or the same seed gives another skin.
    const float saturation = Random::range(24, 48) / 100.f, value = Random::range(30, 100) / 100.f;
    Random::seed(9);
    const Sprite skin = sctexture(Textype::Nhead);
    EXPECT_EQ(Texture::pack(skin->pixel(0, 21)), Texture::pack(Color::hsv(0.05f, saturation, value)));
    EXPECT_EQ(skin->pixel(39, 39), Color::bytes(26, 26, 26));
    EXPECT_EQ(skin->pixel(0, 0), skin->pixel(0, 39));  // The top line wraps round.
    EXPECT_EQ(skin->pixel(0, 20).a, 0);
    EXPECT_EQ(sctexture(Textype::postman)->pixel(10, 30), Color::bytes(214, 73, 73));
}

TEST(Model, EveryKeyAssemblesWithItsBodyOnItsSkeleton) {
    Game game;
    game.startRun({});
    for (const char* key : {"C_M", "C_F", "F_M", "F_F", "G_M", "G_F", "monk", "postman", "guard", "H_WS_M",
                            "H_WS_F", "H_ZS_M", "H_ZS_F", "H_GS_F", "H_GS_M"}) {
        for (const char* age : {"", "1", "2", "3"}) {
            const auto& model =
                *bringVisitor(key, key + std::string("&&") + age).object().get<modlefactory>();
            ASSERT_TRUE(model.mBody) << key;
            const Shape& body = *model.mBody->get<Shape>();
            for (Object* bone : body.bones) EXPECT_TRUE(bone && bone->isWithin(*model.mSkeleton)) << key;
            for (const Shape::Part& part : body.parts) {
                // A negative u marks a part that takes no colour from the texture.
                EXPECT_TRUE(part.uv.x < 0 || model.bodytext->sample(part.uv).a == 1)
                    << key << " uses a cell that is not painted";
            }
        }
    }
    EXPECT_EQ(Log::faults(), Strings{});
}

TEST(Model, SizeAgeAndColoursFollowTheCharacter) {
    Game game;
    game.startRun({});
    const NpcPtr elder = factioncontrol::scnpc("Elder", "", "Elder", "C_M&1.2&3");
    Object &first = bringVisitor(elder).object(), &again = bringVisitor(elder).object();
    // A size of 1.2 on the base scale of 2.5 gives 3. The stranger below has no size of his own
    // and may differ from 2.5 by about five per cent.
    EXPECT_EQ(first.scale, Vec3::all(3));
    for (const char* part : {"guge_male_hh3", "guge_male_hh3/body_citizen_m"}) {
        EXPECT_EQ(first.at<Material>(part).mainTexture, again.at<Material>(part).mainTexture);
    }
    // Asked before the unknown key below, which is meant to leave a line in the log.
    EXPECT_EQ(Log::faults(), Strings{});

    const Object& stranger = bringVisitor("Stranger", "dragon").object();
    EXPECT_NEAR(stranger.scale.y, 2.5, 0.126);
    EXPECT_TRUE(stranger.get<modlefactory>()->mBody);
    EXPECT_EQ(game.logged("no model \"dragon\""), 1);
}

}  // namespace
