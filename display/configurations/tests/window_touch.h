// Touches on the items of a window of this process, as the pointer gives
// them. Include after <QtTest> and patience.h, so that the waits take the
// patience of a busy machine.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Once the window has drawn a frame: items are laid out where the frame
// shows them (a column places rows added or removed when it is polished).
inline void nextFrame(QQuickWindow *window)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    QTRY_VERIFY(frames.count() > 0);
}

// Scrolls the flickable that holds the target so that the target is in view,
// measured on the page as laid out, and drawn there.
inline void revealItem(QQuickItem *target)
{
    nextFrame(target->window());
    QQuickItem *area = target->parentItem();
    while (area && !area->property("flicking").isValid())
        area = area->parentItem();
    if (!area)
        return;
    // A flickable still moving, or easing back inside its bounds after its
    // content shrank, takes the next press to stop itself.
    const auto most = [area] { return qMax(0.0, area->property("contentHeight").toReal() - area->height()); };
    QTRY_VERIFY(!area->property("moving").toBool() && area->property("contentY").toReal() <= most());
    auto *content = area->property("contentItem").value<QQuickItem *>();
    const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
    area->setProperty("contentY", qBound(0.0, top - area->height() / 2, most()));
    nextFrame(target->window());
}

// A click at the item's centre, the pointer moved there first.
inline void touchItem(QQuickItem *target)
{
    auto *window = target->window();
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseMove(window, centre);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

// Chosen with real touches: open the box's list, touch the entry.
inline void chooseEntry(QQuickItem *combo, int index)
{
    QString shown;
    QVERIFY(QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, shown), Q_ARG(int, index)));
    touchItem(combo);
    QObject *popup = combo->property("popup").value<QObject *>();
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *list = popup->property("list").value<QQuickItem *>();
    const auto entry = [list, shown]() -> QQuickItem * {
        for (QQuickItem *delegate : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            auto *label = delegate->property("contentItem").value<QQuickItem *>();
            if (label && label->property("text").toString() == shown)
                return delegate;
        }
        return nullptr;
    };
    QTRY_VERIFY(entry());
    touchItem(entry());
    QTRY_VERIFY(!popup->property("visible").toBool());
}
