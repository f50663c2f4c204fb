// Reports presses and touches to centrald as the last activity, tells the
// main page about ten seconds without one, and sends the keepalive.
#pragma once

#include <QTimer>
#include <functional>

#include "abstracteventhandler.h"
#include "configuration.h"

class PlainActivityFilter : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(bool, inactiveVid, inactiveVidChanged)
    CABIN_VALUE(bool, inactiveVal, inactiveValChanged)
    CABIN_VALUE(bool, inactiveSm, inactiveSmChanged)

public:
    // Whole seconds; tests pass a clock of their own.
    using Clock = std::function<int64_t()>;

    static PlainActivityFilter &instance();
    explicit PlainActivityFilter(const Configuration &configuration, Clock clock = monotonicRawSeconds);

    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void sendFrontendKeepalive();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // CLOCK_MONOTONIC_RAW in whole seconds, -1 when it cannot be read.
    static int64_t monotonicRawSeconds();

signals:
    void inactiveGeneralTab();

public slots:
    void timeout_timer();
    void timeout_general_tab();

private:
    void reportActivity();

    const SideConfiguration &m_side;
    Clock m_clock;
    int64_t m_lastActivity = 0;
    int64_t m_lastReport = 0;
    // Children named reportTimer and generalTabTimer.
    QTimer *m_reportTimer;
    QTimer *m_generalTabTimer;
};
