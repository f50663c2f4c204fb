// What the area handler tests share besides coretest.h: a handler's own
// properties and methods as its meta-object lists them, a script run against a handler, a
// cabin profile applied to the stand-in, bytes for the stand-in's buffers,
// and a handler following the stand-in's change notifications.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QMetaMethod>
#include <QStringList>
#include <QtTest>
#include <string>
#include <vector>

#include "abstracteventhandler.h"
#include "sim.h"

// The class's own properties in declaration order.
inline QStringList propertyNames(const QMetaObject &meta)
{
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++)
        names << QString::fromLatin1(meta.property(i).name());
    return names;
}

// The class's own properties in declaration order, each as "type name
// access notify(argument)": access R (read-only), RW (writable) or C
// (constant, no notify signal).
inline QStringList propertyRows(const QMetaObject &meta)
{
    QStringList rows;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++) {
        const QMetaProperty property = meta.property(i);
        QString row = QStringLiteral("%1 %2 ").arg(QString::fromLatin1(property.typeName()),
                                                  QString::fromLatin1(property.name()));
        if (property.isConstant()) {
            rows << row + 'C';
            continue;
        }
        const QMetaMethod notify = property.notifySignal();
        row += property.isWritable() ? QStringLiteral("RW ") : QStringLiteral("R ");
        rows << row + QString::fromLatin1(notify.name()) + '(' +
                    QString::fromLatin1(notify.parameterNames().join(',')) + ')';
    }
    return rows;
}

// The class's own methods of one type in declaration order, by name;
// signals with their parameter names, "name(a,b)".
inline QStringList methodNames(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != type)
            continue;
        QString name = QString::fromLatin1(method.name());
        if (type == QMetaMethod::Signal)
            name += '(' + QString::fromLatin1(method.parameterNames().join(',')) + ')';
        names << name;
    }
    return names;
}

// A handler's meta-object in the declared order: QObject as its direct
// super class, then properties, signals and invokables (methods, then slots).
inline void compareMetaObjectOrder(const QMetaObject &meta, const QStringList &properties,
                                   const QStringList &signalOrder, const QStringList &invokables)
{
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertyNames(meta), properties);
    QCOMPARE(methodNames(meta, QMetaMethod::Signal), signalOrder);
    QCOMPARE(methodNames(meta, QMetaMethod::Method) + methodNames(meta, QMetaMethod::Slot), invokables);
}

// A handler whose signals follow its properties: every property as
// propertyRows gives it, the signals in the order of their properties, then
// the invokables.
inline void compareMetaObjectRows(const QMetaObject &meta, const QStringList &properties,
                                  const QStringList &invokables)
{
    QCOMPARE(propertyRows(meta), properties);
    QStringList signalOrder;
    for (const QString &property : properties) {
        if (!property.endsWith(QLatin1String(" C")))
            signalOrder << property.section(' ', 3);
    }
    compareMetaObjectOrder(meta, propertyNames(meta), signalOrder, invokables);
}

// The class's own methods of one type in declaration order, by signature,
// "name(uint)".
inline QStringList methodSignatures(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        if (meta.method(i).methodType() == type)
            signatures << QString::fromLatin1(meta.method(i).methodSignature());
    }
    return signatures;
}

// Runs script with handler as `h`: the message of the error it raised, or "".
inline QString runScript(QJSEngine &engine, QObject &handler, const QString &script)
{
    engine.globalObject().setProperty(QStringLiteral("h"), engine.newQObject(&handler));
    return engine
        .evaluate(QStringLiteral("(function() { try { %1; return '' } catch (e) { return e.message } })()").arg(script))
        .toString();
}

// Applies the cabin profile dir/name.profile's own lines (not the shared
// ones it includes).
inline void applyProfile(Sim *sim, const QString &dir, const QString &name)
{
    QFile file(QStringLiteral("%1/%2.profile").arg(dir, name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith("include "))
            continue;
        std::string answer;
        QVERIFY2(sim_control(sim, line.toStdString(), &answer), answer.c_str());
    }
}

inline std::vector<uint8_t> bytesOf(const QByteArray &data)
{
    return std::vector<uint8_t>(data.begin(), data.end());
}

// Hands the stand-in's change notifications to the handler until done()
// holds; false after two seconds without.
template <typename Done>
bool follow(AbstractEventHandler &handler, Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 2000)
            return false;
        uint32_t id = 0;
        if (client_get_next_changed(&id, 20) == 1)
            handler.refresh(id);
    }
    return true;
}
