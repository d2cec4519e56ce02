// The timer on a QTimer.
#include "platform/vcl/Timer.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/DesignLoader.h"

namespace bajty::vcl {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Tested at each tick, since OnTimer can be cleared without a call to Update and the timer
        // then still runs.
        if (OnTimer) Dispatch([this] { OnTimer(this); });
    });
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

// Update starts nothing while Loading() holds, so the design's properties may come in any order
// and take effect together here.
void TTimer::Loaded() {
    TComponent::Loaded();
    Update();
}

// Each call begins a full interval anew: a setter called 900 ms into 1000 puts the tick off by
// another 1000.
void TTimer::Update() {
    timer_.stop();
    if (enabled_ && interval_ > 0 && OnTimer && !Loading()) timer_.start(interval_);
}

bool TTimer::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    if (property.Name() == u"Interval")
        SetInterval(property.AsInteger());
    else if (property.Name() == u"Enabled")
        SetEnabled(property.AsBoolean());
    else if (property.Name() == u"OnTimer")
        OnTimer = context.NotifyHandler(property);
    else
        return TComponent::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
