// Qt Quick tests of the shared widgets, loaded precompiled from the
// resources every configuration carries. The handlers they bind to are
// small QML stand-ins; a QML warning fails the test that caused it, and one
// outside any test fails the run.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QTest>

#include "standinsetup.h"

class WidgetTestSetup : public QObject
{
    Q_OBJECT
public:
    int strayWarnings() const { return m_strayWarnings; }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The page face under the family name the widgets ask for, as the
        // display program installs it.
        const int font = QFontDatabase::addApplicationFont(QStringLiteral(THEME_WIDGETS_PAGE_FONT));
        if (font == -1)
            qFatal("cannot load the page font %s", THEME_WIDGETS_PAGE_FONT);
        QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(font));

        struct StandIn {
            const char *name;
            const char *file;
        };
        const StandIn standIns[] = {
            {"colorHandler", "ColorHandler.qml"},
            {"tanningHandler", "TanningHandler.qml"},
            {"dateTimeHandler", "DateTimeHandler.qml"},
        };
        const QDir dir(QStringLiteral(THEME_WIDGETS_STANDINS_DIR));
        for (const StandIn &s : standIns) {
            QQmlComponent component(engine, QUrl::fromLocalFile(dir.filePath(QString::fromUtf8(s.file))));
            QObject *object = component.create();
            if (!object)
                qFatal("stand-in %s: %s", s.name, qPrintable(component.errorString()));
            object->setParent(engine);
            engine->rootContext()->setContextProperty(QString::fromUtf8(s.name), object);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("eventHandlerManager"),
                                                  new ApplicationStandIn(engine));
        QDir().mkpath(QStringLiteral(THEME_WIDGETS_GALLERY_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(THEME_WIDGETS_GALLERY_DIR));
        failOnQmlWarnings(engine, &m_strayWarnings);
    }

private:
    int m_strayWarnings = 0;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    WidgetTestSetup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "theme_widgets", QUICK_TEST_SOURCE_DIR, &setup);
    return failed != 0 || setup.strayWarnings() != 0 ? 1 : 0;
}

#include "theme_widgets_test.moc"
