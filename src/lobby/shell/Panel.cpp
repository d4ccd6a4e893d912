/*
 * Runs a panel's life from opening to hiding. The three ways in share open(), and every way out
 * ends in hide(), which cancels both scopes before telling the view and the subclass. During an
 * animated close the panel still counts as shown, and closing_ being busy is what marks it as
 * closing.
 */
#include "lobby/shell/Panel.h"

#include "lobby/shell/UIManager.h"

Panel::Panel(Services& services, const QString& name, const QString& view, Layer layer)
    : services_(services), clock_(services.clock), view_("qrc:/qml/Cardroom/" + view + ".qml"),
      layer_(layer) {
    setObjectName(name);
    services.ui.add(*this);
}

void Panel::show() {
    open(Entrance::Plain, stageCentre);
}

void Panel::popIn() {
    open(Entrance::PopIn, stageCentre);
}

void Panel::growFrom(QPointF origin) {
    open(Entrance::Grow, origin);
}

void Panel::open(Entrance entrance, QPointF origin) {
    // A panel caught in mid-close is hidden first, so its pending timer cannot hide the reopened
    // one.
    if (isClosing())
        hide();
    if (shown_)
        return;
    // Depth, entrance and origin notify through shownChanged as well, so they are set before it is
    // emitted.
    shown_ = true;
    entrance_ = entrance;
    origin_ = origin;
    depth_ = services_.ui.nextDepth(layer_);
    emit shownChanged();
    onShown();
}

void Panel::hide() {
    if (!std::exchange(shown_, false))
        return;
    scope_.cancel();
    closing_.cancel();
    emit shownChanged();
    emit closingChanged();
    onHidden();
}

void Panel::CloseWithAnimation() {
    if (!shown_ || isClosing())
        return;
    if (entrance_ == Entrance::Plain)
        return hide();
    closing_.start(clock_.after(entrance_ == Entrance::Grow ? 0.25 : 0.2, [this] { hide(); }));
    emit closingChanged();
}

void Panel::DelayedCloseAnimation() {
    if (shown_)
        scope_.start(clock_.after(2, [this] { CloseWithAnimation(); }));
}

Task Panel::untilHidden() {
    while (shown_)
        co_await clock_.nextFrame();
}

QString Panel::entranceName() const {
    return entrance_ == Entrance::Grow ? "grow" : entrance_ == Entrance::PopIn ? "popIn" : "plain";
}
