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
    Q_PROPERTY(bool inactiveVid READ inactiveVid NOTIFY inactiveVidChanged)
    Q_PROPERTY(bool inactiveVal READ inactiveVal NOTIFY inactiveValChanged)
    Q_PROPERTY(bool inactiveSm READ inactiveSm NOTIFY inactiveSmChanged)

public:
    // Whole seconds; tests pass a clock of their own.
    using Clock = std::function<int64_t()>;

    static PlainActivityFilter &instance();
    explicit PlainActivityFilter(const Configuration &configuration, Clock clock = monotonicRawSeconds);

    bool inactiveVid() const { return m_inactiveVid; }
    bool inactiveVal() const { return m_inactiveVal; }
    bool inactiveSm() const { return m_inactiveSm; }

    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void sendFrontendKeepalive();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // CLOCK_MONOTONIC_RAW in whole seconds, -1 when it cannot be read.
    static int64_t monotonicRawSeconds();

signals:
    void inactiveVidChanged(bool inactiveVid);
    void inactiveValChanged(bool inactiveVal);
    void inactiveSmChanged(bool inactiveSm);
    void inactiveGeneralTab();

public slots:
    void timeout_timer();
    void timeout_general_tab();

private:
    void reportActivity();

    const SideConfiguration &m_side;
    Clock m_clock;
    bool m_inactiveVid = false;
    bool m_inactiveVal = false;
    bool m_inactiveSm = false;
    int64_t m_lastActivity = 0;
    int64_t m_lastReport = 0;
    // Children named reportTimer and generalTabTimer.
    QTimer *m_reportTimer;
    QTimer *m_generalTabTimer;
};
