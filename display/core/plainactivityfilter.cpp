/*
 * Watches the events of the objects it filters and counts only mouse button presses and touch
 * begins. Each one restarts the single-shot ten-second general-tab timer, then either writes the
 * last activity to centrald at once or restarts the ten-second report timer, so a burst yields one
 * report carrying its last press. All times come from the injected clock in whole seconds.
 */
#include "plainactivityfilter.h"

#include <QEvent>
#include <cstdio>
#include <ctime>

#include "client.h"

namespace {
constexpr int REPORT_DELAY_MS = 10000;
constexpr int GENERAL_TAB_TIMEOUT_MS = 10000;
// A press this long after the last report is reported at once.
constexpr int64_t REPORT_AT_ONCE_AFTER_S = 11;
}  // namespace

PlainActivityFilter &PlainActivityFilter::instance()
{
    static auto *filter = new PlainActivityFilter(Configuration::current());
    return *filter;
}

PlainActivityFilter::PlainActivityFilter(const Configuration &configuration, Clock clock)
    : AbstractEventHandler(QStringLiteral("plainActivityFilter")),
      m_side(configuration.sideConfiguration()),
      m_clock(std::move(clock)),
      m_reportTimer(new QTimer(this)),
      m_generalTabTimer(new QTimer(this))
{
    using H = PlainActivityFilter;
    // The flags are read only by refresh, and the constructor does not call it, so they start
    // false.
    setTable({
        value(SV_USER_INACTIVE_VIDEO, &H::m_inactiveVid, &H::inactiveVidChanged, "Failed to get user inactive video"),
        value(SV_USER_INACTIVE_VALUE, &H::m_inactiveVal, &H::inactiveValChanged, "Failed to get user inactive value"),
        value(SV_USER_INACTIVE_SM, &H::m_inactiveSm, &H::inactiveSmChanged, "Failed to get user inactive sm"),
    });
    m_reportTimer->setObjectName(QStringLiteral("reportTimer"));
    m_generalTabTimer->setObjectName(QStringLiteral("generalTabTimer"));

    connect(m_generalTabTimer, &QTimer::timeout, this, &PlainActivityFilter::timeout_general_tab);
    m_generalTabTimer->setSingleShot(true);
    m_generalTabTimer->start(GENERAL_TAB_TIMEOUT_MS);

    // The start report stamps m_lastReport, so the first press is measured from construction.
    m_lastActivity = m_clock();
    reportActivity();

    connect(m_reportTimer, &QTimer::timeout, this, &PlainActivityFilter::timeout_timer);
    m_reportTimer->setSingleShot(true);
}

void PlainActivityFilter::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void PlainActivityFilter::sendFrontendKeepalive()
{
    client_keepalive(m_side.keepaliveId, m_side.keepaliveTimeoutMs, ORIGIN_USER);
}

bool PlainActivityFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;
    m_generalTabTimer->start(GENERAL_TAB_TIMEOUT_MS);
    m_lastActivity = m_clock();
    const bool inactive = m_inactiveVid || m_inactiveVal || m_inactiveSm;
    // With the last report at 1018, a press at 1028 (10 s) restarts the delay and one at 1029 (11
    // s) reports at once; a clock that went back gives a negative difference and also waits.
    if (m_lastActivity - m_lastReport < REPORT_AT_ONCE_AFTER_S && !inactive)
        m_reportTimer->start(REPORT_DELAY_MS);
    else
        reportActivity();
    // Returning false lets every event go on to its target.
    return false;
}

void PlainActivityFilter::timeout_timer()
{
    reportActivity();
}

void PlainActivityFilter::timeout_general_tab()
{
    emit inactiveGeneralTab();
}

void PlainActivityFilter::reportActivity()
{
    // The value is the second of the last press, so a delayed report carries the press's time, not
    // the time-out's.
    client_set_long(m_side.lastActivityId, static_cast<uint64_t>(m_lastActivity), ORIGIN_DISPLAY);
    m_lastReport = m_clock();
}

int64_t PlainActivityFilter::monotonicRawSeconds()
{
    timespec now;
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &now) != 0) {
        perror("Failed to get raw monotonic clock value");
        return -1;
    }
    return now.tv_sec;
}
