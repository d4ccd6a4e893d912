/*
 * Plays the presets of TextAnimation on a label in a small QML scene, moves the world's clock on
 * and measures where the label has got to. The settings go through play into the QML text, and the
 * measures are JavaScript expressions evaluated in that scene. Later steps change the running
 * preset through its id.
 */
#include "tests/kit/Showcase.h"

class TextAnimation : public Showcase {
protected:
    /// Each measure is taken from the text as it is drawn.
    void play(const QString& settings) {
        // At rest the label's middle row runs from (0, 50) to (200, 50), so a length of 200 is
        // size 1. The y axis is flipped, which makes upward shifts and anticlockwise turns
        // positive. The settings are pasted into the open TextAnimation block, and the tail closes
        // it.
        show(R"(
            function corner(x, y) { return label.mapToItem(this, x, y) }
            function across() { return corner(100, 50).x - 100 }
            function up() { return 50 - corner(100, 50).y }
            function span() { return Qt.vector2d(corner(200, 50).x - corner(0, 50).x, corner(0, 50).y - corner(200, 50).y) }
            function size() { return span().length() / 200 }
            function degrees() { return Math.atan2(span().y, span().x) * 180 / Math.PI }
            Label { id: label; width: 200; height: 100; text: "Cardroom"; color: "white"
                TextAnimation { id: preset; )" +
             settings + "} }");
    }
};

TEST_F(TextAnimation, EachPresetIsWhereItShouldBe) {
    struct Case {
        QString settings;
        double seconds;
        QString measure;
        double expected;
        double tolerance;
    };
    // Seven seconds are three quarters of the second four-second pass: the default Fade is on its
    // way back at 0.15, while Restart runs forward again to 0.85. A tolerance of 0 asks for the
    // exact value.
    const Case cases[] = {
        {"Fade", 2, "label.opacity", 0.5, 0.03},
        {"Fade", 7, "label.opacity", 0.15, 0.03},
        {"Fade; loopType: TextPresets.Restart", 7, "label.opacity", 0.85, 0.03},
        {"Scale; ease: t => t", 1, "size()", 0.25, 0.02},
        {"Rotate", 2, "degrees()", -90, 4},
        {"Punch; strength: 0.5; vibrato: 1", 2, "size()", 1.25, 0.02},
        {"Wiggle; strength: 40", 2, "across()", 40, 1},
        {"Wiggle; strength: 40; loop: false", 6, "across()", 0, 0},
        {"Wiggle; strength: 40; loopType: TextPresets.Incremental", 6, "across()", 120, 1},
        {"Bounce; loop: false", 6, "size()", 1.2, 0.01},
        {"Typewriter", 5.2, "label.text.length", 3, 0},
        {"Typewriter; loop: false", 5.2, "label.text.length", 8, 0},
        {"Shake; strength: 40; vibrato: 1", 2, "Math.hypot(across(), up())", 20, 1},
        {"Wave; strength: 40", 6, "up()", 40, 1},
        {"Rainbow", 4, "label.color.r - label.color.g - label.color.b", 1, 0.03},
        {"Rainbow; loop: false", 17, "label.color.b - label.color.r - label.color.g", 1, 0},
        {"ZoomInOut", 3, "size()", 1.15, 0.01},
        {"Flip", 0, "size()", 0, 0.01},
        {"Flip; loop: false", 5, "size()", 1, 0},
        {"Swing; strength: 15", 2, "degrees()", 15, 0.5},
        {"Floating; strength: 40; loop: false", 6, "up()", 20, 1},
        {"PopIn; loop: false", 5, "size()", 1, 0},
    };
    for (const Case& each : cases) {
        // The settings start with the preset's name, which completes the enum value; what follows
        // a semicolon becomes further properties.
        play("duration: 4; animationType: TextAnimation." + each.settings);
        world.run(each.seconds);
        EXPECT_NEAR(number(each.measure), each.expected, each.tolerance) << each.settings.toStdString();
    }
}

TEST_F(TextAnimation, OnlyTheMainSettingsRestartAndNoneLeavesTheTextWhereItIs) {
    play("animationType: TextAnimation.Scale; duration: 4");
    world.run(2);
    // An ease of constant 0 would shrink the text to nothing if it reached the running animation,
    // so a size above 0.5 shows that it waits for the next start.
    eval("preset.ease = t => 0");
    world.run(0.1);
    const double size = number("size()");
    EXPECT_GT(size, 0.5);
    eval("preset.animationType = TextAnimation.None");
    world.run(1);
    EXPECT_EQ(number("size()"), size);

    eval("preset.ease = t => t; preset.animationType = TextAnimation.Scale");
    world.run(1);
    eval("preset.duration = 2");
    // No time passes after the new duration is set. Without a restart the linear scale would still
    // show its progress, 1 s of 4, and not 0.
    EXPECT_EQ(number("size()"), 0);
}

TEST_F(TextAnimation, ATextHiddenInMidTypingIsTypedInFullWhenShownAgain) {
    play("animationType: TextAnimation.Typewriter; loop: false");
    world.run(0.3);
    eval("label.visible = false");
    world.run(2);
    // The label's own text holds just the typed part while it is hidden, so the whole word has to
    // be remembered elsewhere.
    EXPECT_EQ(eval("label.text").toString(), "Car");
    eval("label.visible = true");
    world.run(1.1);
    EXPECT_EQ(eval("label.text").toString(), "Cardroom");
}
