// Time from a value change in the daemon stand-in to the changed property
// seen by a QML binding, through the display's own path: the program's
// registry and refresh thread, the colour handler's read, the hand-over to
// the GUI thread and the binding. In alternating batches beside one raw
// 232-byte round trip over a unix socket pair; prints both medians and the
// median ratio of the pairs.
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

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

// Stamps the moment the binding's property takes the awaited colour.
class BindingWatch : public QObject
{
    Q_OBJECT

public:
    explicit BindingWatch(QObject *root) : m_seen(root, QStringLiteral("seen"))
    {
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
        m_timeLimit.start();
        const double start = bench_now();
        const int ok = sim_set_int(sim, SV_COLOR_CAPTION, packed);
        const int late = ok ? m_loop.exec() : 1;
        m_timeLimit.stop();
        return late ? 0 : m_seenAt - start;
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
        alone ? *new EventHandlerManager(configuration, colourAlone) : EventHandlerManager::instance();
    QQmlApplicationEngine engine;
    manager.registerContextProperties(engine);
    engine.loadData(ROOT_QML);
    if (engine.rootObjects().isEmpty())
        return 1;
    BindingWatch watch(engine.rootObjects().first());

    Alternation result{};
    auto change = [&watch, sim] { return change_batch(watch, sim); };
    auto raw = [ping_pong] { return raw_batch(ping_pong); };
    const int ok = alternate(batches / 10 + 1, change, raw, &result)  // warm up
                   && alternate(batches, change, raw, &result);
    if (ok) {
        printf("handlers in the registry (%s): %d\n", configuration.applicationName, int(manager.handlers().size()));
        printf("threads:                               %s\n", placement(cpu).c_str());
        printf("change in the stand-in to QML binding: %8.1f us\n", result.median_a * 1e6);
        printf("raw 232-byte round trip:               %8.1f us\n", result.median_b * 1e6);
        printf("change / raw round trip:               %8.2f (median of %d batch pairs of %d; target < 3)\n",
               result.median_ratio, batches, BATCH);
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
