#pragma once

#include "platform/FrameClock.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Roulette wheel's motion. It idles, speeds up for a spin, and says at which pocket the ball must come
/// to rest; the view flies the ball there. The number is the server's, and nothing here can change it.
class wheelRotation : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WheelRotation)
    QML_UNCREATABLE("Made in C++")
    /// In degrees, anticlockwise.
    Q_PROPERTY(double angle MEMBER angle_ NOTIFY turned)
    /// The ball's resting place on the wheel, in degrees anticlockwise from the top of its picture.
    Q_PROPERTY(double ballAngle READ ballAngle NOTIFY spun)

public:
    /// Turns the wheel frame by frame, for as long as the sequence is left running.
    Task turn(FrameClock& clock);
    void spinTo(int number);
    double ballAngle() const;

signals:
    void turned();
    void spun();

private:
    double angle_ = 0;
    /// The boost over the idle speed, in degrees per second.
    double acceleration = 0;
    int resnumber = 0;
};
