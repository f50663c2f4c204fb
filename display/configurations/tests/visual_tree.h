// Items by name in the visual tree, which holds the items of repeaters and
// lists as well; QObject::findChild misses those.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

inline QQuickItem *visualChild(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = visualChild(child, name))
            return found;
    return nullptr;
}

// The named item of the engine's window; a test cannot go on without it.
inline QQuickItem *windowItem(const QQmlApplicationEngine &engine, const char *name)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QQuickItem *found = visualChild(window->contentItem(), QLatin1String(name));
    if (!found)
        qFatal("no item %s", name);
    return found;
}
