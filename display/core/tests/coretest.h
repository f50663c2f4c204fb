// What the core tests share: a daemon stand-in on a socket of their own and
// capture of what the program writes to stderr or stdout.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <unistd.h>
#include <vector>

#include "abstracteventhandler.h"
#include "configuration.h"
#include "sim.h"

class EventHandlerManager;

// The context names of the 23 handlers in registry order on one side.
QStringList registryOrder(DisplaySide side);
// "command id" of a read of each stateval, by its type.
QStringList statevalReads(const std::vector<uint16_t> &ids);
// "command id" of every read that refresh(stateval_id) of the handler makes
// by its table, in order; buffers count once.
QStringList tableReads(const AbstractEventHandler &handler, uint32_t stateval_id);
// The same of a journal, with repeated reads of one buffer counted once.
QStringList journalReads(const std::vector<SimRequest> &journal);

class StandIn
{
public:
    // Starts the stand-in on a fresh path and points VYR_SOCKPATH at it.
    StandIn();
    ~StandIn();

    Sim *sim() const { return m_sim; }
    void stop();
    // A new stand-in on the same path, like a restart of centrald; its
    // control lines, if any, apply before the first client connects.
    void restart(const QByteArray &configLines = QByteArray());
    // The journal entries with this command (and id, unless -1).
    std::vector<SimRequest> requests(uint16_t command, int id = -1) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    Sim *m_sim = nullptr;
};

// Ends the refresh thread of connected handlers as the program's quit does
// (aboutToQuit, then one more change), while the stand-in still answers.
// Left running, the thread would keep reconnecting to a stopped stand-in
// while the leak check at the process's exit stops every thread. True once
// the thread has returned.
bool endRefreshThread(EventHandlerManager &manager, const StandIn &standIn);

// Keeps every library loaded so far mapped until the process ends, so that
// the leak check at exit can still name the frames of the ones the window's
// GL context or a plugin loader unloads, and finds no thread-local block of
// an unloaded one.
void keepLibrariesLoaded();

// Sends what the process writes to fd into a file while it lives.
class OutputCapture
{
public:
    explicit OutputCapture(int fd);
    ~OutputCapture();
    QString text() const;

private:
    int m_fd;
    int m_saved;
    QTemporaryDir m_dir;
    QString m_path;
};
