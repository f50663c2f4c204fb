// A QML warning fails the Quick Test function that caused it; one outside
// any test function is printed and counted, so that the runner can fail.
#pragma once

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>
#include <cstdio>

inline void failOnQmlWarnings(QQmlEngine *engine, int *strayWarnings)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine, [strayWarnings](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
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
