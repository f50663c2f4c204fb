// Qt Quick tests of the numeric pad, the keyboards and the schedule row,
// loaded precompiled from the resources every configuration carries, with
// QML stand-ins for the handlers they read. A QML warning fails the test
// that caused it, and one outside any test fails the run.
#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QTest>

#include "qmlwarnings.h"
#include "standinsetup.h"

#include "keepgldriver.h"

class EntryTestSetup : public QObject
{
    Q_OBJECT
public:
    int strayWarnings() const { return m_strayWarnings; }

public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        setUpStandIns(engine, QStringLiteral(THEME_ENTRY_STANDINS_DIR));
        QDir().mkpath(QStringLiteral(THEME_ENTRY_GALLERY_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(THEME_ENTRY_GALLERY_DIR));
        failOnQmlWarnings(engine, &m_strayWarnings);
    }

private:
    int m_strayWarnings = 0;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    EntryTestSetup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "theme_entry", QUICK_TEST_SOURCE_DIR, &setup);
    return failed != 0 || setup.strayWarnings() != 0 ? 1 : 0;
}

#include "theme_entry_test.moc"
