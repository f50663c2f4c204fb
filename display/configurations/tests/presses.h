// Counts the pointer presses the program's windows have taken, for the
// probes: a test that drives the display from outside sees a tap land before
// it sends the next one, however late a busy machine delivers it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

inline int pressesTaken()
{
    struct Counter : QObject {
        int count = 0;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress && receiver->isWindowType())
                ++count;
            return false;
        }
    };
    static Counter *counter = [] {
        auto *c = new Counter;
        c->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return counter->count;
}
