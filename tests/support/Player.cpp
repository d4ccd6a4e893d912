/*
 * Runs one app in the test's own process, on the world's clock, and works it through synthesized
 * pointer and key events. Launching builds the app and, if wanted, its window; killing destroys
 * both, while the device, preferences and network live on for the next launch. Lookups walk the
 * tree of visible items afresh at each call, so they need a launched player with a window, and
 * their pointers should not be kept while the world runs.
 */
#include "tests/support/Player.h"

#include "app/AppWindow.h"
#include "tests/support/World.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

void collectVisible(QQuickItem* item, std::vector<QQuickItem*>& found) {
    // A hidden item hides everything beneath it from the search.
    if (!item->isVisible())
        return;
    // The window is never drawn, so lists and layouts are arranged only on request.
    item->ensurePolished();
    found.push_back(item);
    for (QQuickItem* child : item->childItems())
        collectVisible(child, found);
}

QQuickItem* findBelow(QQuickItem* root, const QString& name) {
    std::vector<QQuickItem*> items;
    collectVisible(root, items);
    // When several items share a name, the first in depth-first order is taken, parents before
    // children.
    const auto found = std::ranges::find(items, name, &QQuickItem::objectName);
    return found == items.end() ? nullptr : *found;
}

/// The stage's own size, unless CARDROOM_WINDOW asks for pictures of another shape, such as 2400x1080.
QSize windowSize() {
    // "2400x1080" gives 2400 by 1080. A single number serves as both sides.
    const QStringList sides = qEnvironmentVariable("CARDROOM_WINDOW", "1920x1080").split('x');
    return {sides.first().toInt(), sides.last().toInt()};
}

} // namespace

Player::Player(World& world, int number, PlayerOptions options)
    : email(QString("player%1@example.test").arg(number)), device("device-" + QString::number(number)),
      network(world.clock, world.server), world_(world), options_(options), random_(world.random()) {
    if (!options.loggedIn)
        return;
    const RegisterData account{"Player " + QString::number(number), QString::number(9'000'000'000 + number),
                               email, password};
    // Stored before any launch, so the first start already finds the account that the sign-up
    // request returned.
    preferences.set("IsLoggedIn", 1);
    preferences.set("UserData", QString::fromUtf8(world.post("signupapi.php", account.toJson()).body));
}

Player::~Player() {
    kill();
}

void Player::launch() {
    kill();
    const server::ServerOptions ports;
    const BackendSettings backend{localRoot(ports.apiPort), localRoot(ports.socketPort),
                                  localRoot(ports.roomsPort), ports.token};
    app_ = std::make_unique<App>(
        App::Environment{world_.clock, network, random_, device, preferences, backend, options_.firstRun});
    if (options_.window) {
        window_ = std::make_unique<AppWindow>(*app_);
        resize(windowSize());
    }
    app_->start();
    // The scene appears only as the world runs. The half second after it gives the lobby time to
    // settle.
    world_.runUntil([this] { return app_->scene() != nullptr; });
    world_.run(0.5);
}

void Player::resize(QSize size) {
    // A window that is not shown does not size its content with it.
    window_->resize(size);
    window_->contentItem()->setSize(size);
    window_->rootObject()->setSize(size);
}

void Player::kill() {
    // The window was built on the app, so it goes first.
    window_.reset();
    app_.reset();
}

std::vector<QQuickItem*> Player::visibleItems() {
    std::vector<QQuickItem*> items;
    // Arranging the children can resize their parents, which a second pass then sees.
    for (int pass = 0; pass < 2; ++pass) {
        items.clear();
        collectVisible(window_->contentItem(), items);
    }
    return items;
}

QQuickItem* Player::find(const QString& name) {
    QQuickItem* item = visibleItems().front();
    // Each part is sought within the item found for the part before it. For "outer/inner", only
    // the first visible "outer" is searched, and a missing part makes the result null.
    for (const QString& part : name.split('/'))
        item = item ? findBelow(item, part) : nullptr;
    return item;
}

QString Player::text(const QString& name) {
    const QQuickItem* item = find(name);
    EXPECT_TRUE(item) << "Nothing visible is named " << name.toStdString();
    return item ? item->property("text").toString() : QString();
}

bool Player::sees(const QString& text) {
    return std::ranges::any_of(visibleItems(), [&text](QQuickItem* item) {
        return item->property("text").toString().contains(text);
    });
}

QPointF Player::centreOf(const QString& name) {
    const QQuickItem* item = find(name);
    EXPECT_TRUE(item) << "Nothing visible is named " << name.toStdString();
    // A missing item fails the test without stopping it, and the point returned lies outside the
    // window.
    return item ? item->mapToScene(item->boundingRect().center()) : QPointF(-1, -1);
}

void Player::pointer(QEvent::Type type, QPointF point) {
    // Qt wants the button that caused the event apart from those still held after it: a move has
    // no cause but holds the left button, and a release has a cause but holds nothing.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, button, held, Qt::NoModifier);
    // Milliseconds on the world's clock, so 2.5 seconds gives 2500 and gestures are timed by
    // simulated time, not by how fast the test runs.
    event.setTimestamp(static_cast<quint64>(world_.clock.nowSeconds() * 1000));
    QCoreApplication::sendEvent(window_.get(), &event);
}

void Player::tapAt(QPointF windowPoint) {
    pointer(QEvent::MouseButtonPress, windowPoint);
    pointer(QEvent::MouseButtonRelease, windowPoint);
}

void Player::tap(const QString& name, double settleSeconds) {
    // As a person would, it waits for a button that has just moved under the finger to settle.
    world_.runUntil(
        [&] {
            const QQuickItem* item = find(name);
            // A missing item ends the wait too, and `centreOf` then reports it. An item without a
            // `steadiness` property would read as 0, so it is let through separately.
            return !item || item->property("steadiness").toDouble() >= 1 ||
                   !item->property("steadiness").isValid();
        },
        2);
    tapAt(centreOf(name));
    world_.run(settleSeconds);
}

void Player::drag(QPointF from, QPointF to) {
    constexpr int steps = 12;
    pointer(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= steps; ++step) {
        // One move for each step of the world spreads the drag over time. A drag of 120 pixels
        // moves 10 at a time, and the last move reaches the end before the release.
        world_.step();
        pointer(QEvent::MouseMove, from + (to - from) * step / steps);
    }
    pointer(QEvent::MouseButtonRelease, to);
    world_.step();
}

void Player::type(const QString& fieldName, const QString& text) {
    // The tap gives the field focus, and its old content is then selected and erased, so the text
    // replaces it. An empty text just clears the field.
    tap(fieldName, 0);
    QQuickItem* input = find(fieldName + "/input");
    ASSERT_TRUE(input) << fieldName.toStdString() << " is no text field";
    QMetaObject::invokeMethod(input, "selectAll");
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &erase);
    for (const QChar character : text) {
        // The character travels in the event's text, so no key code has to be found for it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(input, &key);
    }
}

bool Player::awaitPictures() {
    // Image.Loading: some pictures are drawn on another thread, in real time.
    constexpr int loading = 2;
    const auto isLoading = [](const QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
    };
    QElapsedTimer waited;
    waited.start();
    bool awaited = false;
    // The limit is five seconds of real time. Only Qt's events are processed here, so the world's
    // clock stands still meanwhile.
    while (std::ranges::any_of(visibleItems(), isLoading) && waited.elapsed() < 5'000) {
        awaited = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return awaited;
}

void Player::screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("CARDROOM_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Pictures that were drawn on another thread fade in.
    if (awaitPictures())
        world_.run(0.2);
    window_->grabWindow().save(folder + '/' + name + ".png");
}
