#include "coretest.h"

#include "abstracteventhandler.h"
#include "client.h"
#include "eventhandlermanager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <csignal>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// m_path is built from m_dir, which the header declares first, so the directory exists when the
// path is formed.
StandIn::StandIn() : m_path(m_dir.filePath(QStringLiteral("centrald")).toLocal8Bit())
{
    // As in the program: a send to a closed socket fails instead of killing.
    signal(SIGPIPE, SIG_IGN);
    setenv("VYR_SOCKPATH", m_path.constData(), 1);
    restart();
}

StandIn::~StandIn()
{
    stop();
}

void StandIn::stop()
{
    if (m_sim)
        sim_stop(m_sim);
    // Nulling the pointer lets stop run again from restart and the destructor without a second
    // sim_stop.
    m_sim = nullptr;
}

bool endRefreshThread(EventHandlerManager &manager, const StandIn &standIn)
{
    // Emits the application's aboutToQuit by name; the manager must then report that it is no
    // longer running.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    if (manager.running() || !standIn.sim())
        return false;
    // Any announced change wakes the thread; it reads the value, then ends.
    sim_notify(standIn.sim(), SV_MAIN_PANEL_ACTIVE);
    // Waits up to 30 s, pumping events in 10 ms slices.
    QDeadlineTimer deadline(30000);
    // Events go on: the thread hands what it read to this thread.
    while (!manager.refreshThreadEnded() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return manager.refreshThreadEnded();
}

void StandIn::restart(const QByteArray &configLines)
{
    stop();
    const QByteArray configPath = m_path + ".config";
    if (!configLines.isEmpty()) {
        QFile config(QString::fromLocal8Bit(configPath));
        if (!config.open(QIODevice::WriteOnly) || config.write(configLines) != configLines.size())
            abort();
    }
    // Without lines no path is passed, so a config file left by an earlier restart is ignored.
    m_sim = sim_start(m_path.constData(), configLines.isEmpty() ? nullptr : configPath.constData());
    if (!m_sim) {
        fprintf(stderr, "cannot start the stand-in on %s\n", m_path.constData());
        abort();
    }
}

std::vector<SimRequest> StandIn::requests(uint16_t command, int id) const
{
    std::vector<SimRequest> matching;
    for (const SimRequest &request : sim_journal(m_sim)) {
        if (request.command == command && (id == -1 || request.id == id))
            matching.push_back(request);
    }
    return matching;
}

OutputCapture::OutputCapture(int fd)
    : m_fd(fd), m_saved(dup(fd)), m_path(m_dir.filePath(QStringLiteral("output")))
{
    // Flushing first sends stdio output still buffered to the old target rather than into the
    // capture.
    fflush(nullptr);
    const int file = open(m_path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, fd);
    close(file);
}

OutputCapture::~OutputCapture()
{
    // Flushed again so captured output reaches the file before fd points back at the saved
    // original.
    fflush(nullptr);
    dup2(m_saved, m_fd);
    close(m_saved);
}

QString OutputCapture::text() const
{
    fflush(nullptr);
    QFile file(m_path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(file.readAll());
}

QStringList registryOrder(DisplaySide side)
{
    QStringList names = {"configMenuHandler",    "statusMenuHandler",     "sunshineHandler",  "audioHandler",
                         "airconHandler",        "airHandler",            "tanningHandler",   "dateTimeHandler",
                         "dekoLightHandler",     "operatingHoursHandler", "preselectionHandler",
                         "languageHandler",      "videoMenuHandler",      "bluetoothHandler", "serviceHandler",
                         "aquaHandler",          "aromaHandler",          "plainActivityFilter",
                         "wlanMenuEventHandler", "colorHandler",          "mqttHandler",      "daliHandler"};
    // videoPlaylistHandler goes right after bluetoothHandler on the outer side and after
    // colorHandler otherwise, giving 23 names.
    const QString after = side == DisplaySide::Outer ? QStringLiteral("bluetoothHandler") : QStringLiteral("colorHandler");
    names.insert(names.indexOf(after) + 1, QStringLiteral("videoPlaylistHandler"));
    return names;
}

namespace {

uint16_t readCommand(uint16_t id)
{
    const StatevalInfo *info = stateval_info(id);
    // An id without info is read as a buffer.
    switch (info ? info->type : SV_TYPE_BUFFER) {
    case SV_TYPE_BOOL: return IPC_CMD_GET_BOOL;
    case SV_TYPE_INT: return IPC_CMD_GET_INT;
    case SV_TYPE_LONG: return IPC_CMD_GET_LONG;
    case SV_TYPE_FLOAT: return IPC_CMD_GET_FLOAT;
    case SV_TYPE_STRING: return IPC_CMD_GET_STRING;
    default: return IPC_CMD_GET_BUFFER;
    }
}

QString readText(uint16_t command, uint16_t id)
{
    // Command in hex, id in decimal: command 0x2b with id 225 gives "2b 225".
    return QStringLiteral("%1 %2").arg(command, 0, 16).arg(id);
}

}  // namespace

QStringList statevalReads(const std::vector<uint16_t> &ids)
{
    QStringList reads;
    for (uint16_t id : ids)
        reads << readText(readCommand(id), id);
    return reads;
}

QStringList tableReads(const AbstractEventHandler &handler, uint32_t stateval_id)
{
    QStringList reads;
    for (const AbstractEventHandler::Row &row : handler.table()) {
        if (row.runsFor(stateval_id))
            reads << statevalReads(std::vector<uint16_t>(row.reads.begin(), row.reads.end()));
    }
    return reads;
}

QStringList journalReads(const std::vector<SimRequest> &journal)
{
    QStringList reads;
    for (const SimRequest &request : journal) {
        const QString text = readText(request.command, request.id);
        // Only back-to-back reads of the same buffer collapse; a buffer read again after another
        // read, or a repeated read of any other type, counts again.
        if (request.command == IPC_CMD_GET_BUFFER && !reads.isEmpty() && reads.last() == text)
            continue;
        reads << text;
    }
    return reads;
}

void keepLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path >= 0 && line.contains(".so"))
            dlopen(line.mid(path).constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
