// The yardstick: the smallest Qt Quick program that shows a black window of
// the given size, optionally with a multisampled default surface format and
// a small square that blinks every BLINK_MS milliseconds (the idle benchmark's
// cost of a frame).
//   usage: bench_minimal_window WIDTH HEIGHT [SAMPLES [BLINK_MS]]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSurfaceFormat>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 5) {
        fputs("usage: bench_minimal_window WIDTH HEIGHT [SAMPLES [BLINK_MS]]\n", stderr);
        return 2;
    }
    QByteArray document = "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                          "Window { visible: true; color: \"#000000\"; width: " +
                          QByteArray(argv[1]) + "; height: " + QByteArray(argv[2]) + "\n";
    if (argc == 5)
        document += "Rectangle { id: square; width: 20; height: 20; color: \"#ffffff\" }\n"
                    "Timer { interval: " + QByteArray(argv[4]) +
                    "; running: true; repeat: true; onTriggered: square.visible = !square.visible }\n";
    document += "}\n";
    QGuiApplication app(argc, argv);
    if (argc >= 4) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSamples(atoi(argv[3]));
        QSurfaceFormat::setDefaultFormat(format);
    }
    QQmlApplicationEngine engine;
    engine.loadData(document);
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
