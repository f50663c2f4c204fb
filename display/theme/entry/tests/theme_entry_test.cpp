// Qt Quick tests of the numeric pad, the keyboards and the schedule row,
// loaded precompiled from the resources every configuration carries, with
// QML stand-ins for the handlers they read. A QML warning fails the test
// that caused it, and one outside any test fails the run.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QTest>

#include "standinsetup.h"

// The gallery's folder, for the documents that grab their widgets.
class EntryTestSetup : public StandInTestSetup
{
public:
    EntryTestSetup() : StandInTestSetup(QStringLiteral(THEME_ENTRY_STANDINS_DIR)) {}

protected:
    void prepare(QQmlEngine *engine) override
    {
        QDir().mkpath(QStringLiteral(THEME_ENTRY_GALLERY_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(THEME_ENTRY_GALLERY_DIR));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    EntryTestSetup setup;
    return setup.run(argc, argv, "theme_entry", QUICK_TEST_SOURCE_DIR);
}
