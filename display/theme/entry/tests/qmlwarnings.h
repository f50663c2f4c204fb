// A QML warning fails the Quick Test function that caused it; one outside
// any test function is printed and counted, so that the runner can fail.
// A test that provokes an error on purpose names a piece of its text in
// `qmlWarnings.expected` first; the first warning containing it passes and
// empties `expected` again, so that the test can check the error came.
#pragma once

#include <QList>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlPropertyMap>
#include <QTest>
#include <cstdio>

inline void failOnQmlWarnings(QQmlEngine *engine, int *strayWarnings)
{
    auto *announced = new QQmlPropertyMap(engine);
    announced->insert(QStringLiteral("expected"), QString());
    engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), announced);
    QObject::connect(engine, &QQmlEngine::warnings, engine, [strayWarnings, announced](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            const QString expected = announced->value(QStringLiteral("expected")).toString();
            if (!expected.isEmpty() && warning.toString().contains(expected)) {
                announced->insert(QStringLiteral("expected"), QString());
                continue;
            }
            const QByteArray text = warning.toString().toUtf8();
            if (QTest::currentTestFunction()) {
                QTest::qFail(text.constData(), __FILE__, __LINE__);
            } else {
                std::fprintf(stderr, "QML warning outside a test: %s\n", text.constData());
                ++*strayWarnings;
            }
        }
    });
}
