// For the probes: whether a control ignores touches now, in the program's
// own time, because its 120 ms timer after the last one still runs.
#pragma once

#include <QQuickItem>
#include <QVariant>

// The timer of the control itself (or of the ring it holds as its selection
// or under a caption), else of the nearest control up from it that has one.
inline bool debouncing(QQuickItem *item)
{
    auto *selection = item->property("selection").value<QQuickItem *>();
    if (!selection)
        selection = item->property("ring").value<QQuickItem *>();
    for (QQuickItem *up = selection ? selection : item; up; up = up->parentItem()) {
        for (QObject *child : up->children()) {
            if (child->property("interval").toInt() == 120)
                return child->property("running").toBool();
        }
    }
    return false;
}
