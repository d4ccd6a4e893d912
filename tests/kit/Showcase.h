/*
 * Gives a test a world with one player and a way to build QML inside that player's scene. A test
 * calls show first, which keeps the built root; eval, number and holds then run script against it.
 */
#pragma once

#include "app/AppWindow.h"
#include "tests/support/World.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <gtest/gtest.h>

/// Shows a piece of QML over a player's lobby, in the scene's own context, and runs script against its ids.
class Showcase : public testing::Test {
protected:
    void show(const QString& body) {
        QQuickItem* scene = player.find("stage")->childItems().back();
        QQmlComponent component(player.window().engine());
        component.setData("import QtQuick; import Cardroom.Kit; import Cardroom.Native\n"
                          "Item { width: 1920; height: 1080; property var controller: null\n" +
                              body.toUtf8() + "}",
                          QUrl("qrc:/Showcase.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        const QVariantMap properties = {{"parent", QVariant::fromValue(scene)}};
        // Creating it in the scene's context lets the body use the scene's names, such as `app`.
        root_.reset(component.createWithInitialProperties(properties, qmlContext(scene)));
        ASSERT_TRUE(root_) << component.errorString().toStdString();
    }

    QVariant eval(const QString& script) {
        // A failed assertion in show ends only show, so the test carries on without a root; number
        // then gives 0 and holds gives false.
        if (!root_)
            return {};
        QQmlExpression expression(qmlContext(root_.get()), root_.get(), script);
        const QVariant value = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        return value;
    }
    double number(const QString& script) { return eval(script).toDouble(); }
    bool holds(const QString& script) { return eval(script).toBool(); }

    World world;
    Player& player = world.addPlayer();

private:
    // Declared after the world, so it is destroyed first, while the player's window still exists.
    std::unique_ptr<QObject> root_;
};
