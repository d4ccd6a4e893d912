/*
 * Counts the lines written in the current second, which begins with the first call after the last
 * one ran out, and swallows those past the bound.
 */
#include "server/core/ThrottledWarning.h"

#include "platform/Log.h"

namespace server {

ThrottledWarning::ThrottledWarning(const FrameClock& clock, int mostPerSecond)
    : clock_(&clock), mostPerSecond_(mostPerSecond), secondStart_(clock.nowSeconds()) {}

ThrottledWarning::ThrottledWarning(int mostPerSecond) : mostPerSecond_(mostPerSecond) {
    sinceStart_.start();
}

double ThrottledWarning::nowSeconds() const {
    return clock_ ? clock_->nowSeconds() : double(sinceStart_.nsecsElapsed()) / 1e9;
}

void ThrottledWarning::operator()(const QString& line) {
    const double now = nowSeconds();
    if (now - secondStart_ >= 1) {
        secondStart_ = now;
        // leftOut_ is not cleared here: with a bound of 3, five calls in one second write three,
        // and the next line written reports 2.
        written_ = 0;
    }
    if (written_ >= mostPerSecond_) {
        ++leftOut_;
        return;
    }
    ++written_;
    if (leftOut_ == 0)
        return logWarning(line);
    logWarning(line +
               QString(" %1 more of this kind were left out before it.").arg(std::exchange(leftOut_, 0)));
}

} // namespace server
