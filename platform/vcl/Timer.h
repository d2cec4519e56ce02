// A timer whose ticks are events of the GUI thread, handled wherever events are
// dispatched (the message loop and the modal loop of a message box).
#pragma once

#include <QTimer>

#include "platform/vcl/Component.h"

namespace bajty::vcl {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether ticks arrive now: enabled, an interval above 0 and a handler.
    bool Running() const { return timer_.isActive(); }

    TNotifyEvent OnTimer;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;
    void Loaded() override;

private:
    void Update();
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace bajty::vcl
