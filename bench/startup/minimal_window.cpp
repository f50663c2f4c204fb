// The yardstick: the smallest Qt Quick program that shows a black window of
// the given size, optionally with a multisampled default surface format.
//   usage: bench_minimal_window WIDTH HEIGHT [SAMPLES]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSurfaceFormat>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        fputs("usage: bench_minimal_window WIDTH HEIGHT [SAMPLES]\n", stderr);
        return 2;
    }
    const QByteArray document = "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                "Window { visible: true; color: \"#000000\"; width: " +
                                QByteArray(argv[1]) + "; height: " + QByteArray(argv[2]) + " }\n";
    QGuiApplication app(argc, argv);
    if (argc == 4) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSamples(atoi(argv[3]));
        QSurfaceFormat::setDefaultFormat(format);
    }
    QQmlApplicationEngine engine;
    engine.loadData(document);
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
