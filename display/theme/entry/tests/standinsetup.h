// What the Quick Test runners of the display set up before the documents
// load: the page font, QML stand-ins for the handlers and the configuration
// members of the handler manager.
#pragma once

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "keepgldriver.h"
#include "qmlwarnings.h"

// The configuration members of the handler manager (QML property names
// cannot start with a capital, so this one is C++).
class ApplicationStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint application MEMBER m_application NOTIFY applicationChanged)
    Q_PROPERTY(uint APPLICATION_INNEN MEMBER APPLICATION_INNEN CONSTANT)
    Q_PROPERTY(uint APPLICATION_STELO MEMBER APPLICATION_STELO CONSTANT)
    Q_PROPERTY(uint APPLICATION_T73INNEN MEMBER APPLICATION_T73INNEN CONSTANT)

public:
    using QObject::QObject;

signals:
    void applicationChanged();

private:
    uint m_application = 4;
    const uint APPLICATION_INNEN = 1;
    const uint APPLICATION_STELO = 3;
    const uint APPLICATION_T73INNEN = 4;
};

// The display kinds of the video menu handler, as a base for its QML
// stand-ins (QML property names cannot start with a capital).
class DisplayKinds : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint DISPLAY_NOVIDEO MEMBER DISPLAY_NOVIDEO CONSTANT)
    Q_PROPERTY(uint DISPLAY_VIDEO MEMBER DISPLAY_VIDEO CONSTANT)
    Q_PROPERTY(uint DISPLAY_STELO MEMBER DISPLAY_STELO CONSTANT)
    Q_PROPERTY(uint DISPLAY_T73 MEMBER DISPLAY_T73 CONSTANT)
    Q_PROPERTY(uint DISPLAY_P58 MEMBER DISPLAY_P58 CONSTANT)

public:
    using QObject::QObject;

private:
    const uint DISPLAY_NOVIDEO = 1;
    const uint DISPLAY_VIDEO = 2;
    const uint DISPLAY_STELO = 3;
    const uint DISPLAY_T73 = 4;
    const uint DISPLAY_P58 = 5;
};

// The page face from the common resources, and every stand-in document of
// `standIns` as the context property of its name with a small initial:
// LanguageHandler.qml is languageHandler.
inline void setUpStandIns(QQmlEngine *engine, const QString &standIns)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/FuturaBook.ttf"));
    if (font == -1)
        qFatal("cannot load the page font");
    QFont::insertSubstitutions(QStringLiteral("Futura Bk BT"), QFontDatabase::applicationFontFamilies(font));

    const QDir dir(standIns);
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
    engine->rootContext()->setContextProperty(QStringLiteral("eventHandlerManager"), new ApplicationStandIn(engine));
}

// The setup object of a Quick Test runner on stand-ins; `prepare` adds what
// one runner needs beyond them, before they load. A QML warning fails the test that caused it,
// and one outside any test fails the run.
class StandInTestSetup : public QObject
{
    Q_OBJECT
public:
    explicit StandInTestSetup(const QString &standIns) : m_standIns(standIns) {}

    int run(int argc, char **argv, const char *name, const char *sourceDir)
    {
        const int failed = quick_test_main_with_setup(argc, argv, name, sourceDir, this);
        return failed != 0 || m_strayWarnings != 0 ? 1 : 0;
    }

public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        prepare(engine);
        setUpStandIns(engine, m_standIns);
        failOnQmlWarnings(engine, &m_strayWarnings);
    }

protected:
    virtual void prepare(QQmlEngine *) {}

private:
    QString m_standIns;
    int m_strayWarnings = 0;
};
