// Time from a value change in the daemon stand-in to the changed property
// seen by a QML binding, through the display's own path: the program's
// registry and refresh thread, the colour handler's read, the hand-over to
// the GUI thread and the binding. In alternating batches beside one raw
// 232-byte round trip over a unix socket pair; prints both medians and the
// median ratio of the pairs, and where the time of a change goes: two
// handlers of the bench's own, first and last in the registry, stamp the
// refresh thread's wake-up and the end of its sweep; an event filter on the
// application stamps the queued calls that reach the GUI thread.
//   usage: bench_change_latency [CHANGES [alone] [spread]]
// CHANGES: changes and raw round trips (default 2000); alone: a registry of
// the colour handler only, to show what the other handlers' refresh costs;
// every thread runs on one CPU (see one_cpu.h) unless spread lets the
// scheduler place them.
#include <QColor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "abstracteventhandler.h"
#include "alternation.h"
#include "coloreventhandler.h"
#include "configuration.h"
#include "eventhandlermanager.h"
#include "one_cpu.h"
#include "raw_ping_pong.h"
#include "sim.h"

namespace {

const int BATCH = 20;
const int TIME_LIMIT_MS = 2000;

// QtQuick brings the colour value type that the binding converts to.
const char *const ROOT_QML = R"(
import QtQuick 2.15
QtObject {
    property color seen: colorHandler.caption
}
)";

// Stamps the moment the refresh thread runs it for the caption colour.
class StepStamp : public AbstractEventHandler
{
public:
    explicit StepStamp(const QString &name) : AbstractEventHandler(name) {}
    void refresh(uint32_t stateval_id) override
    {
        if (stateval_id == SV_COLOR_CAPTION)
            at = bench_now();
    }
    std::atomic<double> at{0};
};

StepStamp &wokenStamp()
{
    static StepStamp stamp(QStringLiteral("benchWokenStamp"));
    return stamp;
}

StepStamp &sweptStamp()
{
    static StepStamp stamp(QStringLiteral("benchSweptStamp"));
    return stamp;
}

AbstractEventHandler &wokenStampHandler()
{
    return wokenStamp();
}

AbstractEventHandler &sweptStampHandler()
{
    return sweptStamp();
}

// The registry between the two stamps.
Registry traced(const Registry &registry)
{
    Registry result = registry;
    result.entries.prepend({&wokenStampHandler, Presence::Both});
    result.entries.append({&sweptStampHandler, Presence::Both});
    return result;
}

// The steps of one change, in seconds from just before the change.
struct Steps {
    std::vector<double> setReturned, woken, swept, handedOver, seen, queuedCalls;
    void clear() { *this = Steps(); }
};

// Stamps the moment the binding's property takes the awaited colour.
class BindingWatch : public QObject
{
    Q_OBJECT

public:
    explicit BindingWatch(QObject *root) : m_seen(root, QStringLiteral("seen"))
    {
        qApp->installEventFilter(this);
        m_seen.connectNotifySignal(this, SLOT(changed()));
        m_timeLimit.setSingleShot(true);
        m_timeLimit.setInterval(TIME_LIMIT_MS);
        connect(&m_timeLimit, &QTimer::timeout, this, [this] { m_loop.exit(1); });
    }

    // Seconds from the change of the caption colour in sim to the binding
    // holding it; 0 when it did not arrive in time.
    double change(Sim *sim, uint32_t packed)
    {
        m_awaited = QColor(QRgb(packed));
        wokenStamp().at = 0;
        sweptStamp().at = 0;
        m_handedOverAt = 0;
        m_queuedCalls = 0;
        m_timeLimit.start();
        const double start = bench_now();
        const int ok = sim_set_int(sim, SV_COLOR_CAPTION, packed);
        const double setReturned = bench_now();
        const int late = ok ? m_loop.exec() : 1;
        m_timeLimit.stop();
        if (late)
            return 0;
        steps.setReturned.push_back(setReturned - start);
        steps.woken.push_back(wokenStamp().at - start);
        steps.swept.push_back(sweptStamp().at - start);
        steps.handedOver.push_back(m_handedOverAt - start);
        steps.seen.push_back(m_seenAt - start);
        steps.queuedCalls.push_back(m_queuedCalls);
        return m_seenAt - start;
    }

    Steps steps;

protected:
    // Queued calls delivered on the GUI thread while a change is awaited;
    // the last one before the binding holds the colour handed it over.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && m_loop.isRunning()) {
            m_handedOverAt = bench_now();
            m_queuedCalls++;
        }
        return QObject::eventFilter(watched, event);
    }

private slots:
    void changed()
    {
        const double now = bench_now();
        if (m_loop.isRunning() && m_seen.read().value<QColor>() == m_awaited) {
            m_seenAt = now;
            m_loop.quit();
        }
    }

private:
    QQmlProperty m_seen;
    QColor m_awaited;
    QEventLoop m_loop;
    QTimer m_timeLimit;
    double m_seenAt = 0;
    double m_handedOverAt = 0;
    int m_queuedCalls = 0;
};

// Median seconds of one batch of changes, each to a colour not shown before.
double change_batch(BindingWatch &watch, Sim *sim)
{
    static uint32_t packed = 0x000100;
    std::vector<double> times;
    for (int i = 0; i < BATCH; i++) {
        const double time = watch.change(sim, ++packed & 0xffffff);
        if (time <= 0)
            return 0;
        times.push_back(time);
    }
    return median(times);
}

// Median seconds of one raw round trip in a batch.
double raw_batch(RawPingPong *ping_pong)
{
    std::vector<double> times;
    for (int i = 0; i < BATCH; i++) {
        const double start = bench_now();
        if (!raw_ping_pong_round_trip(ping_pong))
            return 0;
        times.push_back(bench_now() - start);
    }
    return median(times);
}

// Whether a word follows CHANGES on the command line.
bool hasWord(int argc, char **argv, const char *word)
{
    for (int i = 2; i < argc; i++)
        if (strcmp(argv[i], word) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    const int changes = argc > 1 ? atoi(argv[1]) : 2000;
    const bool alone = hasWord(argc, argv, "alone");
    const int cpu = hasWord(argc, argv, "spread") ? -1 : pin_to_current_cpu();
    const int batches = changes / BATCH > 0 ? changes / BATCH : 1;
    char dir[] = "/tmp/cabin-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const QByteArray path = QByteArray(dir) + "/socket";
    Sim *sim = sim_start(path.constData(), BENCH_CABIN);
    RawPingPong *ping_pong = raw_ping_pong_start();
    if (!sim || !ping_pong)
        return 1;
    qputenv("VYR_SOCKPATH", path);
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", dir);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // a binding needs no window

    const Configuration &configuration = Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    // Never deleted, like the program's manager: its refresh thread runs until the end.
    static const Registry colourAlone = {{{&handlerInstance<ColorEventHandler>, Presence::Both}}, nullptr};
    EventHandlerManager &manager =
        *new EventHandlerManager(configuration, traced(alone ? colourAlone : EventHandlerManager::registry()));
    QQmlApplicationEngine engine;
    manager.registerContextProperties(engine);
    engine.loadData(ROOT_QML);
    if (engine.rootObjects().isEmpty())
        return 1;
    BindingWatch watch(engine.rootObjects().first());

    Alternation result{};
    auto change = [&watch, sim] { return change_batch(watch, sim); };
    auto raw = [ping_pong] { return raw_batch(ping_pong); };
    int ok = alternate(batches / 10 + 1, change, raw, &result);  // warm up
    watch.steps.clear();
    ok = ok && alternate(batches, change, raw, &result);
    if (ok) {
        const Steps &steps = watch.steps;
        // Without the two stamps.
        const int handlers = int(manager.handlers().size()) - 2;
        printf("handlers in the registry (%s): %d\n", configuration.applicationName, handlers);
        printf("threads:                               %s\n", placement(cpu).c_str());
        printf("change in the stand-in to QML binding: %8.1f us\n", result.median_a * 1e6);
        printf("raw 232-byte round trip:               %8.1f us\n", result.median_b * 1e6);
        printf("change / raw round trip:               %8.2f (median of %d batch pairs of %d; target < 3)\n",
               result.median_ratio, batches, BATCH);
        printf("steps of one change (median us from its start / raw round trips):\n");
        const std::pair<const char *, const std::vector<double> *> rows[] = {
            {"the stand-in's set call returned", &steps.setReturned},
            {"refresh thread woken", &steps.woken},
            {"its sweep of the handlers ended", &steps.swept},
            {"GUI thread ran the hand-over", &steps.handedOver},
            {"binding holds the colour", &steps.seen},
        };
        for (const auto &row : rows) {
            const double us = median(*row.second) * 1e6;
            printf("  %-36s %8.1f us %6.2f\n", row.first, us, us / (result.median_b * 1e6));
        }
        printf("queued calls run on the GUI thread per change: %.1f\n", median(steps.queuedCalls));
    } else {
        fputs("a change did not reach the binding in time, or a round trip failed\n", stderr);
    }
    fflush(stdout);
    raw_ping_pong_stop(ping_pong);
    // The refresh thread, the handlers and the stand-in they talk to live
    // until the process ends; only the socket path goes now.
    unlink(path.constData());
    rmdir(dir);
    _exit(ok ? 0 : 1);
}

#include "change_latency.moc"
