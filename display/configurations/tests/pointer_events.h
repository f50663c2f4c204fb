// Counts the pointer presses, releases and moves the program's windows have taken, for
// the probes: a test that drives the display from outside sees a tap land
// before it sends the next one, and a drag's every step taken on its own
// (a list takes a move that crosses its drag threshold as the drag's start
// and scrolls only by what comes after it), however late a busy machine
// delivers them.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

struct PointerEvents {
    int presses = 0;
    int releases = 0;
    int moves = 0;
};

inline const PointerEvents &pointerEventsTaken()
{
    struct Counter : QObject {
        PointerEvents taken;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (receiver->isWindowType()) {
                if (event->type() == QEvent::MouseButtonPress)
                    ++taken.presses;
                else if (event->type() == QEvent::MouseButtonRelease)
                    ++taken.releases;
                else if (event->type() == QEvent::MouseMove)
                    ++taken.moves;
            }
            return false;
        }
    };
    static Counter *counter = [] {
        auto *c = new Counter;
        c->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return counter->taken;
}
