#include <algorithm>
#include <string>
#include <vector>

#include "MatchWindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiItem.h"
#include "match/Game.h"
#include "match/LevelObject.h"
#include "match/Levels.h"
#include "progress/PlaySettings.h"
#include "screens/HelpPage.h"
#include "screens/HelpScreenTip.h"
#include "support/PopupOneButton.h"

namespace {

// A box of output pixels: left and top inclusive, right and bottom exclusive.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const Box& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << ", " << b.top << " - " << b.right << ", " << b.bottom << "]";
}

// What a pixel search found: the box round the pixels unlike the ground, and the best
// contrast among them.
struct Ink {
    bool any = false;
    Box box;
    double contrast = 1;
};

// The match screen at 1280 x 720 with the UI scale stored at the smallest and largest steps.
class UiScaleScreenshotTest : public MatchWindowFixture {
  protected:
    static constexpr int kPercents[] = {75, 200};
    // The tutorial level whose tip is the longest text of the column.
    static constexpr int kLongestTip = 20;

    void StartScaled(int level, int percent) {
        PlaySettings::SetUiScalePercent(percent);
        percent_ = percent;
        StartLevel(level);
    }
    float scale() const { return static_cast<float>(percent_) / 100; }

    // The output pixels a UI item or sprite covers.
    Box BoxOf(const engine::Transform& t, engine::Vec2 size) {
        const engine::Vec3 s = t.lossyScale();
        const engine::Vec3 half{size.x * s.x / 2, size.y * s.y / 2, 0};
        const auto [left, top] = PixelOfWorld(t.position() + engine::Vec3{-half.x, half.y, 0});
        const auto [right, bottom] = PixelOfWorld(t.position() + engine::Vec3{half.x, -half.y, 0});
        return {left, top, right, bottom};
    }
    Box ItemBox(const std::string& name) {
        engine::GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        return BoxOf(object->transform(), object->GetComponent<engine::UiItem>()->size);
    }
    Box SpriteBox(const std::string& name) {
        engine::GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        return BoxOf(object->transform(), object->GetComponent<engine::SpriteRenderer>()->size);
    }
    Box BoardBox() {
        const float half = Board::CELL_SIZE / 2;
        const auto [left, top] = PixelOf({0, Board::height - 1}, {-half, half, 0});
        const auto [right, bottom] = PixelOf({Board::width - 1, 0}, {half, -half, 0});
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    Box Screen() const { return {0, 0, width, height}; }

    // The pixels inside `area` unlike `ground`.
    Ink InkIn(const Box& area, Rgb ground) {
        Ink ink;
        for (int y = std::max(0, area.top); y < std::min(height, area.bottom); ++y) {
            for (int x = std::max(0, area.left); x < std::min(width, area.right); ++x) {
                const Rgb c = At(x, y);
                if (Near(c, ground, 24)) continue;
                if (!ink.any) ink.box = {x, y, x + 1, y + 1};
                ink.any = true;
                ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                           std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
                ink.contrast = std::max(ink.contrast, Contrast(c, ground));
            }
        }
        return ink;
    }
    // The runs of rows in `area` that hold any pixel unlike `ground`: one per line of text.
    std::vector<Box> InkLines(const Box& area, Rgb ground) {
        std::vector<Box> lines;
        bool open = false;
        for (int y = area.top; y < area.bottom; ++y) {
            const Ink row = InkIn({area.left, y, area.right, y + 1}, ground);
            if (row.any && !open) lines.push_back(row.box);
            if (row.any && open) {
                Box& line = lines.back();
                line = {std::min(line.left, row.box.left), line.top,
                        std::max(line.right, row.box.right), y + 1};
            }
            open = row.any;
        }
        return lines;
    }

    int percent_ = 100;
};

constexpr const char* kButtons[] = {"helpButton",     "undoButton",    "resetButton",
                                    "controlsButton", "dividerButton", "seedCopyButton"};

TEST_F(UiScaleScreenshotTest, TheColumnKeepsToTheScreenAndOffTheBoard) {
    for (int percent : kPercents) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        StartScaled(kLongestTip, percent);
        Game* game = engine.FindObjectsOfType<Game>().front();
        game->undoButton->gameObject().SetActive(true);  // shown after the first move
        ASSERT_TRUE(game->scrollObject->activeSelf()) << "the level has a tip";
        Frames(2);
        Capture();
        Keep("column-" + std::to_string(percent) + ".png");

        const Box board = BoardBox();
        std::vector<std::pair<std::string, Box>> boxes;
        for (const char* name : kButtons)
            boxes.push_back({name, ItemBox(name)});
        boxes.push_back({"scrollObject", SpriteBox("scrollObject")});
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [name, box] = boxes[i];
            SCOPED_TRACE(name);
            EXPECT_TRUE(box.Inside(Screen())) << box;
            EXPECT_FALSE(box.Overlaps(board)) << box << " board " << board;
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(box.Overlaps(boxes[j].second)) << box << " and " << boxes[j].first;
        }

        // Each label fits its button, clear of the edges, and reads against the face.
        for (const char* name : kButtons) {
            SCOPED_TRACE(name);
            const Box button = ItemBox(name);
            const Box inside{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1};
            const Rgb face = At(inside.left + 1, inside.top + 1);
            const Ink label = InkIn(inside, face);
            ASSERT_TRUE(label.any);
            EXPECT_TRUE(label.box.Inside(
                {inside.left + 2, inside.top + 2, inside.right - 2, inside.bottom - 2}))
                << label.box << " in " << inside;
            EXPECT_GE(label.contrast, 4.5);
        }

        // Above the help button: the floor and the turns, two lines apart, on the screen and
        // clear of the board, larger with the scale.
        const Rgb ground = At(width - 1, 0);
        // The arrow that points at the help button may stand a little taller than it.
        const int below = std::min(ItemBox("helpButton").top, SpriteBox("helpPingPong").top);
        const Box counters{board.right + 1, 0, width, below - 1};
        const std::vector<Box> lines = InkLines(counters, ground);
        ASSERT_EQ(lines.size(), 2u);
        for (const Box& line : lines) {
            SCOPED_TRACE(::testing::Message() << line);
            EXPECT_GT(line.left, counters.left);
            EXPECT_LT(line.right, width - 1);
            EXPECT_GT(line.top, 0);
            EXPECT_GE(InkIn(line, ground).contrast, 4.5);
            // A 34-unit font's letters stand about three quarters of it tall.
            EXPECT_NEAR(line.bottom - line.top, 0.75 * 34 * scale(), 0.2 * 34 * scale());
        }

        // The tip's text stays inside its panel: nothing of it shows round the panel's edges.
        const Box tip = SpriteBox("scrollObject");
        const Rgb paper = At(tip.left + 2, tip.top + 2);
        const Ink text = InkIn({tip.left + 1, tip.top + 1, tip.right - 1, tip.bottom - 1}, paper);
        ASSERT_TRUE(text.any);
        EXPECT_TRUE(text.box.Inside({tip.left + 4, tip.top + 4, tip.right - 4, tip.bottom - 4}))
            << text.box << " in " << tip;
        EXPECT_GE(text.contrast, 4.5);
        for (const Box& edge : {Box{tip.left, tip.top - 4, tip.right, tip.top - 1},
                                Box{tip.left, tip.bottom + 1, tip.right, tip.bottom + 4}}) {
            EXPECT_FALSE(InkIn(edge, ground).any) << edge;
        }
    }
}

TEST_F(UiScaleScreenshotTest, APopupStaysWholeWithItsButtonsInside) {
    for (int percent : kPercents) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        StartScaled(kLongestTip, percent);
        engine.FindObjectsOfType<Game>().front()->resetButton->OnPointerClick();  // "Quit"
        Frames(3);
        Capture();
        Keep("popup-" + std::to_string(percent) + ".png");

        PopupOneButton* popup = PopupManager::Instance()->CurrentPopup();
        ASSERT_NE(popup, nullptr);
        const engine::Transform* panelObject = popup->transform().Find("panel");
        ASSERT_NE(panelObject, nullptr);
        const Box panel = BoxOf(
            *panelObject, panelObject->gameObject().GetComponent<engine::SpriteRenderer>()->size);
        EXPECT_TRUE(panel.Inside(Screen())) << panel;
        const Box one = ItemBox("buttonOne"), two = ItemBox("buttonTwo");
        EXPECT_TRUE(one.Inside(panel)) << one;
        EXPECT_TRUE(two.Inside(panel)) << two;
        EXPECT_FALSE(one.Overlaps(two));
        // The question, above the buttons, reads against the panel.
        const Rgb face = At(panel.left + 4, panel.top + 4);
        const Ink question =
            InkIn({panel.left + 4, panel.top + 4, panel.right - 4, one.top - 8}, face);
        ASSERT_TRUE(question.any);
        EXPECT_GE(question.contrast, 4.5);
        // Larger with the scale, as far as the panel still fits: at 75 % it is smaller than at 100
        // %.
        const float grown = std::min(scale(), 0.95f * 1280 / 880);
        EXPECT_NEAR(panel.right - panel.left, 880 * grown * width / 1280.0f, 4);
    }
}

// The menu screens at the smallest and largest steps: each grows as far as it fits, its
// controls on the screen and apart, their labels inside and readable.
class MenuUiScaleTest : public UiScaleScreenshotTest {
  public:
    struct Page {
        const char* name;
        std::vector<const char*> doors;
        // The screen's root; none for the main menu itself, which lies under them all.
        const char* root;
        // A control of the page's body, its designed height, and the least it grows at 200 %.
        const char* control;
        float height;
        float grownAtLeast;
        // Every tutorial level done first, so that every level and practice control shows.
        bool tutorialDone = false;
    };

  protected:
    void OpenScaled(const Page& page, int percent) {
        PlaySettings::SetUiScalePercent(percent);
        percent_ = percent;
        if (page.tutorialDone) {
            Levels::Init();
            for (int n = 1; n <= 13; ++n)
                Levels::LevelCompleted(n);
        }
        engine.LoadScene("mainmenu");
        Frames(90);
        for (const char* door : page.doors) {
            engine.Find(door)->GetComponent<engine::Button>()->OnPointerClick();
            Frames(30);
        }
        // A done level's tick sits across its button's corner by design; it is not the label.
        for (LevelObject* level : engine.FindObjectsOfType<LevelObject>())
            if (level->checkMark) level->checkMark->gameObject().SetActive(false);
        Frames(1);
        Capture();
        Keep(std::string(page.name) + "-" + std::to_string(percent) + ".png");
    }

    // The controls a player sees on the page: a sub-screen's own, or the menu's below them.
    std::vector<engine::UiItem*> Controls(const Page& page) {
        std::vector<engine::UiItem*> found;
        if (page.root) {
            engine::GameObject* root = engine.Find(page.root);
            EXPECT_NE(root, nullptr) << page.root;
            if (!root) return found;
            for (engine::UiItem* item : root->GetComponentsInChildren<engine::UiItem>())
                if (&item->gameObject() != root) found.push_back(item);  // not its backdrop
            return found;
        }
        for (engine::UiItem* item : engine.FindObjectsOfType<engine::UiItem>())
            if (item->gameObject().activeInHierarchy() && item->size.x < 1280)
                found.push_back(item);
        return found;
    }
};

const MenuUiScaleTest::Page kPages[] = {
    {"main", {}, nullptr, "playButton", 64, 1.1f},
    {"practice", {"challengeButton"}, "challengeObject", "backButton", 54, 1.3f},
    {"practice-all", {"challengeButton"}, "challengeObject", "goButton", 58, 1.0f, true},
    {"endless", {"bonusButton"}, "bonusObject", "lightEndlessButton", 58, 1.15f},
    {"options", {"optionsButton"}, "settingsObject", "resetButton", 54, 1.0f},
    {"play",
     {"optionsButton", "playSettingsButton"},
     "playSettingsObject",
     "uiScaleButton",
     44,
     1.08f},
    {"records", {"leaderboardButton"}, "leaderboardObject", "backButton", 54, 1.3f},
};

TEST_F(MenuUiScaleTest, EveryMenuKeepsItsControlsOnTheScreenApartAndReadable) {
    for (const Page& page : kPages) {
        for (int percent : kPercents) {
            SCOPED_TRACE(::testing::Message() << page.name << " at " << percent << " %");
            OpenScaled(page, percent);
            const std::vector<engine::UiItem*> controls = Controls(page);
            ASSERT_FALSE(controls.empty());
            std::vector<std::pair<std::string, Box>> boxes;
            for (engine::UiItem* item : controls)
                boxes.push_back({item->gameObject().name, BoxOf(item->transform(), item->size)});
            for (size_t i = 0; i < boxes.size(); ++i) {
                const auto& [name, box] = boxes[i];
                SCOPED_TRACE(name);
                EXPECT_TRUE(box.Inside(Screen())) << box;
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(box.Overlaps(boxes[j].second)) << box << " and " << boxes[j].first;
            }

            for (engine::UiItem* item : controls) {
                auto* button = item->gameObject().GetComponent<engine::Button>();
                engine::TextMesh* caption = button ? button->label() : nullptr;
                if (!caption || caption->text.empty()) continue;
                SCOPED_TRACE(item->gameObject().name);
                const Box face = BoxOf(item->transform(), item->size);
                const Box inside{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
                const Ink label = InkIn(inside, At(inside.left + 1, inside.top + 1));
                ASSERT_TRUE(label.any);
                EXPECT_TRUE(label.box.Inside(
                    {inside.left + 2, inside.top + 2, inside.right - 2, inside.bottom - 2}))
                    << label.box << " in " << inside;
                EXPECT_GE(label.contrast, 4.5);
            }

            // Smaller at the smallest step; at the largest, as large as the page has room for.
            const auto named = std::find_if(controls.begin(), controls.end(), [&](auto* item) {
                return item->gameObject().name == page.control;
            });
            ASSERT_NE(named, controls.end()) << page.control;
            const Box control = BoxOf((*named)->transform(), (*named)->size);
            const float pixels = page.height * static_cast<float>(height) / 720;
            const float tall = static_cast<float>(control.bottom - control.top);
            if (percent < 100) {
                EXPECT_NEAR(tall, pixels * scale(), 2);
            } else {
                EXPECT_GE(tall, pixels * page.grownAtLeast - 1);
            }
        }
    }
}

// The seed's Copy button stays large enough for a finger at the smallest step.
TEST_F(UiScaleScreenshotTest, TheCopyButtonStaysTallEnoughForAFinger) {
    for (int percent : {75, 100, 200}) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        StartScaled(kLongestTip, percent);
        const Box copy = ItemBox("seedCopyButton");
        EXPECT_GE(copy.bottom - copy.top, 26 * height / 720 - 1) << copy;
        EXPECT_FALSE(copy.Overlaps(BoardBox())) << copy;
    }
}

// The help page fills the screen at its designed size: it follows the smaller step, and at the
// larger ones keeps to it, every picture on the screen above the foot with its close button.
TEST_F(UiScaleScreenshotTest, TheHelpPageStaysOnTheScreenAboveItsFoot) {
    for (int percent : kPercents) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        StartScaled(kLongestTip, percent);
        engine.FindObjectsOfType<Game>().front()->helpButton->OnPointerClick();
        Frames(3);
        Capture();
        Keep("help-" + std::to_string(percent) + ".png");

        HelpPage* page = HelpPage::Instance();
        ASSERT_NE(page, nullptr);
        engine::GameObject* overlay = page->currentHelpObject();
        ASSERT_TRUE(overlay && overlay->activeInHierarchy());
        const engine::Transform* barObject = overlay->transform().Find("closeBar");
        ASSERT_NE(barObject, nullptr);
        const Box bar =
            BoxOf(*barObject, barObject->gameObject().GetComponent<engine::SpriteRenderer>()->size);
        const float grown = std::min(scale(), 1.0f);
        int pictures = 0;
        for (HelpScreenTip* tip : overlay->GetComponentsInChildren<HelpScreenTip>()) {
            SCOPED_TRACE(tip->gameObject().name);
            const Box picture = BoxOf(tip->sRenderer->transform(), tip->sRenderer->size);
            EXPECT_TRUE(picture.Inside(Screen())) << picture;
            EXPECT_LT(picture.bottom, bar.top) << picture << " bar " << bar;
            EXPECT_NEAR(picture.right - picture.left, 72 * grown * width / 1280.0f, 2);
            ++pictures;
        }
        EXPECT_GT(pictures, 0);

        const Box close = ItemBox(HelpPage::CLOSE_BUTTON);
        EXPECT_TRUE(close.Inside(bar)) << close << " in " << bar;
        const Box inside{close.left + 1, close.top + 1, close.right - 1, close.bottom - 1};
        const Ink label = InkIn(inside, At(inside.left + 1, inside.top + 1));
        ASSERT_TRUE(label.any);
        EXPECT_GE(label.contrast, 4.5);
    }
}

}  // namespace
