#include "coretest.h"

#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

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
    m_sim = nullptr;
}

void StandIn::restart()
{
    stop();
    m_sim = sim_start(m_path.constData());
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
    fflush(nullptr);
    const int file = open(m_path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, fd);
    close(file);
}

OutputCapture::~OutputCapture()
{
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
