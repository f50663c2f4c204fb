// Qt Quick tests of the numeric pad, the keyboards and the schedule row,
// loaded precompiled from the resources every configuration carries, with
// QML stand-ins for the handlers they read. A QML warning fails the test
// that caused it, and one outside any test fails the run.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QTest>

#include "qmlwarnings.h"

#include "keepgldriver.h"

// The configuration members of the handler manager (QML property names
// cannot start with a capital, so this one is C++).
class ApplicationStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint application MEMBER m_application NOTIFY applicationChanged)
    Q_PROPERTY(uint APPLICATION_INNEN MEMBER APPLICATION_INNEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_STELO MEMBER APPLICATION_STELO CONSTANT)

public:
    using QObject::QObject;

signals:
    void applicationChanged();

private:
    uint m_application = 4;
    const uint APPLICATION_INNEN = 1;
    const uint APPLICATION_STELO = 3;
};

class EntryTestSetup : public QObject
{
    Q_OBJECT
public:
    int strayWarnings() const { return m_strayWarnings; }

public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
        if (font == -1)
            qFatal("cannot load the page font");
        QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(font));

        // Every stand-in document becomes the context property of its name
        // with a small initial: LanguageHandler.qml is languageHandler.
        const QDir dir(QStringLiteral(THEME_ENTRY_STANDINS_DIR));
        for (const QString &file : dir.entryList({QStringLiteral("*.qml")})) {
            QQmlComponent component(engine, QUrl::fromLocalFile(dir.filePath(file)));
            QObject *object = component.create();
            if (!object)
                qFatal("stand-in %s: %s", qPrintable(file), qPrintable(component.errorString()));
            object->setParent(engine);
            QString name = file.chopped(4);
            name[0] = name[0].toLower();
            engine->rootContext()->setContextProperty(name, object);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("eventHandlerManager"),
                                                  new ApplicationStandIn(engine));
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
