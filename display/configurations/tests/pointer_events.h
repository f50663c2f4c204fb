// Counts the pointer presses, releases and moves the program's windows have taken, for
// the probes: a test that drives the display from outside sees a tap land
// before it sends the next one, and a drag's every step taken on its own
// (a list takes a move that crosses its drag threshold as the drag's start
// and scrolls only by what comes after it), however late a busy machine
// delivers them. A probe may also name what runs when a release arrives,
// before the program handles it: the hold timers a release cuts short, in
// the program's own time.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>

struct PointerEvents {
    int presses = 0;
    int releases = 0;
    int moves = 0;
    QString runningAtRelease;  // what the probe's function named at the last release
};

using RunningAtRelease = std::function<QString(QObject *window)>;

namespace pointer_events_detail {
struct Counter : QObject {
    PointerEvents taken;
    RunningAtRelease running;
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (receiver->isWindowType()) {
            if (event->type() == QEvent::MouseButtonPress) {
                ++taken.presses;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                if (running)
                    taken.runningAtRelease = running(receiver);
                ++taken.releases;
            } else if (event->type() == QEvent::MouseMove) {
                ++taken.moves;
            }
        }
        return false;
    }
};

inline Counter &counter()
{
    static Counter *counter = [] {
        auto *c = new Counter;
        c->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return *counter;
}
}  // namespace pointer_events_detail

inline const PointerEvents &pointerEventsTaken()
{
    return pointer_events_detail::counter().taken;
}

// `running` is asked at each release, before the window takes it.
inline void nameRunningAtRelease(RunningAtRelease running)
{
    pointer_events_detail::counter().running = std::move(running);
}
